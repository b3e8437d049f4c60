/*
 * Drives ShutDown on a program the fixture has started, with every message box, save dialog and
 * shell hook replaced by recorders or counting lambdas. Each test checks what a shutdown asked,
 * saved, wrote to the options file and unloaded: nothing asked when the data is saved or absent,
 * the save question's answers deciding whether the program ends or runs on, a nested call
 * returning at once, and loaded windows unloaded except the caller. Case loops call resetAll and
 * SetUp again so each case starts from a freshly started program. The options file's size is
 * compared against one figure throughout as proof that it was written.
 */
#include "shell/main/menu_tree.h"
#include "shell/startup/shut_down.h"
#include "shell/startup/start_up.h"
#include "tests/shell/startup/startup_fixture.h"
#include "views/windows/single_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>

#include <stdexcept>

namespace {
// Windows of the single-instance pattern that count their unloads.
int probeUnloads = 0;
// Each N makes a distinct type, so Window<ChildProbe> and Window<HiddenProbe> are separate single
// instances. Their destructor bumps the shared counter, which each test sets to zero first.
template <int N> class ProbeWindow : public QWidget {
public:
    ~ProbeWindow() override { ++probeUnloads; }
};
using ChildProbe = ProbeWindow<1>;
using HiddenProbe = ProbeWindow<2>;

class Shutdown : public StartupFixture {
protected:
    // Starts the program through Main and requires it to be running, then clears the recorded UI
    // calls so a test counts only what the shutdown itself does.
    void SetUp() override {
        StartupFixture::SetUp();
        folder.InstallSupportFiles();
        ASSERT_EQ(Main(), StartResult::Running);
        ui.standardCalls.clear();
        ui.messageCalls.clear();
        ui.saveCalls.clear();
    }
    // Data present but unsaved is the state in which the shutdown asks the save question; a saved
    // set asks nothing, as ASavedDataSetAsksNothing shows.
    void unsavedData() {
        CurrentData().DataPresent = true;
        CurrentData().DataSaved = false;
    }
};
} // namespace

