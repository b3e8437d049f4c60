#include "shell/wiring/wire_monitor.h"

#include "link/instrument_commands.h"
#include "link/monitor_job.h"
#include "shell/dialogs/frm_monitor.h"
#include "shell/main/main_hooks.h"
#include "views/windows/single_window.h"

void RegisterMonitor() {
    MainWindowHooks& hooks = MainWindowHook();
    hooks.ShowMonitorDialog = [] { ShowMonitorDialog(); };
    hooks.ReadMonitorSettings = [] { ReadMonitorSettings(); };
    // The dialog follows the start's progress itself; only the wait for the user's close
    // of the progress is asked of it, while it is loaded.
    MonitorStartHook().WaitForClose = [] {
        if (frmMonitor* dialog = Window<frmMonitor>().Instance())
            dialog->WaitForClose();
    };
}
