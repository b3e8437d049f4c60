/*
 * Saves the current session and, only once written, updates the information pane and promotes the
 * file among recent files.
 */
#include "data/files/save_current_session.h"

#include "core/program_events.h"
#include "data/files/recent_files.h"

SaveOutcome SaveCurrentSession(const QString& fileName) {
    const SaveOutcome outcome = SaveSessionFile(fileName);
    if (outcome == SaveOutcome::Saved) {
        emit Events().InfoChanged();
        SaveMRUFile(fileName);
    }
    return outcome;
}
