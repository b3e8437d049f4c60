// Any bytes as the docking library's stored layout file: a layout that reads is within
// bounds, and laying it out on the edges of a host window (the panes restored in the order
// the control restores them, the stored splits applied, every edge and pane placed and the
// edges' sizes told in twips) never overflows and always leaves sound split trees.
#include "docking/core/form_order.h"
#include "docking/core/layout_math.h"
#include "docking/core/layout_store.h"
#include "docking/core/numeric.h"
#include "docking/core/placement.h"
#include "docking/core/settings_layout_store.h"
#include "docking/core/split_tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace dockable;

namespace {
[[noreturn]] void breach(const char* what) {
    std::fprintf(stderr, "layout store fuzz: %s\n", what);
    std::abort();
}

// The name the seeds store their layout under: a host program's path in quotes.
const QString App = QStringLiteral("\"/opt/host/bin/host\"");

bool inBounds(const FormRecord& f) {
    auto within = [](int v, int low, int high) { return v >= low && v <= high; };
    return within(f.State, 0, 2) && within(f.StateWhenVisible, 0, 2) &&
           within(f.AlignWhenDocked, 0, 4) && within(f.HostSplitProMille, 0, 1000) &&
           within(f.LeftWhenUnDocked, -PlacementLimit, PlacementLimit) &&
           within(f.TopWhenUnDocked, -PlacementLimit, PlacementLimit) &&
           within(f.WidthWhenUnDocked, 0, PlacementLimit) &&
           within(f.HeightWhenUnDocked, 0, PlacementLimit);
}

// Each edge as the control lays it out: its window from the area, its sizer, its panes.
void layOut(SplitTree trees[5], const int dwidth[5]) {
    const Limits limits;
    Metrics metrics;
    int extents[5] = {};
    int visible[5] = {};
    for (int side = 1; side <= 4; ++side) {
        if (trees[side].Count() > 0) {
            extents[side] = dwidth[side];
            visible[side] = dwidth[side];
        }
    }
    const AreaLayout area = layoutArea(800, 600, extents);
    const Rect dockArea = Rect::fromSize(100, 100, 800, 600);
    for (int side = 1; side <= 4; ++side) {
        SplitTree& t = trees[side];
        const Rect client{0, 0, area.edges[side].width(), area.edges[side].height()};
        const SizerPlacement placed = placeSizer(side, client);
        if (const int root = t.RootPaneIndex()) {
            PaneSlot& r = t.slot(root);
            r.Left = placed.content.left;
            r.Top = placed.content.top;
            r.Width = placed.content.width();
            r.Height = placed.content.height();
            ResizePane(t, root, limits);
        }
        for (int i = 1; i <= t.Count(); ++i) {
            const PaneSlot& node = t.slot(i);
            if (node.Deleted) {
                continue;
            }
            if (node.IsSplitter) {
                placeSplitter(node, limits);
            } else {
                leafGeometry(side, node.Width, node.Height, true, metrics);
                leafGeometry(side, node.Width, node.Height, false, metrics);
            }
        }
        sizerBounds(side, dockArea, visible, client, limits);
        if (pixelsToTwips(dwidth[side], metrics.twipsPerPixelX) < 0) {
            breach("an edge's size reads back as a negative number of twips");
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    static int run = 0;
    // A file of its own for every input: the settings cache knows a file by its name.
    const QString path = dir.filePath(QStringLiteral("layout%1.ini").arg(++run));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            breach("the scratch file does not open");
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    struct Scratch {
        QString path;
        ~Scratch() { QFile::remove(path); }
    } scratch{path};
    const QStringList names = {"frmA", "frmB", "frmC", "frmD"};
    std::vector<FormRecord> registered;
    for (const QString& name : names) {
        FormRecord f;
        f.name = name;
        registered.push_back(f);
    }
    const int dwidth[5] = {0, 67, 67, 67, 67};
    StoredLayout stored;
    {
        const SettingsLayoutStore store(path);
        stored = readLayout(store, App, dwidth, registered);
    }
    if (stored.forms.size() != registered.size()) {
        breach("a form was lost or made up");
    }
    if (!stored.bad.isEmpty()) {
        return 0; // left aside whole
    }
    for (int side = 1; side <= 4; ++side) {
        if (stored.dwidth[side] < 0 || stored.dwidth[side] > PlacementLimit) {
            breach("an edge's size is out of bounds");
        }
    }
    std::vector<std::pair<QString, QString>> hosts;
    for (const FormRecord& f : stored.forms) {
        if (!inBounds(f)) {
            breach("a form's record is out of bounds");
        }
        hosts.emplace_back(f.name, f.HostPane);
    }
    // The forms shown again as the first layout pass shows them, then their splits.
    SplitTree trees[5];
    for (int i : OrderFormsByHost(hosts)) {
        const FormRecord& f = stored.forms[i];
        if (f.State == 0) {
            continue;
        }
        const int align = f.StateWhenVisible == 2 ? 0 : f.AlignWhenDocked;
        if (!isSide(align)) {
            placeOnScreens(Rect::fromSize(f.LeftWhenUnDocked, f.TopWhenUnDocked,
                                          f.WidthWhenUnDocked, f.HeightWhenUnDocked),
                           {Rect::fromSize(0, 0, 1920, 1080)}, 120, 60, 20);
            continue;
        }
        int alignToHostPane = f.AlignToHostPane;
        if (!isSide(alignToHostPane)) {
            alignToHostPane = (align == SideLeft || align == SideRight) ? SideBottom : SideRight;
        }
        trees[align].AddPane(f.name, f.HostPane, alignToHostPane, f.HostSplitProMille);
    }
    {
        const SettingsLayoutStore store(path);
        QStringList bad;
        const LayoutReader reader{store, App, bad};
        for (const FormRecord& f : stored.forms) {
            for (int side : {SideLeft, SideRight, SideTop, SideBottom}) {
                loadSplitters(reader, side, trees[side], f.name);
            }
        }
    }
    for (int side = 1; side <= 4; ++side) {
        if (!trees[side].check().empty()) {
            breach("a restored layout is no sound split tree");
        }
    }
    layOut(trees, stored.dwidth);
    return 0;
}
