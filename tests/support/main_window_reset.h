#pragma once

#include "data/dataset.h"
#include "shell/main/frm_main.h"
#include "shell/main/main_hooks.h"
#include "views/graphs/graph_hooks.h"
#include "views/table/table_hooks.h"

#include <QCoreApplication>
#include <QEvent>

// What a test that opened the main window with a data set leaves behind: the window and
// the windows it deleted later, the hook tables the wiring filled and the data set. The next
// test starts from none of them.
inline void UnloadMainWindowAndHooks() {
    if (MainWindowLoaded())
        UnloadMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindowHook() = MainWindowHooks{};
    GraphHook() = GraphHooks{};
    DataTableHook() = DataTableHooks{};
    CurrentData() = DataSet{};
}
