/*
 * Drives the main window's file commands through toolbar clicks and recent-file menu entries, with
 * the files subsystem swapped for hooks that record each call and return a chosen answer. Each
 * test builds a FakeFiles, which installs the hooks, and a frmMain. It queues dialog and message
 * answers on the fixture's ui, clicks, then checks the recorded calls, the messages shown and
 * Options().LastFolder. With no answer queued a dialog counts as cancelled, so a test queues only
 * the answers its path uses. The last tests check FolderPart and PresetFileName on their own.
 */
#include "tests/shell/main/main_window_fixture.h"

#include "data/dataset.h"
#include "data/files/session_file.h"
#include "shell/main/file_dialogs.h"
#include "shell/main/frm_main.h"
#include "text/date_math.h"
#include "text/file_text_locale.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <deque>
#include <optional>

namespace {
// The files subsystem as the dispatcher sees it: answers and the calls it got.
struct FakeFiles {
    // Installs one lambda per hooked call, each capturing this, so the FakeFiles must outlive
    // every click that reaches the hooks.
    FakeFiles() {
        MainWindowHooks& h = MainWindowHook();
        h.LoadFile = [this](const QString& name) {
            calls.append("LoadFile " + name);
            return result;
        };
        h.SaveFile = [this](const QString& name) {
            calls.append("SaveFile " + name);
            // Without saveOutcome, result maps to Saved or Failed, so one flag drives the load and
            // both save paths; saveOutcome lets a test return Declined, which result cannot
            // express.
            return saveOutcome ? *saveOutcome : result ? SaveOutcome::Saved : SaveOutcome::Failed;
        };
        h.SaveTableFile = [this](const QString& name, int kind) {
            // The kind is recorded so tests can check which filter index became which table
            // format, e.g. filter 1 arrives as kind 2.
            calls.append(QStringLiteral("SaveTableFile %1 %2").arg(name).arg(kind));
            return result;
        };
        h.SaveMRUFile = [this](const QString& name) { calls.append("SaveMRUFile " + name); };
        // Recorded as "reopen"; a successful load is expected to reach it after SaveMRUFile.
        h.UnloadGraphRf = [this] { calls.append("reopen"); };
    }
    bool result = true;
    std::optional<SaveOutcome> saveOutcome; // when set, the session save's own answer
    QStringList calls;
};

// An accepted dialog answer with the given path and filter index; FileDialogResult{} is the
// cancelled one.
FileDialogResult chosen(const QString& name, int filter = 0) {
    return {true, name, filter};
}

const QString startFolder = QStringLiteral("/srv/sessions/");
} // namespace

class FileCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Padded with blanks to 4096 characters, yet the dialog test expects startFolder itself as
        // the folder, so the stored value reaches the dialog without its trailing blanks.
        Options().LastFolder = startFolder.leftJustified(4096, u' ');
        Options().OpenGraphTeOnLoad = Options().OpenGraphStOnLoad = false;
        Options().OpenSourceOnLoad = false;
    }
};

TEST_F(FileCommandTest, CancelledDialogsChangeNothing) {
    FakeFiles files;
    frmMain window;
    // Save and export are enabled so their clicks reach their dialogs; the open button needs
    // nothing.
    for (int b : {3, 4})
        window.ToolbarButton(b)->setEnabled(true);
    const QString before = Options().LastFolder;
    for (int button : {2, 3, 4})
        window.tbrToolbar_ButtonClick(static_cast<Button>(button));
    // No answers are queued, so all three dialogs are cancelled: one open and two save dialogs are
    // shown, and nothing is loaded, said or remembered.
    EXPECT_EQ(ui.openCalls.size(), 1);
    EXPECT_EQ(ui.saveCalls.size(), 2);
    EXPECT_TRUE(files.calls.isEmpty());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    EXPECT_EQ(Options().LastFolder, before);
}

