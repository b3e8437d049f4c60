// The data table as a child window of the main window, beside the time-evolution graph.
#include "tests/support/main_window_reset.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/strict_ui.h"
#include "tests/views/table/table_fixture.h"

#include "shell/main/frm_main.h"
#include "shell/main/main_hooks.h"
#include "shell/main/toolbar_buttons.h"
#include "shell/wiring/wire_data_table.h"
#include "shell/wiring/wire_main_window.h"
#include "views/graphs/frm_graph_te.h"
#include "views/graphs/graph_hooks.h"
#include "views/table/frm_source.h"
#include "views/table/table_hooks.h"
#include "views/table/table_text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {
// Each test starts from freshly registered main-window and data-table hooks and a current data set
// of ten rows, with x from 1 to 10 and res from 3 to 12.
class TableInMainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Hooks are reset before registering, so nothing left by an earlier test reaches the
        // registrations.
        MainWindowHook() = MainWindowHooks{};
        RegisterMainWindow();
        RegisterDataTable();
        std::vector<Sample> samples;
        for (int i = 0; i < 10; ++i)
            samples.push_back({1.0f + i, 2, 0.5f, 3.0 + i});
        CurrentData() = MakeData(samples);
    }
    // Unloads the main window and its hooks, so the next SetUp starts from none.
    void TearDown() override { UnloadMainWindowAndHooks(); }
    // The main window shown and active, the table opened from its toolbar button.
    void openTableInTheActiveWindow() {
        frmMain& main = MainWindow();
        main.show();
        // ASSERTs here only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test as well.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        main.ToolbarButton(Button::Source)->setEnabled(true);
        main.tbrToolbar_ButtonClick(Button::Source);
        ASSERT_TRUE(SourceViewOpen());
    }
    // Constructed in this order for each test and destroyed in reverse. The tagged language is why
    // titles end in "[T4074]" instead of a translated word.
    ScratchProgramFolder folder;
    StrictUi ui;
    TaggedLanguage language;
};
} // namespace

TEST_F(TableInMainWindow, ToolbarButtonOpensTheTableAsAChildBesideTheGraph) {
    frmMain& main = MainWindow();
    main.show();
    ShowGraphTe();
    CurrentData().CurrentFileName = QStringLiteral("/data/a.log");
    main.ToolbarButton(Button::Source)->setEnabled(true);
    main.tbrToolbar_ButtonClick(Button::Source);
    ASSERT_TRUE(SourceViewOpen());
    frmSource* table = SourceWindow();
    auto* frame = qobject_cast<QMdiSubWindow*>(table->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Two children: the time-evolution graph and the table.
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 2);
    // Lets queued work run before the title is read.
    QCoreApplication::processEvents();
    // The title is the current file name followed by the tagged text with id 4074 in brackets.
    EXPECT_EQ(table->windowTitle(), QStringLiteral("/data/a.log [T4074]"));

    CurrentData().CurrentFileName = QStringLiteral("/data/b.log");
    // Activating the graph and then the table again makes the title show the file name changed in
    // the meantime.
    main.MdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(GraphTeWindow()->parentWidget()));
    main.MdiArea()->setActiveSubWindow(frame);
    EXPECT_EQ(table->windowTitle(), QStringLiteral("/data/b.log [T4074]"));

    // Moving through the rows moves the graph's cross-hair, and back.
    QCoreApplication::processEvents();
    table->txtSource->SelectLine(7);
    QTest::keyClick(table->txtSource, Qt::Key_Down);
    EXPECT_TRUE(GraphTeWindow()->CrosshairVisible());
    emit GraphTeWindow()->PointClicked(4);
    EXPECT_EQ(table->txtSource->CaretLine(), 7 + 4);

    // The close button takes the child frame away with the window.
    table->Button(5)->trigger();
    // The window's removal is deferred, so deferred deletes are flushed before checking that it is
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SourceViewOpen());
    // Only the graph's frame remains.
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
}

TEST_F(TableInMainWindow, CtrlCCopiesTheTablesSelectionNotTheMenuCommand) {
    ASSERT_NO_FATAL_FAILURE(openTableInTheActiveWindow());
    TableTextBox* box = SourceWindow()->txtSource;
    QCoreApplication::processEvents();
    box->setFocus();
    box->SelectLine(7 + 3);
    // Clearing first keeps a text left from before from passing the check.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), box->LineText(7 + 3));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelectedText(), box->toPlainText());
}

// Tab leaves the table's text for each of the window's buttons, and Space presses the one
// with the focus: the order switches, and the window closes.
TEST_F(TableInMainWindow, TabLeavesTheTextForTheButtonsAndSpacePressesThem) {
    ASSERT_NO_FATAL_FAILURE(openTableInTheActiveWindow());
    frmSource* table = SourceWindow();
    QCoreApplication::processEvents();
    table->txtSource->setFocus();
    QList<QWidget*> reached;
    // Four Tabs, one per button. The loop value is not used. The order reached is compared with
    // buttons 2, 3, 5 and 7 afterwards.
    for (int index : {2, 3, 5, 7}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    const QList<QWidget*> buttons = {table->tbrGraphSrc->widgetForAction(table->Button(2)),
                                     table->tbrGraphSrc->widgetForAction(table->Button(3)),
                                     table->tbrGraphSrc->widgetForAction(table->Button(5)),
                                     table->tbrGraphSrc->widgetForAction(table->Button(7))};
    EXPECT_EQ(reached, buttons);
    // Back to the text with Shift+Tab.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), table->txtSource);

    buttons[3]->setFocus();
    // buttons[3] is Button(7). Space on it switches the order flag off.
    QTest::keyClick(buttons[3], Qt::Key_Space);
    EXPECT_FALSE(table->OrderFlag());
    buttons[2]->setFocus();
    // buttons[2] is Button(5), the close button from the first test.
    QTest::keyClick(buttons[2], Qt::Key_Space);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SourceViewOpen());
}
