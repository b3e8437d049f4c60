/*
 * Lays out four edge widgets and an optional center widget inside one area. Each side keeps an
 * extent, and relayout asks layoutArea for the rectangles and applies them whenever the area's
 * size, the center or an extent changes.
 */
#include "docking/widgets/dock_area.h"

#include "docking/core/layout_math.h"
#include "docking/widgets/window_hooks.h"

#include <algorithm>

namespace dockable {

DockArea::DockArea(QWidget* parent) : QWidget(parent) {
    setObjectName("DockableArea");
    const char* names[] = {"", "DockableEdgePic3", "DockableEdgePic4", "DockableEdgePic1",
                           "DockableEdgePic2"};
    // Sides run 1 to 4, so side numbers index edges_ and names directly; element 0 is not used.
    for (int side = 1; side <= 4; ++side) {
        edges_[side] = new QWidget(this);
        edges_[side]->setObjectName(names[side]);
        edges_[side]->setGeometry(0, 0, 0, 0);
    }
}

// Each edge is unhooked from WindowHooks here, before QWidget's destructor deletes the edges as
// children.
DockArea::~DockArea() {
    for (int side = 1; side <= 4; ++side) {
        WindowHooks::UnSubClass(edges_[side]);
    }
}

void DockArea::setCenter(QWidget* center) {
    center_ = center;
    if (center) {
        center->setParent(this);
        // Lowered so that the edge widgets stack above it.
        center->lower();
        center->show();
    }
    relayout();
}

void DockArea::setExtent(int side, int extent) {
    // A negative extent counts as 0.
    extents_[side] = std::max(0, extent);
    relayout();
}

void DockArea::relayout() {
    const AreaLayout a = layoutArea(width(), height(), extents_);
    auto place = [](QWidget* w, Rect r) { w->setGeometry(r.left, r.top, r.width(), r.height()); };
    for (int side = 1; side <= 4; ++side) {
        place(edges_[side], a.edges[side]);
    }
    if (center_) {
        place(center_, a.center);
    }
}

void DockArea::resizeEvent(QResizeEvent*) {
    relayout();
}

} // namespace dockable
