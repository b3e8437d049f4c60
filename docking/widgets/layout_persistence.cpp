#include "docking/core/layout_store.h"
#include "docking/core/settings_layout_store.h"
#include "docking/widgets/dockable_private.h"

namespace dockable {

std::unique_ptr<LayoutStore> DockablePrivate::openStore() const {
    return std::make_unique<SettingsLayoutStore>(settingsFile);
}

QString DockablePrivate::storeFailure() const {
    return "the layout could not be stored in " + openStore()->where();
}

bool DockablePrivate::SaveLayout() {
    if (!initialised) {
        return true;
    }
    std::unique_ptr<LayoutStore> store = openStore();
    int dwidth[5] = {};
    for (int side = 1; side <= 4; ++side) {
        dwidth[side] = edges[side]->DWidth();
    }
    saveEdges(*store, appName, dwidth);
    for (const auto& f : forms) {
        saveForm(*store, appName, f->rec);
    }
    for (int side : {SideLeft, SideRight, SideTop, SideBottom}) {
        saveSplitters(*store, appName, side, edges[side]->tree());
    }
    return store->commit();
}

// Reads the whole stored layout before taking any of it: a layout with a value that does
// not read is left aside whole (reported once), so that no half of it is ever restored.
// True when the stored splits may be read too.
bool DockablePrivate::LoadLayout() {
    if (!initialised) {
        return false;
    }
    int dwidth[5] = {};
    for (int side = 1; side <= 4; ++side) {
        dwidth[side] = edges[side]->DWidth();
    }
    std::vector<FormRecord> records;
    for (const auto& f : forms) {
        records.push_back(f->rec);
    }
    const StoredLayout stored = readLayout(*openStore(), appName, dwidth, std::move(records));
    if (!stored.bad.isEmpty()) {
        reportError("Paint",
                    "stored layout not readable, not used (" + stored.bad.join(", ") + ")");
        return false;
    }
    for (int side = 1; side <= 4; ++side) {
        edges[side]->setStoredDWidth(stored.dwidth[side]);
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        forms[i]->rec = stored.forms[i];
    }
    return true;
}

void DockablePrivate::ClearLayout() {
    if (!initialised) {
        return;
    }
    // A layout that could not be deleted loses nothing: the failure is not the host's.
    std::unique_ptr<LayoutStore> store = openStore();
    store->DeleteSetting(appName);
    store->commit();
}

} // namespace dockable
