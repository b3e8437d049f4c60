/*
 * Tests that each toolbar button and menu item of the main window reaches the right hook, or none.
 * RecordingHooks fills the shared MainWindowHook() with lambdas that append a call name to `calls`
 * and return its `loads`, `saves` or `uploads` flag. A test therefore builds the hooks before the
 * frmMain, drives a button or menu item, and compares the recorded list. The lambdas capture the
 * RecordingHooks by pointer, so the hooks object must outlive every call made through them.
 */
#include "tests/shell/main/main_window_fixture.h"

#include "link/comm_state.h"
#include "shell/main/frm_main.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <map>

namespace {
// Registers every hook the dispatcher can reach, each recording its name when called.
class RecordingHooks {
public:
    // Each lambda uses a comma expression: it records the call first, then returns the flag, so a
    // test can make that step fail without losing the record.
    RecordingHooks() {
        MainWindowHooks& h = MainWindowHook();
        h.LoadFile = [this](const QString& name) { return note("LoadFile " + name), loads; };
        h.SaveFile = [this](const QString& name) {
            // The bool `saves` is turned into the SaveOutcome that SaveFile must return: true
            // gives Saved, false gives Failed.
            return note("SaveFile " + name), saves ? SaveOutcome::Saved : SaveOutcome::Failed;
        };
        h.SaveTableFile = [this](const QString& name, int kind) {
            return note(QStringLiteral("SaveTableFile %1 %2").arg(name).arg(kind)), saves;
        };
        h.SaveMRUFile = [this](const QString& name) { note("SaveMRUFile " + name); };
        h.UploadData = [this] { return note("UploadData"), uploads; };
        h.DownloadTressilData = [this] { return note("DownloadTressilData"), uploads; };
        h.ShowRealTimeView = [this] { note("ShowRealTimeView"); };
        h.ShowMonitorDialog = [this] { note("ShowMonitorDialog"); };
        h.ShowIdCodeDialog = [this] { note("ShowIdCodeDialog"); };
        h.ShowSettingsDialog = [this] { note("ShowSettingsDialog"); };
        h.ShowAbout = [this] { note("ShowAbout"); };
        h.UnloadGraphRf = [this] { note("UnloadGraphRf"); };
        h.ShowHelp = [this](const QString& path, int command) {
            // Only the part after the last '/' is kept, so an expected string such as "ShowHelp
            // Corvanel_it.hlp 11" does not depend on the directory.
            note(QStringLiteral("ShowHelp %1 %2").arg(path.section(u'/', -1)).arg(command));
        };
        view(h.GraphTe, "GraphTe");
        view(h.GraphSt, "GraphSt");
        view(h.Source, "Source");
    }

    // The view's open state lives in `open` under its name. operator[] on a name not yet set
    // inserts false, so every view starts closed.
    void view(MainWindowHooks::View& v, const QString& name) {
        v.IsOpen = [this, name] { return open[name]; };
        v.Show = [this, name] {
            note("Show" + name);
            open[name] = true;
        };
        v.Unload = [this, name] {
            note("Unload" + name);
            open[name] = false;
        };
        // A null window means there is never an existing view to bring forward unless a test
        // replaces this lambda, as the tests at 146 and 165 do.
        v.Window = [] { return static_cast<QWidget*>(nullptr); };
    }

    void note(const QString& call) { calls.append(call); }

    QStringList calls;
    std::map<QString, bool> open;
    bool loads = true;
    bool saves = true;
    bool uploads = true;
};

// A button number and the hook calls it must make, in order. An empty list means the button must
// call no hook.
struct Route {
    int button;
    QStringList calls;
};
} // namespace

TEST_F(MainWindowTest, DispatcherRunsEachButtonsCommand) {
    // With every view kept closed after loading, a successful upload (button 7) records only
    // UploadData and UnloadGraphRf, with no Show call.
    Options().OpenGraphTeOnLoad = false;
    Options().OpenGraphStOnLoad = false;
    Options().OpenSourceOnLoad = false;
    // The -1 route is a number outside the listed buttons and must do nothing.
    const Route routes[] = {
        {0, {}},
        {1, {}},
        {5, {}},
        {7, {"UploadData", "UnloadGraphRf"}},
        {8, {}},
        {9, {"ShowRealTimeView"}},
        {10, {"ShowMonitorDialog"}},
        {11, {"ShowIdCodeDialog"}},
        {12, {}},
        {13, {"ShowGraphTe"}},
        {14, {"ShowGraphSt"}},
        {15, {"ShowSource"}},
        {16, {}},
        {17, {"ShowSettingsDialog"}},
        {18, {}},
        {22, {}},
        {23, {"ShowHelp Corvanel_it.hlp 11"}},
        {24, {"ShowHelp Corvanel_it.hlp 3"}},
        {25, {}},
        {-1, {}},
    };
    for (const Route& route : routes) {
        // Fresh hooks and a fresh window for each route, so a view opened by one route cannot turn
        // the next route into a bring-to-front.
        RecordingHooks hooks;
        frmMain window;
        window.tbrToolbar_ButtonClick(static_cast<Button>(route.button));
        EXPECT_EQ(hooks.calls, route.calls) << route.button;
        EXPECT_TRUE(ui.messageCalls.isEmpty()) << route.button;
        // The hooks are reset before `hooks` leaves scope, so no installed lambda is left pointing
        // at a destroyed object.
        MainWindowHook() = MainWindowHooks{};
    }
}

