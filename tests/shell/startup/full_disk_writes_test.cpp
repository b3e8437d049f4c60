// Every file the program writes, written over an earlier one on a disk that has run full,
// with a small data set: Qt keeps such small writes in its buffer until the file is put in
// place, so this is where a failed last write would go unnoticed.
#include "core/options.h"
#include "data/dataset.h"
#include "data/files/realtime_log.h"
#include "platform/paths.h"
#include "shell/main/menu_tree.h"
#include "shell/startup/shell_hooks.h"
#include "shell/startup/start_up.h"
#include "tests/shell/startup/startup_fixture.h"
#include "tests/support/downloaded_data.h"
#include "tests/support/full_disk.h"
#include "views/graphs/frm_graph_te.h"
#include "views/printing/current_printer.h"
#include "views/printing/print_data.h"
#include "views/printing/print_dialog.h"
#include "views/table/frm_source.h"
#include "views/table/view_data_source.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include <functional>
#include <optional>

namespace {
DataSet TwentySamples() {
    DataSet data = DownloadedZeros(20);
    for (qint32 i = 1; i <= 20; ++i) {
        data.DataX[i] = 0.25f * float(i);
        data.DataY[i] = 1.5f;
        data.DataZ[i] = 0.75f;
        data.DataRes[i] = 2.0 + 0.25 * i;
    }
    RecomputeStatistics(data);
    return data;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FullDiskWrites : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        folder.InstallSupportFiles();
        ASSERT_EQ(Main(), StartResult::Running);
        RegisterShellHooks();
        ResetCurrentPrinter();
        SetPrintDialogRunner([this](QPrinter& printer, const PrintDialogSetup&) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    }
    void TearDown() override {
        CloseGraphTe();
        delete SourceWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrintDialogRunner({});
        ResetCurrentPrinter();
        StartupFixture::TearDown();
    }
    // An unsaved download of twenty samples, as the user has it before a save.
    void twentySamples() {
        CurrentData() = TwentySamples();
        CurrentData().DataSaved = false;
    }
    QString pdf;
};
} // namespace

// Each writer keeps the earlier file byte for byte, says so (in a message naming the file,
// or through the error report where that is where its failures go), leaves nothing of the
// new file behind and keeps the data. Exit with Yes to the save question keeps the program
// running.
TEST_F(FullDiskWrites, EachWriterKeepsTheEarlierFileAndSaysSo) {
    // A small disk of its own where the test may mount one; else a file size limit that no
    // new file gets past stands in for it.
    const TinyDisk disk(folder.File(QStringLiteral("disk")), 64);
    const bool mounted = disk.Mounted();
    ASSERT_TRUE(QDir().mkpath(disk.FilePath(QString())));
    SetWritableFolderForTests(disk.FilePath(QString()));
    pdf = disk.FilePath(QStringLiteral("old.pdf"));
    struct Writer {
        const char* what;
        QString file;
        std::function<void(const QString& path)> write;
        const char* reportedAs; // the error report's procedure, or null for a message
    };
    const Writer writers[] = {
        {"session save", QStringLiteral("old.log"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 0}};
             MainWindow().tbrToolbar_ButtonClick(Button::Save);
         },
         nullptr},
        {"CSV export", QStringLiteral("old.csv"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 0}};
             MainWindow().tbrToolbar_ButtonClick(Button::Export);
         },
         "SaveCsvFile"},
        {"tab export", QStringLiteral("old.tab"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 1}};
             MainWindow().tbrToolbar_ButtonClick(Button::Export);
         },
         "SaveFileTxt"},
        {"table text", QStringLiteral("old.txt"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 0}};
             SourceWindow()->tbrGraphSrc_ButtonClick(2);
         },
         "SalvaDati"},
        {"JPEG picture", QStringLiteral("old.jpg"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 0}};
             ShowGraphTe().tbrGraphTe_ButtonClick(2);
         },
         nullptr},
        {"SVG picture", QStringLiteral("old.svg"),
         [this](const QString& path) {
             ui.saveAnswers = {{true, path, 1}};
             ShowGraphTe().tbrGraphTe_ButtonClick(2);
         },
         nullptr},
        {"PDF print", QStringLiteral("old.pdf"), [](const QString&) { PrintData(); }, nullptr},
        {"options file", QStringLiteral("Corvanel.ini"), [](const QString&) { SaveOptions(); },
         "SaveOptions"},
        {"real-time log", QStringLiteral("RealTime.log"),
         [](const QString&) {
             if (OpenLastLog())
                 CloseLastLog();
         },
         "OpenLastLog"},
        {"Exit, yes to the save", QStringLiteral("old.log"),
         [this](const QString& path) {
             ui.choiceAnswers = {BoxAnswer::Yes};
             ui.saveAnswers = {{true, path, 0}};
             MainWindow().MenuItem(TopMenu::File, 9)->trigger();
         },
         nullptr},
    };
    // The windows open while there is room (the table passes through a file of its own),
    // the earlier files written; the disk runs full before each writer (a writer that lost
    // its earlier file would give room to the next).
    twentySamples();
    ASSERT_TRUE(ViewDataSource(-1, 0));
    ShowGraphTe();
    for (const Writer& w : writers) {
        QFile earlier(disk.FilePath(w.file));
        if (earlier.exists())
            continue;
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly)) << w.what;
        earlier.write("the earlier " + QByteArray(w.what) + " file, kept whole\r\n");
    }
    if (mounted)
        disk.Fill();
    const QStringList filesBefore = QDir(disk.FilePath(QString())).entryList(QDir::Files);
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        twentySamples();
        ui.messageCalls.clear();
        ui.standardCalls.clear();
        ui.messageAnswers.clear();
        const QString path = disk.FilePath(w.file);
        const QByteArray earlier = Contents(path);
        {
            std::optional<FileSizeLimit> limit;
            if (mounted)
                disk.Fill();
            else
                limit.emplace(16);
            w.write(path);
        }
        EXPECT_EQ(Contents(path), earlier);
        EXPECT_EQ(QDir(disk.FilePath(QString())).entryList(QDir::Files), filesBefore);
        if (w.reportedAs) {
            EXPECT_EQ(ui.standardCalls.size(), 1);
            for (const FakeUi::StandardCall& report : ui.standardCalls)
                EXPECT_TRUE(report.text.contains(QLatin1String(w.reportedAs)))
                    << report.text.toStdString();
        } else {
            EXPECT_TRUE(ui.standardCalls.isEmpty());
            bool named = false;
            for (const MessageBoxRequest& m : ui.messageCalls)
                named = named || m.message.contains(QDir::toNativeSeparators(path));
            EXPECT_TRUE(named) << ui.MessageTexts().join(u'|').toStdString();
        }
        // The program runs on with its data, still to be saved.
        EXPECT_TRUE(MainWindowLoaded() && MainWindow().isVisible());
        EXPECT_TRUE(Language().Loaded);
        EXPECT_TRUE(CurrentData().DataPresent && !CurrentData().DataSaved);
        EXPECT_EQ(CurrentData().NumSamples, 20);
        EXPECT_EQ(CurrentData().DataX[20], 5.0f);
    }
}