TEST_F(Shutdown, WithNoDataItAsksNothingAndWritesTheOptionsOnce) {
    int timerKills = 0;
    ShellHook().KillTimers = [&] { ++timerKills; };
    MainWindow().setWindowState(Qt::WindowNoState);
    // The preset 2 must be replaced by 0 for the normal window state, which shows the shutdown
    // records the window's state into the options.
    Options().WindowState = 2;

    ShutDown(&MainWindow());
    EXPECT_EQ(timerKills, 1);
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    EXPECT_TRUE(ui.saveCalls.isEmpty());
    EXPECT_FALSE(Language().Loaded);
    EXPECT_EQ(Options().WindowState, 0);
    // An assertion, because the removal and existence checks below rely on this file having been
    // written.
    ASSERT_EQ(QFileInfo(ini()).size(), 24658);
    EXPECT_TRUE(MainWindowLoaded()) << "the closing window is its caller's to close";
    EXPECT_FALSE(Shell().Ended);

    // The main window's own close after an Exit runs it again: nothing more happens.
    QFile::remove(ini());
    // Two more calls, one with no caller: the kill count stays 1 and the removed file is not
    // written again, so a shutdown that already ran returns before doing anything.
    ShutDown(&MainWindow());
    ShutDown(nullptr);
    EXPECT_EQ(timerKills, 1);
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Shutdown, TheSaveOfferFollowsTheAnswers) {
    struct Case {
        const char* what;
        std::deque<BoxAnswer> choices;        // the questions, in turn
        std::deque<FileDialogResult> dialogs; // save dialogs, in turn
        std::deque<SaveOutcome> saves;        // SaveFile results, in turn
        int questions, shownDialogs, savesTried, failureNotices;
        bool ends; // else the program keeps running with its data
    };
    const FileDialogResult chosen{true, QStringLiteral("/tmp/sessione.log"), 0};
    const FileDialogResult cancelled{};
    using A = BoxAnswer;
    // Answer queues are consumed in turn. For example, "yes, declined, then no": Yes opens one
    // dialog, SaveFile returns Declined, so the question comes again (2 questions), and No ends
    // the program with 1 dialog, 1 save attempt and no notice.
    const Case cases[] = {
        {"no", {A::No}, {}, {}, 1, 0, 0, 0, true},
        {"cancel", {A::Cancel}, {}, {}, 1, 0, 0, 0, false},
        {"yes, dialog cancelled", {A::Yes}, {cancelled}, {}, 1, 1, 0, 0, false},
        {"yes, saved", {A::Yes}, {chosen}, {SaveOutcome::Saved}, 1, 1, 1, 0, true},
        {"yes, failed", {A::Yes}, {chosen}, {SaveOutcome::Failed}, 1, 1, 1, 1, false},
        // Declining to replace the file is no failure: no notice, the question again.
        {"yes, declined, then no",
         {A::Yes, A::No},
         {chosen},
         {SaveOutcome::Declined},
         2,
         1,
         1,
         0,
         true},
        {"yes, declined, then cancel",
         {A::Yes, A::Cancel},
         {chosen},
         {SaveOutcome::Declined},
         2,
         1,
         1,
         0,
         false},
        {"yes, declined, yes, saved",
         {A::Yes, A::Yes},
         {chosen, chosen},
         {SaveOutcome::Declined, SaveOutcome::Saved},
         2,
         2,
         2,
         0,
         true},
    };
    for (const Case& c : cases) {
        // Restarts the program for each case, since an ending case leaves it shut down.
        resetAll();
        SetUp();
        unsavedData();
        // The file is removed so that its presence afterwards tells whether this case wrote the
        // options.
        QFile::remove(ini());
        int timerKills = 0;
        ShellHook().KillTimers = [&] { ++timerKills; };
        ui.choiceAnswers = c.choices;
        ui.saveAnswers = c.dialogs;
        std::deque<SaveOutcome> saves = c.saves;
        QStringList savedNames;
        // Records each name and returns the next queued outcome. An exhausted queue yields Failed,
        // so an unexpected extra save shows up as a failure notice and a wrong count.
        ShellHook().SaveFile = [&](const QString& name) {
            savedNames << name;
            const SaveOutcome outcome = saves.empty() ? SaveOutcome::Failed : saves.front();
            if (!saves.empty())
                saves.pop_front();
            return outcome;
        };
        // Texts are looked up before the shutdown frees the table.
        const QString question = ResString(31), notice = ResString(8);
        const QString title = ResString(3003), questionTitle = ResString(4);
        EXPECT_EQ(ShutDown(&MainWindow()), c.ends) << c.what;

        int questions = 0, notices = 0;
        // messageCalls holds every box shown, so questions and notices are told apart by their
        // text.
        for (const MessageBoxRequest& r : ui.messageCalls) {
            questions += r.message == question ? 1 : 0;
            notices += r.message == notice ? 1 : 0;
            if (r.message == question) {
                EXPECT_EQ(r.buttonKind, 3) << "Yes, No and Cancel";
                EXPECT_EQ(r.iconKind, 2) << "a question, not a failure";
                EXPECT_EQ(r.title, questionTitle);
            }
        }
        EXPECT_EQ(questions, c.questions) << c.what;
        EXPECT_EQ(notices, c.failureNotices) << c.what;
        EXPECT_EQ(ui.saveCalls.size(), c.shownDialogs) << c.what;
        EXPECT_EQ(savedNames.size(), c.savesTried) << c.what;
        for (const FileDialogRequest& r : ui.saveCalls) {
            EXPECT_EQ(r.title, title);
            // The dialog is shown without its own overwrite prompt; replacing a file is left to
            // SaveFile, which reports Declined.
            EXPECT_FALSE(r.confirmOverwrite);
        }
        for (const QString& name : savedNames)
            EXPECT_EQ(name, chosen.fileName);
        // An ending case writes the options and stops the timers exactly once; a kept case leaves
        // both untouched.
        if (c.ends) {
            EXPECT_EQ(QFileInfo(ini()).size(), 24658) << c.what;
            EXPECT_EQ(timerKills, 1) << c.what;
        } else {
            // Kept: the program runs on as it was, and a later shutdown asks again.
            EXPECT_FALSE(QFile::exists(ini())) << c.what << ": nothing written";
            EXPECT_EQ(timerKills, 0) << c.what << ": the timers still run";
            EXPECT_TRUE(Language().Loaded) << c.what;
            EXPECT_TRUE(MainWindowLoaded() && MainWindow().isVisible()) << c.what;
            EXPECT_TRUE(CurrentData().DataPresent && !CurrentData().DataSaved) << c.what;
            EXPECT_FALSE(Shell().ShutDownStarted) << c.what;
        }
    }
}