TEST_F(MainWindowTest, OpenViewIsBroughtToTheFrontNotOpenedAgain) {
    RecordingHooks hooks;
    frmMain window;
    // AddChildWindow wraps the widget in an MDI frame, so the active subwindow is compared with
    // view->parentWidget(), not with the view itself.
    auto* view = new QWidget;
    window.AddChildWindow(view);
    MainWindowHook().GraphTe.Window = [view] { return view; };
    hooks.open["GraphTe"] = true;
    window.tbrToolbar_ButtonClick(Button::GraphTe);
    EXPECT_TRUE(hooks.calls.isEmpty());
    EXPECT_EQ(window.MdiArea()->activeSubWindow(), view->parentWidget());
}

TEST_F(MainWindowTest, BroughtToTheFrontAWindowKeepsItsSize) {
    RecordingHooks hooks;
    frmMain window;
    window.show();
    auto* graph = new QWidget;
    auto* table = new QWidget;
    graph->setWindowTitle(QStringLiteral("graph"));
    table->setWindowTitle(QStringLiteral("table"));
    QMdiSubWindow* graphFrame = window.AddChildWindow(graph);
    QMdiSubWindow* tableFrame = window.AddChildWindow(table);
    graphFrame->show();
    tableFrame->show();
    MainWindowHook().GraphTe.Window = [graph] { return graph; };
    MainWindowHook().Source.Window = [table] { return table; };
    hooks.open["GraphTe"] = hooks.open["Source"] = true;

    // By its toolbar button (13, 15) and by its entry in the Window menu.
    window.MdiArea()->setActiveSubWindow(graphFrame);
    // Maximising before the click checks that bringing the view forward does not restore the frame
    // to normal size.
    graphFrame->showMaximized();
    window.tbrToolbar_ButtonClick(Button::GraphTe);
    EXPECT_EQ(window.MdiArea()->activeSubWindow(), graphFrame);
    EXPECT_TRUE(graphFrame->isMaximized());
    window.MdiArea()->setActiveSubWindow(tableFrame);
    tableFrame->showMaximized();
    // The Window menu is rebuilt on click. Its window entries are checkable and end with the
    // frame's title, which is how the table's entry is found.
    window.mnuWindows_Click();
    QAction* tableEntry = nullptr;
    for (QAction* entry : window.Menu(TopMenu::Windows)->actions())
        if (entry->isCheckable() && entry->text().endsWith(tableFrame->windowTitle()))
            tableEntry = entry;
    ASSERT_NE(tableEntry, nullptr);
    tableEntry->trigger();
    EXPECT_EQ(window.MdiArea()->activeSubWindow(), tableFrame);
    EXPECT_TRUE(tableFrame->isMaximized());

    // A minimised window is opened out again.
    tableFrame->showMinimized();
    window.tbrToolbar_ButtonClick(Button::Source);
    EXPECT_FALSE(tableFrame->isMinimized());
    EXPECT_EQ(window.MdiArea()->activeSubWindow(), tableFrame);
    EXPECT_TRUE(hooks.calls.isEmpty());
}

TEST_F(MainWindowTest, MenuItemsForwardToTheirButtons) {
    RecordingHooks hooks;
    frmMain window;
    // The buttons that the forwarded items lead to are enabled before the items are triggered.
    for (int b : {3, 4, 13, 14, 15})
        window.ToolbarButton(b)->setEnabled(true);
    // Each tuple holds a menu, an item index and the single call expected. Help items 0 and 1 give
    // topics 3 and 11, the same as buttons 24 and 23.
    const std::tuple<TopMenu, int, QString> forwards[] = {
        {TopMenu::Monitor, 0, "ShowRealTimeView"},
        {TopMenu::Monitor, 3, "ShowMonitorDialog"},
        {TopMenu::Monitor, 4, "ShowIdCodeDialog"},
        {TopMenu::File, 7, "ShowSettingsDialog"},
        {TopMenu::Graph, 0, "ShowGraphTe"},
        {TopMenu::Graph, 1, "ShowGraphSt"},
        {TopMenu::Graph, 2, "ShowSource"},
        {TopMenu::Help, 0, "ShowHelp Corvanel_it.hlp 3"},
        {TopMenu::Help, 1, "ShowHelp Corvanel_it.hlp 11"},
        {TopMenu::Help, 3, "ShowAbout"},
    };
    for (const auto& [menu, index, call] : forwards) {
        hooks.calls.clear();
        window.MenuItem(menu, index)->trigger();
        EXPECT_EQ(hooks.calls, QStringList{call}) << call.toStdString();
    }
}