TEST_F(FileCommandTest, DialogsCarryTheirTitlesFiltersAndFolder) {
    UseLanguage(1);
    frmMain window;
    FakeFiles files;
    window.tbrToolbar_ButtonClick(Button::Open);
    window.tbrToolbar_ButtonClick(Button::Save);
    window.tbrToolbar_ButtonClick(Button::Export);
    ASSERT_EQ(ui.openCalls.size(), 1);
    ASSERT_EQ(ui.saveCalls.size(), 2);
    const FileDialogRequest& open = ui.openCalls[0];
    EXPECT_EQ(open.title, ResString(3001));
    EXPECT_EQ(open.filter, QStringLiteral("Corvanel Log File (*.log);;") + ResString(3002) +
                               QStringLiteral(" (*)"));
    EXPECT_EQ(open.folder, startFolder);
    EXPECT_EQ(open.filterIndex, 0);
    EXPECT_EQ(ui.saveCalls[0].title, ResString(3003));
    // The session save asks before it replaces a file, so its dialog does not ask too.
    EXPECT_FALSE(ui.saveCalls[0].confirmOverwrite);
    EXPECT_EQ(ui.saveCalls[1].title, ResString(3004));
    EXPECT_TRUE(ui.saveCalls[1].confirmOverwrite);
    EXPECT_EQ(ui.saveCalls[1].filter, ResString(3005) + QStringLiteral(" (*.csv);;") +
                                          ResString(3006) + QStringLiteral(" (*.tab)"));
}

TEST_F(FileCommandTest, OpenLoadsRemembersAndReopensTheViews) {
    FakeFiles files;
    frmMain window;
    ui.openAnswers.push_back(chosen("/home/u/logs/day1.log"));
    window.tbrToolbar_ButtonClick(Button::Open);
    EXPECT_EQ(files.calls, (QStringList{"LoadFile /home/u/logs/day1.log",
                                        "SaveMRUFile /home/u/logs/day1.log", "reopen"}));
    EXPECT_EQ(Options().LastFolder, QStringLiteral("/home/u/logs/"));
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}

TEST_F(FileCommandTest, FailedOpenSaysSoAndKeepsListAndViews) {
    FakeFiles files;
    files.result = false;
    frmMain window;
    ui.openAnswers.push_back(chosen("/home/u/logs/bad.log"));
    window.tbrToolbar_ButtonClick(Button::Open);
    EXPECT_EQ(files.calls, QStringList{"LoadFile /home/u/logs/bad.log"});
    EXPECT_EQ(Messages(), QStringList{ResString(7)});
    // The chosen folder is kept even so.
    EXPECT_EQ(Options().LastFolder, QStringLiteral("/home/u/logs/"));
}

TEST_F(FileCommandTest, SaveAndExportReportFailureWithText8) {
    struct Case {
        int button;
        int filter;
        bool result;
        QStringList calls;
        QStringList messages;
    };
    // Buttons 3 and 4 are the session save and the export; the export's table kind is the filter
    // index plus one. A failed save of either kind shows text 8, and the folder is remembered
    // either way.
    const Case cases[] = {
        // The session save itself puts the file among the recent ones.
        {3, 0, true, {"SaveFile /o/s.log"}, {}},
        {3, 0, false, {"SaveFile /o/s.log"}, {ResString(8)}},
        {4, 0, true, {"SaveTableFile /o/s.log 1"}, {}},
        {4, 1, true, {"SaveTableFile /o/s.log 2"}, {}},
        {4, 1, false, {"SaveTableFile /o/s.log 2"}, {ResString(8)}},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        files.result = c.result;
        frmMain window;
        window.ToolbarButton(c.button)->setEnabled(true);
        // Cleared after the window is built, so only this click's messages are compared.
        ui.messageCalls.clear();
        ui.saveAnswers.push_back(chosen("/o/s.log", c.filter));
        window.tbrToolbar_ButtonClick(static_cast<Button>(c.button));
        EXPECT_EQ(files.calls, c.calls) << c.calls.join(u',').toStdString();
        EXPECT_EQ(Messages(), c.messages) << c.calls.join(u',').toStdString();
        EXPECT_EQ(Options().LastFolder, QStringLiteral("/o/"));
        // Clears the hooks, whose lambdas point at this pass's FakeFiles, before it goes out of
        // scope.
        MainWindowHook() = MainWindowHooks{};
    }
}