// Every road out keeps the program and its data when the user keeps them, and ends it when
// the user lets the data go.
TEST_F(Shutdown, EveryRoadOutKeepsTheProgramWhenTheUserKeepsTheData) {
    // Each lambda takes one way out. Ctrl+X first makes the main window active and focused so the
    // key reaches its shortcut.
    const struct {
        const char* road;
        std::function<void()> take;
    } roads[] = {
        {"Exit", [] { MainWindow().MenuItem(TopMenu::File, 9)->trigger(); }},
        {"Ctrl+X",
         [] {
             QApplication::setActiveWindow(&MainWindow());
             MainWindow().setFocus();
             QTest::keyClick(&MainWindow(), Qt::Key_X, Qt::ControlModifier);
         }},
        {"the close box", [] { MainWindow().close(); }},
        {"the restart after a new language",
         [] {
             ShellHook().RestartProgram();
             QApplication::sendPostedEvents();
         }},
    };
    // The answers that keep the data. The failing save names a folder that does not exist, so the
    // registered SaveFile fails for real.
    const struct {
        const char* answer;
        BoxAnswer choice;
        std::deque<FileDialogResult> dialogs;
    } keeps[] = {
        {"cancel", BoxAnswer::Cancel, {}},
        {"yes, dialog cancelled", BoxAnswer::Yes, {FileDialogResult{}}},
        {"yes, save failed", BoxAnswer::Yes, {{true, QStringLiteral("/no/such/folder/a.log"), 0}}},
    };
    // Four roads times three answers: twelve runs, each on a freshly started program with the real
    // hooks registered.
    for (const auto& r : roads) {
        for (const auto& k : keeps) {
            resetAll();
            SetUp();
            // The program's own hooks, as its main registers them: the window's close and
            // Exit reach the shutdown, the settings the restart.
            RegisterShellHooks();
            unsavedData();
            QFile::remove(ini());
            ui.choiceAnswers = {k.choice};
            ui.saveAnswers = k.dialogs;
            const QString question = ResString(31);
            r.take();
            const QString what =
                QString::fromUtf8(r.road) + QStringLiteral(", ") + QString::fromUtf8(k.answer);
            // An assertion, because first() below needs at least one recorded box.
            ASSERT_FALSE(ui.messageCalls.isEmpty()) << qPrintable(what);
            EXPECT_EQ(ui.messageCalls.first().message, question) << qPrintable(what);
            EXPECT_TRUE(MainWindowLoaded() && MainWindow().isVisible()) << qPrintable(what);
            EXPECT_TRUE(CurrentData().DataPresent && !CurrentData().DataSaved) << qPrintable(what);
            EXPECT_FALSE(QFile::exists(ini())) << qPrintable(what) << ": nothing written";
            EXPECT_TRUE(Language().Loaded) << qPrintable(what);
            EXPECT_FALSE(Shell().RestartRequested) << qPrintable(what);

            // Asked again on the same road, No lets the data go and the program ends.
            ui.messageCalls.clear();
            ui.choiceAnswers = {BoxAnswer::No};
            // Taking the same road again shows that keeping the data leaves the program able to
            // shut down later.
            r.take();
            EXPECT_EQ(ui.messageCalls.size(), 1) << qPrintable(what);
            EXPECT_FALSE(MainWindowLoaded() && MainWindow().isVisible()) << qPrintable(what);
            EXPECT_EQ(QFileInfo(ini()).size(), 24658) << qPrintable(what);
            EXPECT_FALSE(Language().Loaded) << qPrintable(what);
        }
    }
    // The restart road sets this flag when it finally ends; clearing it after the loop keeps it
    // from reaching what runs next.
    Shell().RestartRequested = false;
}

TEST_F(Shutdown, ASavedDataSetAsksNothing) {
    CurrentData().DataPresent = true;
    CurrentData().DataSaved = true;
    ShutDown(&MainWindow());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}

