// The menus: their items, the marks of the Window menu and the items' commands.
#include "shell/main/frm_main.h"

#include "core/call_hook.h"
#include "shell/main/dock_host.h"
#include "shell/main/file_commands.h"
#include "shell/main/main_hooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

// Builds the top menus from the TopMenus table, then their items from the MenuItems table, and
// records each action in items_ by its table index. The table has to hold the Monitor menu's item
// 6 and the Window menu's items 0 to 2, since the steps after the loop use them without a null
// check.
void frmMain::buildMenus() {
    for (const TopMenuSpec& top : TopMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.designCaption));
        menu->setObjectName(QLatin1String(top.name));
        // menus_ is filled by MenuSlot, so later lookups of an item's menu go through the same
        // slot numbering.
        menus_[MenuSlot(top.menu)] = menu;
    }
    for (const MenuItemSpec& item : MenuItems) {
        QMenu* menu = menus_[MenuSlot(item.menu)];
        QAction* action = nullptr;
        // A caption id of 0 marks a separator row; it still takes its index in items_.
        if (item.captionId == 0) {
            action = menu->addSeparator();
        } else if (item.command == MenuCommand::RecentFiles) {
            // The open button's drop-down, reached from the keyboard through the File menu.
            recentFiles_ = menu->addMenu(QString::fromUtf8(item.designCaption));
            recentFiles_->setObjectName(QStringLiteral("mnuRecentFiles"));
            action = recentFiles_->menuAction();
        } else if (item.menu == TopMenu::Monitor && item.index == 6) {
            portMenu_ = menu->addMenu(QString::fromUtf8(item.designCaption));
            portMenu_->setObjectName(QStringLiteral("mnuPorts"));
            action = portMenu_->menuAction();
        } else {
            action = menu->addAction(QString::fromUtf8(item.designCaption));
            // An empty shortcut string means the item has no key.
            if (*item.shortcut)
                action->setShortcut(QKeySequence::fromString(QLatin1String(item.shortcut),
                                                             QKeySequence::PortableText));
        }
        // names is indexed by MenuSlot, so its order has to match the slots' order.
        static const char* const names[] = {"mnuSubFile", "mnuSubMonitor", "mnuSubGraph",
                                            "mnuSubWindow", "mnuSubHelp"};
        // For example, File item 3 is named "mnuSubFile_3".
        action->setObjectName(
            QStringLiteral("%1_%2").arg(QLatin1String(names[MenuSlot(item.menu)])).arg(item.index));
        auto& items = items_[MenuSlot(item.menu)];
        // Indexes in the table may skip numbers: items at 0 and 3 give a vector of size 4 whose
        // entries 1 and 2 stay nullptr, which MenuItem then reports as absent.
        if (items.size() <= static_cast<size_t>(item.index))
            items.resize(static_cast<size_t>(item.index) + 1, nullptr);
        items[static_cast<size_t>(item.index)] = action;
        // Separators and the two submenu actions get no handler. They only open their submenus,
        // and choosing one would otherwise run a row command of None.
        if (item.captionId == 0 || item.command == MenuCommand::RecentFiles ||
            action == (portMenu_ ? portMenu_->menuAction() : nullptr))
            continue;
        const TopMenu menuId = item.menu;
        const int index = item.index;
        // The dock mark is checked by Qt before triggered fires, so its new state is passed
        // straight to setDockMark instead of going through runMenuItem's DockToggle flip.
        if (menuId == TopMenu::Windows && index == 1) {
            // A checkable item has flipped its own mark when it is chosen: that flip is the
            // toggle, so the handler's own flip is not repeated.
            connect(action, &QAction::triggered, this,
                    [this](bool docked) { setDockMark(docked); });
            continue;
        }
        // Every other item goes through the public click method of its menu, which looks up its
        // row in runMenuItem.
        connect(action, &QAction::triggered, this, [this, menuId, index] {
            switch (menuId) {
            case TopMenu::File:
                mnuSubFile_Click(index);
                break;
            case TopMenu::Monitor:
                mnuSubMonitor_Click(index);
                break;
            case TopMenu::Graph:
                mnuSubGraph_Click(index);
                break;
            case TopMenu::Windows:
                mnuSubWindow_Click(index);
                break;
            case TopMenu::Help:
                mnuSubHelp_Click(index);
                break;
            }
        });
    }
    // The show, dock and warnings marks of the Window menu are made checkable here.
    // mnuWindows_Click sets them each time the menu opens.
    MenuItem(TopMenu::Windows, 0)->setCheckable(true);
    MenuItem(TopMenu::Windows, 1)->setCheckable(true);
    MenuItem(TopMenu::Windows, 2)->setCheckable(true);

    // The captions start as "Com 1" and so on. refreshPortCaptions adds device labels each time
    // the submenu opens.
    for (int i = 0; i < PortMenuItems; ++i) {
        QAction* port = portMenu_->addAction(QStringLiteral("Com %1").arg(i + 1));
        port->setObjectName(QStringLiteral("mnuSubSubMonitor_%1").arg(i));
        port->setCheckable(true);
        // Entry i asks mnuSubSubMonitor_Click to open port i+1.
        connect(port, &QAction::triggered, this, [this, i] { mnuSubSubMonitor_Click(i); });
        portItems_[static_cast<size_t>(i)] = port;
    }
    connect(portMenu_, &QMenu::aboutToShow, this, &frmMain::refreshPortCaptions);

    // Each of these menus refreshes its marks or enable states as it opens; the Help menu has no
    // such handler.
    connect(menus_[MenuSlot(TopMenu::File)], &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(menus_[MenuSlot(TopMenu::Monitor)], &QMenu::aboutToShow, this,
            &frmMain::mnuMonitor_Click);
    connect(menus_[MenuSlot(TopMenu::Graph)], &QMenu::aboutToShow, this, &frmMain::mnuGraph_Click);
    connect(menus_[MenuSlot(TopMenu::Windows)], &QMenu::aboutToShow, this,
            &frmMain::mnuWindows_Click);
}

