#pragma once

#include <QString>

// The instrument's single commands.

// Command 7: reads the instrument's identification texts into CommState().IdShort and
// IdLong; the data set keeps its own.
bool ReadID();
// Command 8: writes the two texts (blank-padded to 16 and 48 characters) to the
// instrument; once it confirmed, CommState() holds them as the instrument's. A failure
// answers false after saying that the instrument did not confirm the write (the reply may
// have been lost after the instrument stored the texts).
bool WriteID(const QString& idShort, const QString& idLong);
// Command 14: stops a monitoring session.
bool StopMonitor();
// Command 10, then the settings decoding for a good or a missing reply (a good one sets
// MonitorState and refreshes the information pane), told as MonitorJobEvents().SettingsRead.
// True when the instrument answered, so that what is shown was read back.
bool ReadMonitorSettings();

// Programs and starts a session from MonitorParams: clock (11), parameters (12), start
// (13), each stage told through MonitorJobEvents(), the user's close of the progress awaited
// through MonitorStartHook(). True when the session runs; the link is
// released then. On any failure the keep-alive runs again while connected and the progress
// frame goes away once the user closed it; after a failed start (13) the settings are read
// back (ReadMonitorSettings), so that the dialog shows whether the session runs.
bool StartMonitoraggio();
