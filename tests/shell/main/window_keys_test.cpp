#include "tests/shell/main/main_window_fixture.h"

#include "shell/main/frm_main.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A child window with a button, as the graphs and the table have theirs.
QMdiSubWindow* addChild(frmMain& main, const QString& title) {
    auto* form = new QWidget;
    form->setWindowTitle(title);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(new QPushButton(title, form));
    QMdiSubWindow* frame = main.AddChildWindow(form);
    frame->show();
    return frame;
}
} // namespace

// The child windows' own menus claim Ctrl+W and others on this platform; the main window's
// keys win every clash, and Ctrl+F4 closes the active child window.
TEST_F(MainWindowTest, TheMainWindowsKeysWinOverTheChildWindowsMenus) {
    frmMain window;
    QMdiSubWindow* first = addChild(window, QStringLiteral("one"));
    QMdiSubWindow* second = addChild(window, QStringLiteral("two"));
    addChild(window, QStringLiteral("three"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.MdiArea()->setActiveSubWindow(second);
    second->widget()->setFocus();

    QAction* warnings = window.MenuItem(TopMenu::Windows, 2);
    ASSERT_EQ(warnings->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    const bool shown = !window.WarningsPane()->isHidden();
    QTest::keyClick(second->widget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_NE(!window.WarningsPane()->isHidden(), shown);
    EXPECT_EQ(window.MdiArea()->subWindowList().size(), 3);

    // No child window's menu keeps a key that the main window uses.
    QList<QKeySequence> menuKeys = {CloseChildKey};
    for (const MenuItemSpec& item : MenuItems)
        if (*item.shortcut)
            menuKeys.append(QKeySequence::fromString(QLatin1String(item.shortcut)));
    for (QMdiSubWindow* frame : window.MdiArea()->subWindowList())
        for (QAction* action : frame->systemMenu()->actions())
            for (const QKeySequence& key : action->shortcuts())
                EXPECT_FALSE(menuKeys.contains(key)) << key.toString().toStdString();

    QTest::keyClick(second->widget(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.MdiArea()->subWindowList().size(), 2);
    EXPECT_FALSE(window.MdiArea()->subWindowList().contains(second));
    EXPECT_TRUE(window.MdiArea()->subWindowList().contains(first));
    // Again on the window that is active now.
    QMdiSubWindow* active = window.MdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    QTest::keyClick(active->widget(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.MdiArea()->subWindowList().size(), 1);
}