TEST_F(FileCommandTest, ABareNameTakesTheSuffixOfTheChosenKind) {
    struct Case {
        int button;
        QString typed;
        int filter;
        QStringList calls;
    };
    // Filter 0 adds .log to a session name and .csv to a table name; filter 1 keeps the bare
    // session name and adds .tab to the table name. A name with a suffix of its own keeps it.
    const Case cases[] = {
        // The session is saved under the name the open dialog shows.
        {3, "/o/sess1", 0, {"SaveFile /o/sess1.log"}},
        {3, "/o/sess1", 1, {"SaveFile /o/sess1"}},
        {3, "/o/sess1.old", 0, {"SaveFile /o/sess1.old"}},
        {4, "/o/t", 0, {"SaveTableFile /o/t.csv 1"}},
        {4, "/o/t", 1, {"SaveTableFile /o/t.tab 2"}},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        frmMain window;
        window.ToolbarButton(c.button)->setEnabled(true);
        ui.saveAnswers.push_back(chosen(c.typed, c.filter));
        window.tbrToolbar_ButtonClick(static_cast<Button>(c.button));
        EXPECT_EQ(files.calls, c.calls) << c.calls.join(u',').toStdString();
        // The real dialog adds it too, before it looks for a file to replace.
        EXPECT_TRUE(ui.saveCalls.constLast().suffixFromFilter);
        MainWindowHook() = MainWindowHooks{};
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileCommandTest, DeclinedReplaceOfTheSessionFileIsNoFailure) {
    FakeFiles files;
    // Declined stands for a replace the user refused, which the test expects to show no failure
    // text.
    files.saveOutcome = SaveOutcome::Declined;
    frmMain window;
    window.ToolbarButton(3)->setEnabled(true);
    ui.saveAnswers.push_back(chosen("/o/s.log"));
    window.tbrToolbar_ButtonClick(Button::Save);
    EXPECT_EQ(files.calls, QStringList{"SaveFile /o/s.log"});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileCommandTest, RecentFileEntryLoadsItsOwnSlot) {
    // Slot 2 stays empty and the menu lists only the filled slots, so entry index 1 is slot 3.
    Options().MRU[1] = QStringLiteral("/a/first.log");
    Options().MRU[3] = QStringLiteral("/a/third.log");
    FakeFiles files;
    frmMain window;
    const QList<QAction*> entries = window.RecentFilesMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    entries[1]->trigger(); // second entry, slot 3
    EXPECT_EQ(files.calls,
              (QStringList{"LoadFile /a/third.log", "SaveMRUFile /a/third.log", "reopen"}));
}

TEST_F(FileCommandTest, FailedRecentFileShowsOnlyTheLoadersMessageAndGoesNoFurther) {
    Options().MRU[1] = QStringLiteral("/a/gone.log");
    FakeFiles files;
    files.result = false; // the loader has said why
    frmMain window;
    // With the loader failing, the dispatcher adds no message and skips both SaveMRUFile and the
    // reopen.
    window.RecentFilesMenu()->actions().at(0)->trigger();
    EXPECT_EQ(files.calls, QStringList{"LoadFile /a/gone.log"});
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FileCommandTest, AnUnsavedDataSetIsOfferedForSavingBeforeALoadReplacesIt) {
    Options().MRU[1] = QStringLiteral("/a/first.log");
    // Each case answers question 31: answers feeds yes/no replies, choices a three-way reply, and
    // saveDialogs the save dialog that a yes opens.
    const struct {
        const char* what;
        std::deque<bool> answers;
        std::deque<FileDialogResult> saveDialogs;
        bool loads;
        std::deque<BoxAnswer> choices = {};
    } cases[] = {
        {"no: the load goes on", {false}, {}, true},
        {"yes, then the save dialog cancelled: no load", {true}, {FileDialogResult{}}, false},
        {"cancel: no load", {}, {}, false, {BoxAnswer::Cancel}},
    };
    for (const auto& c : cases) {
        for (int entry = 0; entry < 2; ++entry) { // the open dialog, then the recent files
            // Set present and unsaved before every pass, since a load that goes on would replace
            // it.
            CurrentData().DataPresent = true;
            CurrentData().DataSaved = false;
            FakeFiles files;
            frmMain window;
            ui.messageCalls.clear();
            ui.messageAnswers = c.answers;
            ui.choiceAnswers = c.choices;
            ui.saveAnswers = c.saveDialogs;
            // Used only by the open-dialog pass; the recent-files pass loads MRU slot 1.
            ui.openAnswers = {chosen(QStringLiteral("/srv/other/b.log"))};
            const QString folder = Options().LastFolder;
            if (entry == 0)
                window.tbrToolbar_ButtonClick(Button::Open);
            else
                window.RecentFilesMenu()->actions().at(0)->trigger();
            ASSERT_FALSE(Messages().isEmpty()) << c.what;
            EXPECT_EQ(Messages().first(), ResString(31)) << c.what;
            EXPECT_EQ(ui.messageCalls.first().iconKind, 2) << "a question";
            // Any recorded call counts as a load, since LoadFile is the first one a load makes.
            EXPECT_EQ(files.calls.size() > 0, c.loads) << c.what << " " << entry;
            if (!c.loads)
                EXPECT_EQ(Options().LastFolder, folder) << "a cancelled load changes nothing";
        }
    }
    // Resets the shared data set so later tests start without unsaved data.
    CurrentData() = DataSet();
}

TEST_F(FileCommandTest, AStationFileOverAnUnsavedDataSetIsAskedAboutOnce) {
    // The import through the real loader: the question comes once, before the file is read.
    QTemporaryDir dir;
    // The upper-case suffix is still taken as a station file, as the import case shows through the
    // data source name it leaves.
    const QString csv = QDir(dir.path()).filePath(QStringLiteral("station.CSV"));
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The timestamp is written through FileTextLocale so the importer, reading under the same
    // settings, accepts it; two identical records are enough for a file it reads.
    const QByteArray record =
        FileTextLocale().DateTimeText(NaiveDateTime(2026, 12, 9, 7, 44, 47)).toUtf8() +
        ",0.1,0.2,0.3,-100,1.5,0.37\r\n";
    out.write(record + record);
    out.close();
    // The real loader is hooked in, so both the question and the import come from it.
    MainWindowHook().LoadFile = [](const QString& name) { return LoadFile(name); };
    const struct {
        const char* what;
        std::deque<bool> answers;
        std::deque<FileDialogResult> saveDialogs;
        bool imports;
    } cases[] = {
        {"no: the import goes on", {false}, {}, true},
        {"yes, then the save dialog cancelled: nothing read", {true}, {FileDialogResult{}}, false},
    };
    for (const auto& c : cases) {
        DataSet unsaved;
        unsaved.DataPresent = true;
        unsaved.DataSaved = false;
        unsaved.DataSourceName = QStringLiteral("Upload");
        // The set is named Upload; the name changes only if the import runs.
        ReplaceCurrentData(std::move(unsaved));
        frmMain window;
        ui.messageCalls.clear();
        ui.messageAnswers = c.answers;
        ui.saveAnswers = c.saveDialogs;
        ui.openAnswers = {chosen(csv)};
        window.tbrToolbar_ButtonClick(Button::Open);
        EXPECT_EQ(Messages(), QStringList{ResString(31)}) << c.what;
        EXPECT_EQ(CurrentData().DataSourceName,
                  c.imports ? QStringLiteral("File Centralina") : QStringLiteral("Upload"))
            << c.what;
    }
    // Resets the shared data set for the tests that follow.
    ReplaceCurrentData(DataSet());
}

TEST(FileDialogTexts, FolderPartKeepsTheLastSlash) {
    // FolderPart keeps everything up to and including the last slash and gives an empty string
    // when there is none, as for a bare name or a path with backslashes only.
    EXPECT_EQ(FolderPart("/home/u/a.log"), QStringLiteral("/home/u/"));
    EXPECT_EQ(FolderPart("a.log"), QString());
    // A backslash is a character of a name.
    EXPECT_EQ(FolderPart("/home/u/back\\slash.log"), QStringLiteral("/home/u/"));
    EXPECT_EQ(FolderPart("C:\\data\\a.log"), QString());
}

TEST_F(FileCommandTest, ANameWithABackslashKeepsItsFolderWhole) {
    FakeFiles files;
    frmMain window;
    ui.openAnswers.push_back(chosen("/home/u/mru/back\\slash.log"));
    window.tbrToolbar_ButtonClick(Button::Open);
    // The folder is cut at the last slash, so the backslash stays inside the name and /home/u/mru/
    // is kept whole.
    EXPECT_EQ(Options().LastFolder, QStringLiteral("/home/u/mru/"));
    // The next dialog starts in that folder, with no name cut from a name.
    window.tbrToolbar_ButtonClick(Button::Open);
    ASSERT_EQ(ui.openCalls.size(), 2);
    EXPECT_EQ(ui.openCalls[1].folder, QStringLiteral("/home/u/mru/"));
    EXPECT_EQ(ui.openCalls[1].fileName, QString());
}

TEST(FileDialogTexts, PresetNameOnlyForAFileThatIsFound) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile found(scratch.filePath(QStringLiteral("found.log")));
    ASSERT_TRUE(found.open(QIODevice::WriteOnly));
    found.close();
    const QString before = QDir::currentPath();
    // PresetFileName looks the name part up relative to the current directory, so the test moves
    // into the scratch directory, where only found.log exists, and moves back at the end.
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    EXPECT_EQ(PresetFileName("/srv/sessions/found.log"), QStringLiteral("found.log"));
    // A path ending in a slash has no name part, so nothing is preset.
    EXPECT_EQ(PresetFileName("/srv/sessions/"), QString());
    EXPECT_EQ(PresetFileName("/srv/sessions/missing.log"), QString());
    QDir::setCurrent(before);
}