TEST_F(MainWindowTest, UploadAndBlockDownloadReopenTheViewsOnlyOnSuccess) {
    Options().OpenGraphTeOnLoad = true;
    Options().OpenGraphStOnLoad = false;
    Options().OpenSourceOnLoad = false;
    RecordingHooks hooks;
    frmMain window;
    // With uploads failing, neither path reopens a view, so only the two hook names are recorded.
    hooks.uploads = false;
    window.tbrToolbar_ButtonClick(Button::Upload);
    window.mnuSubFile_Click(4);
    EXPECT_EQ(hooks.calls, (QStringList{"UploadData", "DownloadTressilData"}));
    hooks.calls.clear();
    hooks.uploads = true;
    window.mnuSubFile_Click(4);
    // On success, the graph is unloaded and only GraphTe is shown, since only OpenGraphTeOnLoad is
    // true.
    EXPECT_EQ(hooks.calls, (QStringList{"DownloadTressilData", "UnloadGraphRf", "ShowGraphTe"}));
}

// With nothing behind them (a main window tested alone), the instrument's and the views'
// commands do nothing: no box, no dialog.
TEST_F(MainWindowTest, CommandsWithNothingBehindThemDoNothing) {
    // No RecordingHooks is built here, so every hook keeps its default.
    frmMain window;
    for (int button : {7, 9, 10, 11, 13, 14, 15, 17}) {
        window.ToolbarButton(button)->setEnabled(true);
        window.tbrToolbar_ButtonClick(static_cast<Button>(button));
        EXPECT_TRUE(ui.messageCalls.isEmpty()) << button;
    }
    EXPECT_TRUE(ui.openCalls.isEmpty());
    EXPECT_TRUE(ui.saveCalls.isEmpty());
}

TEST_F(MainWindowTest, ConnectAsksTheLinkOnlyWhileNotConnected) {
    frmMain window;
    CommState().Connected = true;
    window.tbrToolbar_ButtonClick(Button::Connect);
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    CommState().Connected = false;
    // Connected is a shared flag; ResetCommState below restores it for later tests.
    window.tbrToolbar_ButtonClick(Button::Connect); // no port open: the link says so
    ASSERT_EQ(ui.messageCalls.size(), 1);
    EXPECT_EQ(ui.messageCalls[0].message, ResString(17));
    ResetCommState();
}

TEST_F(MainWindowTest, HelpFollowsTheLanguage) {
    RecordingHooks hooks;
    // Language 1 switches the help file from Corvanel_it.hlp to Corvanel_en.hlp.
    UseLanguage(1);
    frmMain window;
    window.tbrToolbar_ButtonClick(Button::HelpIndex);
    EXPECT_EQ(hooks.calls, QStringList{"ShowHelp Corvanel_en.hlp 3"});
}

TEST_F(MainWindowTest, TileStacksTheChildWindowsFullWidth) {
    frmMain window;
    window.resize(800, 600);
    window.show();
    for (int i = 0; i < 3; ++i) {
        QMdiSubWindow* frame = window.AddChildWindow(new QWidget);
        // The frames start overlapping and narrower than the area, so the tile layout must move
        // and resize all of them.
        frame->setGeometry(10 * i, 10 * i, 200, 100);
        frame->show();
    }
    window.tbrToolbar_ButtonClick(Button::Tile);
    const QList<QMdiSubWindow*> frames = window.MdiArea()->subWindowList();
    const int width = window.MdiArea()->viewport()->width();
    int top = 0;
    for (QMdiSubWindow* frame : frames) {
        EXPECT_EQ(frame->geometry().left(), 0);
        EXPECT_EQ(frame->geometry().width(), width);
        EXPECT_EQ(frame->geometry().top(), top);
        // QRect::bottom() is top + height - 1, so bottom() + 1 is where the next frame must begin.
        // The last value must equal the viewport height, meaning the stack fills it exactly.
        top = frame->geometry().bottom() + 1;
    }
    EXPECT_EQ(top, window.MdiArea()->viewport()->height());
}
