/*
 * Passes live readings to the main window and information pane. It copies the real-time set into
 * the pane's record, shows the battery state, and disables the instrument buttons while polling.
 * WireRealTime sets the view's show hook on every run but connects the broadcasts only on its
 * first.
 */
#include "shell/wiring/wire_realtime.h"

#include "core/program_events.h"
#include "data/live/realtime_set.h"
#include "shell/main/frm_main.h"
#include "shell/main/main_hooks.h"
#include "shell/main/picture_store.h"
#include "shell/main/toolbar_buttons.h"
#include "shell/panes/update_info.h"
#include "views/realtime/frm_view.h"
#include "views/windows/single_window.h"

#include <QAction>

// Rebuilt from the set's current state on each call, so each update shows the latest reading.
LiveInfo LiveInfoFromSet() {
    const RealTimeSetState& set = RealTimeSet();
    LiveInfo live;
    live.IdShort = set.RtIDShort;
    live.IdLong = set.RtIDLong;
    live.Active = set.RealTimeActive;
    live.Count = set.RtCount;
    live.SourceName = set.RtSourceName;
    live.Start = set.RtStartDate;
    live.Step = set.RtStep;
    live.StepUnit = set.RtStepUnit;
    live.Min = set.Figures.RtMin;
    live.Max = set.Figures.RtMax;
    live.Mean = set.Figures.RtMean;
    return live;
}

namespace {
void enableInstrumentButtons(bool enabled) {
    // Returns before calling MainWindow(), which would load the window, so a broadcast at start-up
    // or shutdown changes nothing.
    if (!MainWindowLoaded())
        return;
    for (Button button : {Button::IdCode, Button::Monitor, Button::Upload})
        if (QAction* action = MainWindow().ToolbarButton(button))
            action->setEnabled(enabled);
}

// The main window and the information pane follow the live readings; the view connects
// itself.
void connectEvents() {
    ProgramEvents& events = Events();
    QObject::connect(&events, &ProgramEvents::LiveBattery, &events, [](bool low) {
        if (MainWindowLoaded())
            MainWindow().SetBattStatus(low ? StatusPicture::BatteryLow : StatusPicture::BatteryOk);
    });
    QObject::connect(&events, &ProgramEvents::PollingChanged, &events, [](PollingShown shown) {
        // Stopping counts as polling: the identification, monitor and upload buttons stay disabled
        // until polling has fully ended.
        const bool polling = shown == PollingShown::Polling || shown == PollingShown::Stopping;
        enableInstrumentButtons(!polling);
        // Only the Polling state refreshes the pane; Stopping and the other states leave it as it
        // was.
        if (shown == PollingShown::Polling)
            UpdateRTInfo(LiveInfoFromSet());
    });
    QObject::connect(&events, &ProgramEvents::LiveReadingAdded, &events,
                     [] { UpdateRTInfo(LiveInfoFromSet()); });
}
} // namespace

void WireRealTime() {
    MainWindowHook().ShowRealTimeView = [] { Window<frmView>().Show(); };
    // Connected once for the run, however often the registrations run again.
    static const bool connected = (connectEvents(), true);
    Q_UNUSED(connected);
}
