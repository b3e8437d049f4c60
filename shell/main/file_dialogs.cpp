/*
 * Builds the FileDialogRequest values for the open, save and export commands, and keeps the last
 * folder in Options().LastFolder. The two session dialogs share sessionRequest's log filter and
 * preset name, and differ in title and suffix handling. Export has its own CSV and tab filter and
 * asks before overwriting. Each dialog starts in LastFolder() and presets the file named by that
 * folder's last part when such a file exists.
 */
#include "shell/main/file_dialogs.h"

#include "core/language.h"
#include "core/options.h"
#include "data/files/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
FileDialogRequest sessionRequest(const QString& title) {
    FileDialogRequest request;
    request.title = title;
    // The parts are joined as description|pattern pairs; the second pair matches all files under
    // text 3002.
    request.filter = QtFilterFromParts(QStringLiteral("Corvanel Log File (*.log)|*.log|") +
                                       ResString(3002) + QStringLiteral(" (*.*)|*.*"));
    request.filterIndex = 0;
    request.folder = LastFolder();
    request.fileName = PresetFileName(request.folder);
    return request;
}
} // namespace

QString PresetFileName(const QString& trimmedFolder) {
    // Part 1 is the text after the last "/", so a folder ending in "/" gives an empty name and no
    // preset.
    const QString last = SplitFileName(trimmedFolder, 1);
    if (last.isEmpty())
        return QString();
    // The directory search looks in the current folder, as a bare name does.
    return QFileInfo(last).isFile() ? last : QString();
}

QString FolderPart(const QString& fileName) {
    return SplitFileName(fileName, 0);
}

QString LastFolder() {
    return Options().LastFolder.trimmed();
}

void StoreLastFolder(const QString& folder) {
    Options().LastFolder = folder;
}

FileDialogRequest OpenSessionDialog() {
    FileDialogRequest request = sessionRequest(ResString(3001));
    request.confirmOverwrite = false;
    return request;
}

FileDialogRequest SaveSessionDialog() {
    FileDialogRequest request = sessionRequest(ResString(3003));
    // The save asks itself before it replaces a file; the dialog asking too would ask twice.
    request.confirmOverwrite = false;
    request.suffixFromFilter = true;
    return request;
}

FileDialogRequest ExportDialog() {
    FileDialogRequest request;
    request.title = ResString(3004);
    request.filter = QtFilterFromParts(ResString(3005) + QStringLiteral(" (*.csv)|*.csv|") +
                                       ResString(3006) + QStringLiteral(" (*.tab)|*.tab"));
    request.filterIndex = 0;
    request.folder = LastFolder();
    request.fileName = PresetFileName(request.folder);
    request.confirmOverwrite = true;
    request.suffixFromFilter = true;
    return request;
}
