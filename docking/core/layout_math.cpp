/*
 * Computes the geometry of the docking control with plain integer arithmetic: the host area split
 * into four edges and a center, the sizer strip inside an edge, the split positions and child
 * rectangles of an edge's split tree, the splitter bar with its drag limits, and the windows of
 * one leaf. It also turns a dropped splitter or sizer back into a stored split in thousandths or
 * an edge size. Only ResizePane writes state, walking down the tree from a node whose own
 * rectangle must already be set.
 */
#include "docking/core/layout_math.h"

#include "docking/core/numeric.h"

#include <algorithm>

namespace dockable {

AreaLayout layoutArea(int w, int h, const int extents[5]) {
    w = std::max(0, w);
    h = std::max(0, h);
    // Top is served first and bottom gets only what top left, so h=100, top 70, bottom 50 gives
    // bottom 30 and middle 0; left and right follow the same rule.
    const int top = std::clamp(extents[SideTop], 0, h);
    const int bottom = std::clamp(extents[SideBottom], 0, h - top);
    const int middle = h - top - bottom;
    const int left = std::clamp(extents[SideLeft], 0, w);
    const int right = std::clamp(extents[SideRight], 0, w - left);
    AreaLayout a;
    a.edges[SideTop] = Rect::fromSize(0, 0, w, top);
    a.edges[SideBottom] = Rect::fromSize(0, h - bottom, w, bottom);
    a.edges[SideLeft] = Rect::fromSize(0, top, left, middle);
    a.edges[SideRight] = Rect::fromSize(w - right, top, right, middle);
    a.center = Rect::fromSize(left, top, w - left - right, middle);
    return a;
}

SizerPlacement placeSizer(int side, Rect c) {
    // Content starts as the whole client rectangle. The 4-pixel sizer goes on the side facing the
    // center, and c.right and c.bottom are used as the full width and height.
    SizerPlacement p{{}, c};
    switch (side) {
    case SideBottom:
        p.sizer = Rect::fromSize(0, 1, c.right, 4);
        p.content.top += SplitterGap;
        break;
    case SideLeft:
        p.sizer = Rect::fromSize(c.right - 5, 0, 4, c.bottom);
        p.content.right -= SplitterGap;
        break;
    case SideTop:
        p.sizer = Rect::fromSize(0, c.bottom - 5, c.right, 4);
        p.content.bottom -= SplitterGap;
        break;
    case SideRight:
        p.sizer = Rect::fromSize(1, 0, 4, c.bottom);
        p.content.left += SplitterGap;
        break;
    default:
        break;
    }
    return p;
}

int splitPosition(int promille, int extent, int minimum) {
    // With promille 300 and extent 500, the position is 150. When both parts fall below the
    // minimum (extent 60, minimum 40, position 30), the split goes to the middle.
    int pos = asInt16(roundHalfEven(promille * static_cast<double>(extent) / 1000.0));
    if (extent - pos < minimum && pos < minimum) {
        pos = extent / 2;
    } else if (pos < minimum) {
        pos = minimum;
    } else if (extent - pos < minimum) {
        // The far side keeps two pixels more than the minimum, so that a split dropped at
        // the splitter's farthest place stays where it was dropped.
        pos = extent - minimum + 2;
    }
    return pos;
}

void ResizePane(SplitTree& tree, int n, const Limits& limits) {
    // Slots are numbered from 1, so index 0 and indices past the end mean no node and end the
    // recursion.
    if (n < 1 || n > tree.Count()) {
        return;
    }
    PaneSlot& node = tree.slot(n);
    if (!node.IsSplitter) {
        return;
    }
    bool vertical = node.Child2Align == SideLeft || node.Child2Align == SideRight;
    int extent = vertical ? node.Width : node.Height;
    int minimum = vertical ? limits.vSplitterMin : limits.hSplitterMin;
    node.SplitterPos = splitPosition(node.SplitPromille, extent, minimum);
    int start = vertical ? node.Left : node.Top;
    int firstStart = start;
    // Three pixels on each side of the position go to the splitter. With start 0, extent 200 and
    // position 100, the first part is 0..97 and the second starts at 103, each 97 wide.
    int firstSize = node.SplitterPos - 3;
    int secondStart = start + node.SplitterPos + 3;
    int secondSize = start + extent - secondStart;
    // A second child aligned left or top takes the first (left or top) part; otherwise the first
    // child does.
    bool child2First = node.Child2Align == SideLeft || node.Child2Align == SideTop;
    PaneSlot& first = tree.slot(child2First ? node.Child2Index : node.Child1Index);
    PaneSlot& second = tree.slot(child2First ? node.Child1Index : node.Child2Index);
    // Both children take the node's full rectangle, and only the split axis is overwritten below.
    for (PaneSlot* part : {&first, &second}) {
        part->Left = node.Left;
        part->Top = node.Top;
        part->Width = node.Width;
        part->Height = node.Height;
    }
    if (vertical) {
        first.Left = firstStart;
        first.Width = firstSize;
        second.Left = secondStart;
        second.Width = secondSize;
    } else {
        first.Top = firstStart;
        first.Height = firstSize;
        second.Top = secondStart;
        second.Height = secondSize;
    }
    int child1 = node.Child1Index;
    int child2 = node.Child2Index;
    // Each child lays out its own subtree; leaves return at the IsSplitter check.
    ResizePane(tree, child1, limits);
    ResizePane(tree, child2, limits);
}

SplitterPlacement placeSplitter(const PaneSlot& node, const Limits& limits) {
    SplitterPlacement p;
    if (node.Child2Align == SideLeft || node.Child2Align == SideRight) {
        p.horizontal = false;
        // The limits are absolute positions in the edge's client, kept the minimum away from each
        // end of the node.
        p.minimum = node.Left + limits.vSplitterMin;
        p.maximum = node.Left + node.Width - limits.vSplitterMin;
        // The 4-pixel bar is centred on the split position, starting 2 pixels before it.
        p.bar = Rect::fromSize(node.Left + node.SplitterPos - 2, node.Top, SplitterBarWidth,
                               node.Height);
    } else {
        p.horizontal = true;
        p.minimum = node.Top + limits.hSplitterMin;
        p.maximum = node.Top + node.Height - limits.hSplitterMin;
        p.bar = Rect::fromSize(node.Left, node.Top + node.SplitterPos - 2, node.Width,
                               SplitterBarWidth);
    }
    return p;
}

LeafGeometry leafGeometry(int side, int w, int h, bool grabberBar, const Metrics& m) {
    LeafGeometry g;
    int cx = m.cxFrame;
    int cy = m.cyFrame;
    int c = m.captionHeight;
    if (grabberBar && isHorizontalSide(side)) {
        // A strip down the left side of the pane stands in for the caption.
        g.grabber = Rect::fromSize(0, 0, GrabberHeight, h);
        g.inner = Rect::fromSize(GrabberHeight, 0, w - GrabberHeight, h);
        // The form is shifted up and left by its frame and caption so that only its client area
        // shows inside the inner window, and it is narrowed by the strip. With w 200, cx 4 and a
        // strip of 10, the width is 198.
        g.form = Rect::fromSize(-cx, -(cy + c), w + 2 * cx - GrabberHeight, h + 2 * cy + c);
    } else if (grabberBar) {
        g.grabber = Rect::fromSize(0, 0, w, GrabberHeight);
        g.inner = Rect::fromSize(0, GrabberHeight, w, h - GrabberHeight);
        g.form = Rect::fromSize(-cx, -(cy + c), w + 2 * cx, h + 2 * cy + c - GrabberHeight);
    } else {
        g.inner = Rect::fromSize(0, 0, w, h);
        g.form = Rect::fromSize(-cx, -cy, w + 2 * cx, h + 2 * cy);
    }
    return g;
}

int promilleFromPosition(const PaneSlot& node, int position) {
    bool vertical = node.Child2Align == SideLeft || node.Child2Align == SideRight;
    int extent = vertical ? node.Width : node.Height;
    int start = vertical ? node.Left : node.Top;
    // An empty node keeps its stored split instead of dividing by zero.
    if (extent <= 0) {
        return node.SplitPromille;
    }
    // With node Left 100, width 400 and position 200, the result is 250.
    return boundedPromille(
        roundHalfEven((static_cast<double>(position) - start) * 1000.0 / extent));
}

int dwidthFromSizer(int side, int position, int dwidth) {
    if (side == SideTop || side == SideLeft) {
        // A left edge dropped at 150 becomes 153 wide; a right edge 200 wide dropped at 50 also
        // becomes 153.
        return position + 3;
    }
    return dwidth - position + 3;
}

SizerBounds sizerBounds(int side, Rect r, const int v[5], Rect c, const Limits& limits) {
    switch (side) {
    case SideLeft:
        // The maximum leaves room for the visible opposite edge plus 12 pixels.
        return {limits.sizerMin[SideLeft] - 5, r.width() - (v[SideRight] + 12)};
    case SideRight:
        return {c.right - r.width() + v[SideLeft] + 8, c.right - limits.sizerMin[SideRight] + 1};
    case SideTop:
        return {limits.sizerMin[SideTop] - 5, r.height() - (v[SideBottom] + 12)};
    case SideBottom:
        return {c.bottom - r.height() + v[SideTop] + 8, c.bottom - limits.sizerMin[SideBottom] + 1};
    default:
        return {};
    }
}

} // namespace dockable