QMenu* frmMain::Menu(TopMenu menu) const {
    return menus_[MenuSlot(menu)];
}

// Returns nullptr for a negative index, one past the table, or a gap left by buildMenus.
QAction* frmMain::MenuItem(TopMenu menu, int index) const {
    const auto& items = items_[MenuSlot(menu)];
    return index >= 0 && static_cast<size_t>(index) < items.size()
               ? items[static_cast<size_t>(index)]
               : nullptr;
}

// Any index outside 0..PortMenuItems-1 gives nullptr.
QAction* frmMain::PortItem(int index) const {
    return index >= 0 && index < PortMenuItems ? portItems_[static_cast<size_t>(index)] : nullptr;
}

// The items that run a toolbar command are enabled exactly while their button is, so that
// a shortcut never runs a command whose button is off.
void frmMain::mirrorButtonStates() {
    // Each item tied to a toolbar button copies the button's enabled state now and on every later
    // change of the button. The connection's context is the menu item, so it ends when that item
    // is deleted.
    for (const MenuItemSpec& item : MenuItems) {
        if (item.button == Button::None || item.menu == TopMenu::Windows ||
            item.menu == TopMenu::Help)
            continue;
        QAction* button = buttons_[static_cast<size_t>(ButtonIndex(item.button))];
        QAction* menuItem = MenuItem(item.menu, item.index);
        menuItem->setEnabled(button->isEnabled());
        connect(button, &QAction::changed, menuItem,
                [button, menuItem] { menuItem->setEnabled(button->isEnabled()); });
    }
}

// Copies the enabled state of each button-backed item of one menu again when the menu opens.
void frmMain::copyButtonStates(TopMenu menu) {
    for (const MenuItemSpec& item : MenuItems)
        if (item.menu == menu && item.button != Button::None)
            MenuItem(menu, item.index)
                ->setEnabled(buttons_[static_cast<size_t>(ButtonIndex(item.button))]->isEnabled());
}

void frmMain::mnuFile_Click() {
    copyButtonStates(TopMenu::File);
    // The recent-files item is enabled only while the drop-down has at least one entry.
    MenuItem(TopMenu::File, RecentFilesItem)->setEnabled(!recentFiles_->isEmpty());
}

void frmMain::mnuMonitor_Click() {
    copyButtonStates(TopMenu::Monitor);
}

void frmMain::mnuGraph_Click() {
    copyButtonStates(TopMenu::Graph);
}

