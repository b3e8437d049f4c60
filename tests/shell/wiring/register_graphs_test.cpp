/*
 * Checks the graph windows as wired by RegisterMainWindow and RegisterGraphs. They open from the
 * toolbar, F5 or the Rf button as single instances inside the main window's child area, and they
 * start again from the new data after OpenRequestedForms. The Rf graph follows the table's
 * selection and is closed by every load. The fixture starts each test from default options,
 * emptied main window hooks and the three-sample data set, with UI calls recorded strictly in
 * language 1. Teardown closes every graph and the table, then flushes deferred deletions before
 * unloading the main window and hooks.
 */
#include "core/language.h"
#include "core/options.h"
#include "core/program_events.h"
#include "data/dataset.h"
#include "platform/chart/chart_widget.h"
#include "platform/paths.h"
#include "shell/main/frm_main.h"
#include "shell/main/main_hooks.h"
#include "shell/main/menu_tree.h"
#include "shell/wiring/wire_graphs.h"
#include "shell/wiring/wire_main_window.h"
#include "tests/shell/wiring/three_samples.h"
#include "tests/support/language_scope.h"
#include "tests/support/main_window_reset.h"
#include "tests/support/strict_ui.h"
#include "views/graphs/frm_graph_rf.h"
#include "views/graphs/frm_graph_st.h"
#include "views/graphs/frm_graph_te.h"
#include "views/graphs/graph_hooks.h"
#include "views/graphs/limit_box.h"
#include "views/table/frm_source.h"
#include "views/table/table_hooks.h"
#include "views/table/view_data_source.h"
#include "views/windows/single_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class RegisteredGraphs : public testing::Test {
protected:
    void SetUp() override {
        SetDefaultOptions(Options());
        // Hooks are emptied before registering, so only what the two registrations set is present.
        MainWindowHook() = MainWindowHooks{};
        RegisterMainWindow();
        RegisterGraphs();
        CurrentData() = ThreeSamples();
    }
    void TearDown() override {
        CloseGraphTe();
        Window<frmGraphSt>().Unload();
        Window<frmGraphRf>().Unload();
        delete SourceWindow();
        // Runs any pending deferred deletions so the closed windows are destroyed before the main
        // window and hooks are unloaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadMainWindowAndHooks();
    }
    LanguageScope language{1};
    StrictUi ui;
};
} // namespace

TEST_F(RegisteredGraphs, ToolbarOpensTheGraphAsAChildOfTheMainWindowOnce) {
    frmMain& main = MainWindow();
    main.tbrToolbar_ButtonClick(Button::GraphTe);
    ASSERT_TRUE(GraphTeOpen());
    frmGraphTe* window = GraphTeWindow();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
    // Three points, one per sample of the data set.
    EXPECT_EQ(window->teeEvolution->Model().Series(3).Count(), 3);
    main.tbrToolbar_ButtonClick(Button::GraphTe); // again: the same window in front
    EXPECT_EQ(GraphTeWindow(), window);
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}

TEST_F(RegisteredGraphs, ReopenAfterALoadShowsTheNewDataSet) {
    frmMain& main = MainWindow();
    main.tbrToolbar_ButtonClick(Button::GraphTe);
    ASSERT_TRUE(GraphTeOpen());
    CurrentData().NumSamples = 2;
    // With NumSamples cut to 2, the reopened graph must show 2 points, proving it reads the data
    // set again instead of keeping the old window's content.
    main.OpenRequestedForms();
    ASSERT_TRUE(GraphTeOpen());
    EXPECT_EQ(GraphTeWindow()->teeEvolution->Model().Series(3).Count(), 2);
    int graphs = 0; // the options may open other views beside it
    for (QMdiSubWindow* frame : main.MdiArea()->subWindowList())
        graphs += qobject_cast<frmGraphTe*>(frame->widget()) != nullptr;
    EXPECT_EQ(graphs, 1);
    MainWindowHook().GraphTe.Unload();
    EXPECT_FALSE(GraphTeOpen());
}

