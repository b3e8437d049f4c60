// The program as a user runs it, main window and all: each command timed from the user's
// choice in its file dialog to the windows painted again, with the wait box, the busy
// pointer, the status texts and the panes the command touches; at the sizes users meet:
// 9,349 samples (a full instrument memory), 20,000 (the station cap), 32,767 (a real-time
// log), 525,600 (a year of one-minute samples) and 1,000,000. Beside them the same bytes
// written, flushed and renamed as a save does, and a load over the open graph and table
// against the first load. The window system is the one QT_QPA_PLATFORM names (offscreen
// unless set: run under a display to count what the window system adds).
#include "bench/bench_data.h"
#include "bench/bench_main.h"
#include "core/options.h"
#include "data/dataset.h"
#include "data/files/session_log.h"
#include "data/files/table_export.h"
#include "platform/ui_services.h"
#include "shell/main/file_commands.h"
#include "shell/main/frm_main.h"
#include "shell/startup/shell_hooks.h"
#include "shell/startup/start_up.h"
#include "tests/support/quiet_ui.h"
#include "tests/support/scratch_folder.h"
#include "text/file_text_locale.h"
#include "views/graphs/frm_graph_te.h"
#include "views/table/frm_source.h"
#include "views/table/view_data_source.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {
// The file dialogs answer with the file the benchmark names, as a user's choice.
class ChoosingUi : public QuietUi {
public:
    FileDialogResult OpenFile(const FileDialogRequest&) override { return {true, open, 0}; }
    FileDialogResult SaveFile(const FileDialogRequest&) override {
        return {true, save, filterIndex};
    }
    // The last box's text, to say why the program did not start.
    bool StandardBox(const QString& text, const QString&, StandardIcon, StandardButtons) override {
        said = text;
        return true;
    }
    bool ShowMessageBox(const MessageBoxRequest& request) override {
        said = request.message;
        return true;
    }
    QString open;
    QString save;
    int filterIndex = 0;
    QString said;
};

// Lets the program paint and settle what its commands left to the event loop.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The program started once as a user starts it, from a program folder of its own, its main
// window shown; session files of every size written beside it.
class Program {
public:
    Program() {
        folder_.InstallSupportFiles();
        OptionsRecord options;
        SetDefaultOptions(options);
        options.ConnectOnStart = false;
        options.Language = 1;
        QFile file(folder_.File(QString::fromLatin1(OptionsFileName)));
        if (file.open(QIODevice::WriteOnly))
            file.write(OptionsToBytes(options));
        file.close();
        SetUi(&ui);
        RegisterShellHooks();
        running_ = Main() == StartResult::Running;
        if (running_) {
            MainWindow().show();
            settle();
        }
    }
    bool Running() const { return running_; }
    // The session file of samples one minute apart, written on first use.
    QString Session(qint32 samples) {
        auto known = sessions_.find(samples);
        if (known != sessions_.end())
            return known->second;
        const QString path = QDir(files_.path()).filePath(QStringLiteral("s%1.log").arg(samples));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(SessionLogBytes(InstrumentSamples(samples, 60), FileTextLocale()));
        return sessions_.emplace(samples, path).first->second;
    }
    // A new file name for a save or an export.
    QString NewFile(const char* suffix) {
        return QDir(files_.path())
            .filePath(QStringLiteral("out%1.%2").arg(++written_).arg(QLatin1String(suffix)));
    }
    QString StationFile() {
        if (station_.isEmpty()) {
            station_ = QDir(files_.path()).filePath(QStringLiteral("station.csv"));
            QFile file(station_);
            if (file.open(QIODevice::WriteOnly))
                file.write(StationCsv(20000));
        }
        return station_;
    }
    ChoosingUi ui;

private:
    ScratchProgramFolder folder_;
    QTemporaryDir files_;
    std::map<qint32, QString> sessions_;
    QString station_;
    int written_ = 0;
    bool running_ = false;
};

Program& program() {
    static Program p;
    return p;
}