// Maps the pane's dock state onto the two marks: hidden clears both, docked sets both, and any
// other state (floating) shows the pane with the dock mark cleared.
void frmMain::mnuWindows_Click() {
    QAction* show = MenuItem(TopMenu::Windows, 0);
    QAction* dock = MenuItem(TopMenu::Windows, 1);
    switch (dockControl_->State(InfoFormName)) {
    case dockable::FormHidden:
        show->setChecked(false);
        dock->setChecked(false);
        break;
    case dockable::FormDocked:
        show->setChecked(true);
        dock->setChecked(true);
        break;
    default:
        show->setChecked(true);
        dock->setChecked(false);
        break;
    }
    // The warnings mark follows whether that pane is currently visible.
    MenuItem(TopMenu::Windows, 2)->setChecked(!frmWarnings_->isHidden());
    fillWindowList();
}

// The Window menu ends with the open child windows, the active one checked.
void frmMain::fillWindowList() {
    QMenu* menu = menus_[MenuSlot(TopMenu::Windows)];
    // The previous entries are removed and deleted first, so reopening the menu does not stack
    // duplicate lists.
    for (QAction* entry : windowList_) {
        menu->removeAction(entry);
        entry->deleteLater();
    }
    windowList_.clear();
    const QList<QMdiSubWindow*> frames = mdiArea_->subWindowList();
    // With no child windows there is no trailing separator either.
    if (frames.isEmpty())
        return;
    windowList_.push_back(menu->addSeparator());
    int number = 0;
    for (QMdiSubWindow* frame : frames) {
        // The running number becomes the entry's accelerator, for example "&1 Statistics".
        QAction* entry =
            menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(frame->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(frame == mdiArea_->activeSubWindow());
        // QPointer lets an entry whose window closed before it was chosen do nothing.
        QPointer<QMdiSubWindow> target(frame);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                bringToFront(target->widget());
        });
        windowList_.push_back(entry);
    }
}

// Every item runs what its row of the menu table names.
void frmMain::runMenuItem(TopMenu menu, int index) {
    // A menu and index with no table row run nothing.
    const MenuItemSpec* item = FindMenuItem(menu, index);
    if (!item)
        return;
    MainWindowHooks& hooks = MainWindowHook();
    switch (item->command) {
    case MenuCommand::None:
    case MenuCommand::RecentFiles:
        break;
    case MenuCommand::Button:
        tbrToolbar_ButtonClick(item->button);
        break;
    case MenuCommand::DownloadTressil:
        // A missing hook, or a download that did not become the current data set, leaves the views
        // as they are.
        if (hooks.DownloadTressilData && hooks.DownloadTressilData())
            OpenRequestedForms();
        break;
    case MenuCommand::Exit:
        // A refused shutdown keeps the program running; otherwise the window closes and the event
        // loop is asked to quit.
        if (!runShutDown())
            break;
        close();
        QCoreApplication::quit();
        break;
    case MenuCommand::ReadMonitorSettings:
        CallHook(hooks.ReadMonitorSettings);
        break;
    case MenuCommand::DockToggle:
        // Flips the mark from its current state. The menu click itself goes through the triggered
        // handler set in buildMenus, so this runs only when mnuSubWindow_Click is called directly.
        setDockMark(!MenuItem(TopMenu::Windows, 1)->isChecked());
        break;
    case MenuCommand::About:
        CallHook(hooks.ShowAbout);
        break;
    }
}

// The five click methods only fix the menu and pass the index on to runMenuItem.
void frmMain::mnuSubFile_Click(int index) {
    runMenuItem(TopMenu::File, index);
}

void frmMain::mnuSubMonitor_Click(int index) {
    runMenuItem(TopMenu::Monitor, index);
}

void frmMain::mnuSubGraph_Click(int index) {
    runMenuItem(TopMenu::Graph, index);
}

void frmMain::mnuSubWindow_Click(int index) {
    runMenuItem(TopMenu::Windows, index);
}

// Sets the dock mark and docks or floats a shown pane by it; a hidden pane only has its
// mark changed.
void frmMain::setDockMark(bool docked) {
    // The mark is set first, so a hidden pane keeps the choice and is shown that way next time.
    // Only a shown pane is docked or floated at once.
    MenuItem(TopMenu::Windows, 1)->setChecked(docked);
    if (dockControl_->State(InfoFormName) != dockable::FormHidden)
        dockControl_->SetState(InfoFormName,
                               docked ? dockable::FormDocked : dockable::FormUndocked);
}

void frmMain::mnuSubHelp_Click(int index) {
    runMenuItem(TopMenu::Help, index);
}