TEST_F(Shutdown, ANestedCallReturnsAtOnceAndTheOuterPassFinishes) {
    unsavedData();
    ui.messageAnswers = {false};
    // Both flags start at the value that fails their checks, so the test also fails if the hook
    // never ran.
    bool innerSawLibrary = false, innerSawFile = true;
    ShellHook().KillTimers = [&] {
        // As the main window's close does when a shutdown started elsewhere unloads it.
        ShutDown(&MainWindow());
        innerSawLibrary = Language().Loaded;
        innerSawFile = QFile::exists(ini());
    };
    const QString question = ResString(31);
    // With no caller window to spare, the outer pass unloads the main window and sets Ended,
    // unlike the first test, where the main window was the caller and Ended stayed false.
    ShutDown(nullptr);
    EXPECT_TRUE(innerSawLibrary) << "the inner pass freed nothing";
    EXPECT_FALSE(innerSawFile) << "the inner pass wrote nothing";
    ASSERT_EQ(ui.messageCalls.size(), 1) << "asked once";
    EXPECT_EQ(ui.messageCalls[0].message, question);
    EXPECT_EQ(QFileInfo(ini()).size(), 24658);
    EXPECT_TRUE(Shell().Ended);
    EXPECT_FALSE(MainWindowLoaded());
}

TEST_F(Shutdown, EveryLoadedWindowIsUnloadedChildWindowsAndHiddenOnesIncluded) {
    probeUnloads = 0;
    // The placement puts the window into the main window's child area; it is reset to null so
    // later windows are not placed there.
    SetChildWindowPlacement([](QWidget* window) { MainWindow().AddChildWindow(window)->show(); });
    Window<ChildProbe>().Show(); // a child of the main window
    SetChildWindowPlacement(nullptr);
    ASSERT_NE(Window<ChildProbe>().Instance()->parentWidget(), nullptr);
    Window<HiddenProbe>().Load(); // loaded, never shown
    ShutDown(&MainWindow());
    // Two unloads: the child window and the one that was loaded but never shown.
    EXPECT_EQ(probeUnloads, 2);
    EXPECT_FALSE(Window<ChildProbe>().IsOpen());
    EXPECT_FALSE(Window<HiddenProbe>().IsOpen());
    EXPECT_TRUE(MainWindowLoaded()) << "the closing window is its caller's to close";
}

TEST_F(Shutdown, TheClosingWindowIsNotUnloadedUnderItsCaller) {
    probeUnloads = 0;
    Window<HiddenProbe>().Load(); // a window of its own, as the settings dialog is
    // The caller is the probe itself, so it survives and the main window goes. The test unloads
    // the probe at the end.
    ShutDown(Window<HiddenProbe>().Instance());
    EXPECT_EQ(probeUnloads, 0);
    EXPECT_TRUE(Window<HiddenProbe>().IsOpen());
    EXPECT_FALSE(MainWindowLoaded());
    Window<HiddenProbe>().Unload();
}

TEST_F(Shutdown, FromAnotherWindowItUnloadsTheMainWindowButNotTheCaller) {
    QWidget settings;
    settings.setObjectName(QStringLiteral("frmSettings"));
    settings.show();
    QWidget other;
    other.show();
    // The caller stays visible while the other visible widget is hidden, and the UI is left with
    // no owner.
    ShutDown(&settings);
    EXPECT_FALSE(MainWindowLoaded());
    EXPECT_TRUE(settings.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(Ui().Owner(), nullptr);
    EXPECT_EQ(QFileInfo(ini()).size(), 24658);
}

TEST_F(Shutdown, AFailingStepStillLetsTheOptionsBeWritten) {
    // A throwing step is reported once in a standard message naming ShutDown, and the options are
    // still written. CommPort 6 read back from the file shows the current options were the ones
    // saved.
    ShellHook().KillTimers = [] { throw std::runtime_error("timer"); };
    Options().CommPort = 6;
    ShutDown(&MainWindow());
    ASSERT_EQ(ui.standardCalls.size(), 1);
    EXPECT_TRUE(
        ui.standardCalls[0].text.contains(QStringLiteral("Error Raised by  : ShutDown\r\n")));
    OptionsRecord written;
    ASSERT_TRUE(OptionsFromBytes(iniBytes(), written));
    EXPECT_EQ(written.CommPort, 6);
}
