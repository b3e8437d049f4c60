/*
 * Keeps the recent-files list as fixed-width slots 1 to 4 of the options record. Names are cut to
 * OptionsTextLength at a character boundary and padded with blanks. Promotion moves a matching
 * name to slot 1 or pushes a new one in, and the entry list skips blank slots. SaveMRUFile applies
 * this to Options().MRU and emits RecentFilesChanged.
 */
#include "data/files/recent_files.h"

#include "core/error_report.h"
#include "core/options.h"
#include "core/program_events.h"
#include "platform/file_name_split.h"

namespace {
constexpr int FirstSlot = 1;
constexpr int LastSlot = 4;

// The form a name has in its slot: cut to the slot's length at a character boundary.
QString storedForm(const QString& name) {
    QString cut = name.left(OptionsTextLength);
    // A cut through a surrogate pair would leave a lone high surrogate, so it is dropped and the
    // stored form can be one shorter than the slot.
    if (cut.size() == OptionsTextLength && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

QString padded(const QString& name) {
    return storedForm(name).leftJustified(OptionsTextLength, u' ');
}
} // namespace

void PromoteRecentFile(RecentFileSlots& mru, const QString& fileName) {
    const QString name = storedForm(fileName);
    bool found = false;
    for (int k = FirstSlot; k <= LastSlot;) {
        // Each slot is brought into stored form as it is visited, so hand-edited values compare
        // the same way the name does.
        mru[k] = padded(mru[k].trimmed());
        if (mru[k].trimmed() != name) {
            ++k;
            continue;
        }
        if (!found) {
            // Move slot k to the top, the ones above it down by one.
            const QString match = mru[k];
            for (int j = k; j > FirstSlot; --j)
                mru[j] = mru[j - 1];
            mru[FirstSlot] = match;
            found = true;
            // Slot k now holds the old slot k-1, already checked and not a match.
            ++k;
        } else {
            // A second copy: drop it and close the gap.
            for (int j = k; j < LastSlot; ++j)
                mru[j] = mru[j + 1];
            // k stays, since slot k now holds the next name; [A,B,A,C] with A gives [A,B,C,blank].
            mru[LastSlot] = padded(QString());
        }
    }
    // A new name N turns [A,B,C,D] into [N,A,B,C].
    if (!found) {
        for (int j = LastSlot; j > FirstSlot; --j)
            mru[j] = mru[j - 1];
        mru[FirstSlot] = padded(name);
    }
}

void SaveMRUFile(const QString& fileName) {
    Trapped("SaveMRUFile", [&] {
        PromoteRecentFile(Options().MRU, fileName);
        emit Events().RecentFilesChanged();
    });
}

QList<RecentFileEntry> RecentFileEntries(const RecentFileSlots& mru) {
    QList<RecentFileEntry> entries;
    for (int k = FirstSlot; k <= LastSlot; ++k) {
        const QString name = mru[k].trimmed();
        if (!name.isEmpty())
            entries.append({k, name});
    }
    return entries;
}

QList<RecentFileEntry> RecentFileEntries() {
    return RecentFileEntries(Options().MRU);
}

QString SplitFileName(const QString& fileName, int part) {
    return Trapped("SplitFileName", QString(), [&] {
        return part == 0 ? FolderOfFileName(fileName) : LastPartOfFileName(fileName);
    });
}
