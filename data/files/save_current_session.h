#pragma once

#include "data/files/session_file.h"

#include <QString>

// Every save of the current data set as a session log, whichever command asks for it: the
// toolbar's save, the question before a data set is replaced and the offer at shutdown.
// Writes the file (asking first when it exists); once it is written, the information pane
// is told that the data set is saved and the file goes to the top of the recent files.
SaveOutcome SaveCurrentSession(const QString& fileName);
