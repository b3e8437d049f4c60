#pragma once

#include "link/monitor_status.h"

#include <QObject>

#include <functional>

// What a monitoring start and a settings read tell as they go: the progress of the start's
// stages and the decoded settings. The monitoring dialog listens while it is loaded; with
// nobody listening the work runs all the same, so the link runs alone in tests.
class MonitorJob : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The progress frame centred and shown with its four rows cleared.
    void ProgressShown();
    // Rows before stage done, row stage in work (stage = 0..4).
    void StageChanged(int stage);
    // The row of the stage that failed: single border, red text, error picture.
    void StageFailed(int stage);
    // The session runs: status text 3010 on light red, start button off, stop button on.
    void SessionStarted();
    void ProgressHidden();
    // The instrument's settings read back (command 10), or what a missing reply leaves.
    void SettingsRead(const MonitorStatusView& view);
};
// The one monitoring job of the program.
MonitorJob& MonitorJobEvents();

// The one question of a start to its owner: wait, with the event loop running, until the
// user has closed the progress (the dialog's SetWaitButton and its wait). The wiring sets
// it; unset, nothing waits.
struct MonitorStartHooks {
    std::function<void()> WaitForClose;
};
MonitorStartHooks& MonitorStartHook();