TEST_F(RegisteredGraphs, StatisticsOpenFromTheToolbarAndF5AndReopenAfterALoad) {
    frmMain& main = MainWindow();
    emit Events().DataSetReplaced(); // as after a download: the data commands are on
    QAction* f5 = main.MenuItem(TopMenu::Graph, 1);
    ASSERT_EQ(f5->shortcut(), QKeySequence(Qt::Key_F5));
    // Enabled explicitly so trigger acts whatever state the menu is in.
    f5->setEnabled(true);
    f5->trigger();
    ASSERT_TRUE(GraphStOpen());
    frmGraphSt* window = Window<frmGraphSt>().Instance();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(window->parentWidget()), nullptr);
    EXPECT_EQ(window->teeStatistics->Model().Series(0).Count(), 11);
    main.tbrToolbar_ButtonClick(Button::GraphSt);
    EXPECT_EQ(Window<frmGraphSt>().Instance(), window);
    // A load starts the window again from the new data set's limits.
    window->txtMaxValue->setText(QStringLiteral("7"));
    CurrentData().ResMax = 0.35f;
    main.OpenRequestedForms();
    ASSERT_TRUE(GraphStOpen());
    // The edited 7 is replaced by the new ResMax, showing the window was set up again from the
    // data set.
    EXPECT_EQ(Window<frmGraphSt>().Instance()->txtMaxValue->text(), QStringLiteral("0.35"));
    MainWindowHook().GraphSt.Unload();
    EXPECT_FALSE(GraphStOpen());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}

TEST_F(RegisteredGraphs, TheRfGraphOpensFromItsButtonFollowsTheTableAndCloses) {
    // Rf data present is what makes btnShowRf visible on the Te graph, which the assertion below
    // requires.
    CurrentData().RfDataPresent = true;
    CurrentData().DataRf = {0, 12, 18, 15};
    CurrentData().CsvRfMax = 18;
    CurrentData().CsvRfMin = 12;
    frmMain& main = MainWindow();
    main.tbrToolbar_ButtonClick(Button::GraphTe);
    frmGraphTe* te = GraphTeWindow();
    ASSERT_TRUE(te->btnShowRf->isVisibleTo(te));
    te->btnShowRf_Click();
    ASSERT_TRUE(GraphRfOpen());
    frmGraphRf* rf = Window<frmGraphRf>().Instance();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(rf->parentWidget()), nullptr);
    te->btnShowRf_Click();
    EXPECT_EQ(Window<frmGraphRf>().Instance(), rf);
    // The table reaches the Rf graph through this hook, so it must name the open window.
    EXPECT_EQ(DataTableHook().RfGraph(), rf);

    // The table's row and the RF point keep in step.
    main.tbrToolbar_ButtonClick(Button::Source);
    ASSERT_TRUE(SourceViewOpen());
    rf->resize(800, 500);
    QCoreApplication::processEvents();
    ChartWidget* chart = rf->teeEvolution;
    // Gets the screen position of point 2 of series 0. Clicking there should move the table caret
    // to the same sample, counted after the table's header lines.
    const auto pixel = PointPixel(chart->Model(), chart->Geometry(), 0, 2);
    ASSERT_TRUE(pixel);
    QTest::mouseClick(chart, Qt::LeftButton, {}, pixel->toPoint());
    const int offset = SourceWindow()->HeaderOffset(); // a station's table
    EXPECT_EQ(SourceWindow()->CaretLine(), offset + 2);
    EXPECT_TRUE(rf->CrosshairVisible());
    SourceWindow()->SelectLine(offset + 1);
    // The reverse direction: the table's selected line moves the crosshair to point 1's position.
    GetChartPoint();
    ASSERT_TRUE(rf->CrosshairVisible());
    EXPECT_EQ(chart->CrossHair()->x(), PointPixel(chart->Model(), chart->Geometry(), 0, 1)->x());

    // Every load closes it, and it stays closed.
    main.OpenRequestedForms();
    // Both the window and the table's handle to it are cleared, while the Te graph stays open.
    EXPECT_FALSE(GraphRfOpen());
    EXPECT_EQ(DataTableHook().RfGraph(), nullptr);
    EXPECT_TRUE(GraphTeOpen());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}