void closeDataWindows() {
    delete SourceWindow();
    delete GraphTeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// The session of the size opened through the open dialog; false, with the benchmark
// skipped, when it did not load.
bool openSession(benchmark::State& state, qint32 samples) {
    Program& p = program();
    p.ui.open = p.Session(samples);
    if (!OpenSessionCommand() || CurrentData().NumSamples != samples) {
        state.SkipWithError("the session did not load");
        return false;
    }
    settle();
    return true;
}

bool started(benchmark::State& state) {
    if (!program().Running()) {
        static const std::string why =
            "the program did not start: " + program().ui.said.toStdString();
        state.SkipWithError(why.c_str());
        return false;
    }
    return true;
}

// The open command with no data window open.
void BM_UserOpensSession(benchmark::State& state) {
    if (!started(state))
        return;
    closeDataWindows();
    for (auto _ : state)
        if (!openSession(state, qint32(state.range(0))))
            break;
}

// The same with the time graph and the data table open: both are made again for the new
// data set.
void BM_UserReloadsOverGraphAndTable(benchmark::State& state) {
    if (!started(state) || !openSession(state, qint32(state.range(0))))
        return;
    ShowGraphTe();
    ViewDataSource(-1);
    settle();
    for (auto _ : state)
        if (!openSession(state, qint32(state.range(0))))
            break;
    closeDataWindows();
}

// The data table opened on the loaded session and painted.
void BM_UserOpensTable(benchmark::State& state) {
    if (!started(state) || !openSession(state, qint32(state.range(0))))
        return;
    closeDataWindows();
    for (auto _ : state) {
        ViewDataSource(-1);
        settle();
        state.PauseTiming();
        closeDataWindows();
        state.ResumeTiming();
    }
}

// The time-evolution graph opened on the loaded session and painted.
void BM_UserOpensGraph(benchmark::State& state) {
    if (!started(state) || !openSession(state, qint32(state.range(0))))
        return;
    closeDataWindows();
    for (auto _ : state) {
        ShowGraphTe();
        settle();
        state.PauseTiming();
        closeDataWindows();
        state.ResumeTiming();
    }
}

// A save or an export of the loaded session through its dialog to a new file; the file of
// the iteration before is removed untimed.
template <class Command>
void userSaves(benchmark::State& state, const char* suffix, int filterIndex, Command command) {
    if (!started(state) || !openSession(state, qint32(state.range(0))))
        return;
    closeDataWindows();
    Program& p = program();
    p.ui.filterIndex = filterIndex;
    for (auto _ : state) {
        p.ui.save = p.NewFile(suffix);
        command();
        state.PauseTiming();
        const bool written = QFile::exists(p.ui.save);
        QFile::remove(p.ui.save);
        state.ResumeTiming();
        if (!written) {
            state.SkipWithError("nothing was written");
            break;
        }
    }
}

void BM_UserSavesSession(benchmark::State& state) {
    userSaves(state, "log", 0, [] { SaveSessionCommand(); });
}
void BM_UserExportsCsv(benchmark::State& state) {
    userSaves(state, "csv", 0, [] { ExportCommand(); });
}
void BM_UserExportsTab(benchmark::State& state) {
    userSaves(state, "txt", 1, [] { ExportCommand(); });
}

// The baselines of the saves: the same bytes written to a new file, flushed and renamed
// (QSaveFile), as a save puts its file in place.
template <class Bytes>
void sameBytesSaved(benchmark::State& state, const char* suffix, Bytes bytes) {
    if (!started(state))
        return;
    const QByteArray text = bytes(InstrumentSamples(qint32(state.range(0)), 60));
    Program& p = program();
    for (auto _ : state) {
        const QString path = p.NewFile(suffix);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
            state.SkipWithError("cannot write the file");
            break;
        }
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
}

void BM_SameSessionBytesSaved(benchmark::State& state) {
    sameBytesSaved(state, "log",
                   [](const DataSet& d) { return SessionLogBytes(d, FileTextLocale()); });
}
void BM_SameCsvBytesSaved(benchmark::State& state) {
    sameBytesSaved(state, "csv", [](const DataSet& d) { return CsvFileBytes(d); });
}
void BM_SameTabBytesSaved(benchmark::State& state) {
    sameBytesSaved(state, "txt", [](const DataSet& d) { return TabTableBytes(d); });
}

// The station import (at its cap of records) through the open dialog.
void BM_UserImportsStation(benchmark::State& state) {
    if (!started(state))
        return;
    closeDataWindows();
    Program& p = program();
    p.ui.open = p.StationFile();
    for (auto _ : state) {
        if (!OpenSessionCommand() || CurrentData().NumSamples != 20000) {
            state.SkipWithError("the import failed");
            break;
        }
        settle();
    }
}

void userSizes(benchmark::internal::Benchmark* b) {
    for (const qint64 samples : {9349, 20000, 32767, 525600, 1000000})
        b->Arg(samples);
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
} // namespace

BENCHMARK(BM_UserOpensSession)->Apply(userSizes)->Arg(100000);
BENCHMARK(BM_UserReloadsOverGraphAndTable)->Apply(userSizes)->Arg(100000);
BENCHMARK(BM_UserOpensTable)->Apply(userSizes);
BENCHMARK(BM_UserOpensGraph)->Apply(userSizes);
BENCHMARK(BM_UserSavesSession)->Apply(userSizes);
BENCHMARK(BM_SameSessionBytesSaved)->Apply(userSizes);
BENCHMARK(BM_UserExportsCsv)->Apply(userSizes);
BENCHMARK(BM_SameCsvBytesSaved)->Apply(userSizes);
BENCHMARK(BM_UserExportsTab)->Apply(userSizes);
BENCHMARK(BM_SameTabBytesSaved)->Apply(userSizes);
BENCHMARK(BM_UserImportsStation)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv);
}
