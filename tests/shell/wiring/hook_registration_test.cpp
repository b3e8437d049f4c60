#include "core/options.h"
#include "core/program_events.h"
#include "core/wait_box.h"
#include "data/dataset.h"
#include "data/files/recent_files.h"
#include "data/upload/upload_hooks.h"
#include "link/link_hooks.h"
#include "link/monitor_job.h"
#include "shell/main/main_hooks.h"
#include "shell/startup/shell_hooks.h"
#include "tests/support/event_scope.h"
#include "text/date_math.h"
#include "views/graphs/graph_hooks.h"
#include "views/table/table_hooks.h"

#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

// The lower layers reach the windows and each other only through hooks; a hook the
// program never registers fails silently at run time (a download that arrives and goes
// nowhere), so the program's one registration is checked here.
TEST(HookRegistration, TheProgramRegistersEveryHookADownloadNeeds) {
    LinkReplyHook() = LinkReplyHooks{};
    RegisterShellHooks();
    EXPECT_TRUE(LinkReplyHook().Download) << "the download reply goes nowhere";
    const ProgramEvents& events = Events();
    EXPECT_TRUE(events.HasReceivers(SIGNAL(DataSetReplaced()))) << "a new data set shows nowhere";
    EXPECT_TRUE(events.HasReceivers(SIGNAL(InfoChanged())));
    EXPECT_TRUE(events.HasReceivers(SIGNAL(WindowActivated(QWidget*))));
    EXPECT_TRUE(events.HasReceivers(SIGNAL(RecentFilesChanged())));
    EXPECT_TRUE(ShellHook().InitCommunication);
    EXPECT_TRUE(ShellHook().SaveFile);
    EXPECT_TRUE(MainWindowHook().ReadMonitorSettings);
    EXPECT_TRUE(MainWindowHook().ShowIdCodeDialog);
    EXPECT_TRUE(MainWindowHook().ShowSettingsDialog);
    EXPECT_TRUE(MainWindowHook().ShowAbout);
    EXPECT_TRUE(ShellHook().RestartProgram) << "a new language would never restart";
    EXPECT_TRUE(UploadHook().AskStartDate) << "an image without a start asks nobody";
}

// The toolbar's save and the shutdown's are the one save of the program: once written, the
// information pane hears of it and the file joins the recent files.
TEST(HookRegistration, EverySessionSaveIsTheOneSave) {
    RegisterShellHooks();
    const QTemporaryDir dir;
    const RecentFileSlots before = Options().MRU;
    const std::pair<const char*, std::function<SaveOutcome(const QString&)>> saves[] = {
        {"toolbar", MainWindowHook().SaveFile},
        {"shutdown", ShellHook().SaveFile},
    };
    for (const auto& [road, save] : saves) {
        ASSERT_TRUE(save) << road;
        DataSet data;
        data.DataPresent = true;
        data.NumSamples = 1;
        data.StartDate = NaiveDateTime(2026, 12, 9, 7, 44, 47);
        data.SampleStep = 1;
        data.SampleStepUnit = QStringLiteral("s");
        data.DataX = {0, 1};
        data.DataY = {0, 2};
        data.DataZ = {0, 3};
        data.DataRes = {0, 3.74};
        ReplaceCurrentData(std::move(data));
        EventScope events;
        int infoChanges = 0;
        events.On(&ProgramEvents::InfoChanged, [&] { ++infoChanges; });
        const QString name = dir.filePath(QString::fromLatin1(road) + QStringLiteral(".log"));
        EXPECT_EQ(save(name), SaveOutcome::Saved) << road;
        EXPECT_TRUE(CurrentData().DataSaved) << road;
        EXPECT_EQ(infoChanges, 1) << road;
        EXPECT_EQ(Options().MRU[1].trimmed(), name) << road;
    }
    ReplaceCurrentData(DataSet());
    Options().MRU = before;
}

// A command whose member the wiring leaves empty would do nothing when pressed: every
// member the main window's commands, the live readings and the monitoring start call is
// set, and every broadcast of the live readings has its receivers.
TEST(HookRegistration, EveryCommandAndLiveReadingReachesItsWork) {
    MainWindowHook() = MainWindowHooks{};
    LinkReplyHook() = LinkReplyHooks{};
    MonitorStartHook() = MonitorStartHooks{};
    WaitBoxHook() = WaitBoxHooks{};
    RegisterShellHooks();
    const MainWindowHooks& main = MainWindowHook();
    const struct {
        const char* name;
        bool set;
    } members[] = {
        {"ShutDown", bool(main.ShutDown)},
        {"LoadFile", bool(main.LoadFile)},
        {"SaveFile", bool(main.SaveFile)},
        {"SaveTableFile", bool(main.SaveTableFile)},
        {"SaveMRUFile", bool(main.SaveMRUFile)},
        {"UploadData", bool(main.UploadData)},
        {"DownloadTressilData", bool(main.DownloadTressilData)},
        {"GraphTe", main.GraphTe.Show && main.GraphTe.IsOpen && main.GraphTe.Unload},
        {"GraphSt", main.GraphSt.Show && main.GraphSt.IsOpen && main.GraphSt.Unload},
        {"Source", main.Source.Show && main.Source.IsOpen && main.Source.Unload},
        {"UnloadGraphRf", bool(main.UnloadGraphRf)},
        {"ShowRealTimeView", bool(main.ShowRealTimeView)},
        {"ShowMonitorDialog", bool(main.ShowMonitorDialog)},
        {"ReadMonitorSettings", bool(main.ReadMonitorSettings)},
        {"LiveReading", bool(LinkReplyHook().LiveReading)},
        {"WaitForClose", bool(MonitorStartHook().WaitForClose)},
        {"WaitBox", WaitBoxHook().Show && WaitBoxHook().Hide && WaitBoxHook().Step},
    };
    for (const auto& m : members)
        EXPECT_TRUE(m.set) << m.name;
    const ProgramEvents& events = Events();
    EXPECT_TRUE(events.HasReceivers(SIGNAL(PollingChanged(PollingShown))));
    EXPECT_TRUE(events.HasReceivers(SIGNAL(LiveReadingAdded())));
    EXPECT_TRUE(events.HasReceivers(SIGNAL(LiveBattery(bool))));
}

TEST(HookRegistration, PrintButtonsReachPrinting) {
    GraphHook() = GraphHooks{};
    DataTableHook() = DataTableHooks{};
    RegisterShellHooks();
    EXPECT_TRUE(GraphHook().PrintGraph);
    EXPECT_TRUE(DataTableHook().PrintData);
}
