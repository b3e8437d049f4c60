#include "shell/wiring/wire_panes.h"

#include "core/wait_box.h"
#include "shell/panes/frm_wait.h"

// The main window creates the panes at its load and answers the broadcasts that refresh
// them (RegisterMainWindow); the warnings pane rebuilds itself for each new data set.
void RegisterPanes() {
    WaitBoxHooks& box = WaitBoxHook();
    box.Show = ShowWaitBoxWindow;
    box.SetText = SetWaitBoxWindowText;
    box.Step = StepWaitBoxWindow;
    box.Hide = HideWaitBoxWindow;
}
