/*
 * Tests the docking layout's arithmetic: where a splitter sits from a promille, how a SplitTree
 * lays out its panes and bars, where each edge's sizer and a leaf's frame go, and the reverse
 * steps that turn a dropped bar back into a promille or an edge size. Twip and pixel conversions
 * round halves to even and saturate at the int ends instead of wrapping. Rectangles are written as
 * left, top, right, bottom; Rect::fromSize takes a width and height instead.
 */
#include "docking/core/layout_math.h"
#include "docking/core/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace dockable;

namespace {
// One row: a split of promille thousandths of extent, the minimum part size, and the position
// splitPosition must return.
struct SplitCase {
    int promille, extent, minimum, expected;
};
} // namespace

TEST(LayoutMath, SplitPositionClampsAsTheLayoutDoes) {
    const SplitCase cases[] = {
        {500, 200, 12, 100},  // the middle
        {500, 20, 12, 10},    // both parts too small: the half
        {1000, 200, 12, 190}, // far side: two pixels more than the minimum are kept
        {0, 200, 12, 12},     // near side: the minimum
        {990, 200, 12, 190},  {30, 200, 12, 12}, {500, 201, 12, 100}, // 100.5: halves to even
        {500, 203, 12, 102},                                          // 101.5
        {500, 0, 12, 0},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(splitPosition(c.promille, c.extent, c.minimum), c.expected)
            << c.promille << " of " << c.extent;
    }
}

TEST(LayoutMath, VerticalSplitGivesPartsAroundTheBar) {
    // Two panes give three slots: panes in 1 and 3, the split node that holds them in 2.
    SplitTree t;
    t.AddPane("A", "", 4, 500);
    t.AddPane("B", "", 4, 500); // B on the right
    PaneSlot& root = t.slot(2);
    root.Left = 0;
    root.Top = 0;
    root.Width = 200;
    root.Height = 50;
    Limits limits;
    // ResizePane lays the tree out from slot 2's rectangle, so that rectangle is set first.
    ResizePane(t, 2, limits);
    // 500 of 200 is 100; A ends three short of it at 97, B starts three past it at 103, and the
    // bar lies between at 98..102.
    EXPECT_EQ(root.SplitterPos, 100);
    EXPECT_EQ(t.slot(1).rect(), (Rect{0, 0, 97, 50}));
    EXPECT_EQ(t.slot(3).rect(), (Rect{103, 0, 200, 50}));
    EXPECT_EQ(placeSplitter(root, limits).bar, (Rect{98, 0, 102, 50}));
    EXPECT_EQ(placeSplitter(root, limits).minimum, 12);
    // The bar can move from the minimum, 12, to the extent less the minimum, 200 - 12 = 188.
    EXPECT_EQ(placeSplitter(root, limits).maximum, 188);
}

TEST(LayoutMath, Child2TakesTheSideItWasAddedOn) {
    // Child2Align: 1 top and 3 left put Child2 first; 2 bottom and 4 right second.
    for (int align = 1; align <= 4; ++align) {
        SplitTree t;
        t.AddPane("A", "", align, 500);
        t.AddPane("B", "", align, 500);
        PaneSlot& root = t.slot(2);
        root.Left = 10;
        root.Top = 20;
        root.Width = 100;
        root.Height = 100;
        ResizePane(t, 2, Limits{});
        const Rect a = t.slot(1).rect();
        const Rect b = t.slot(3).rect();
        switch (align) {
        case 1:
            EXPECT_LT(b.top, a.top);
            break;
        case 2:
            EXPECT_GT(b.top, a.top);
            break;
        case 3:
            EXPECT_LT(b.left, a.left);
            break;
        case 4:
            EXPECT_GT(b.left, a.left);
            break;
        }
    }
}

TEST(LayoutMath, NestedSplitsTileTheRootWithTheirGaps) {
    SplitTree t;
    t.AddPane("A", "", 4, 500);
    t.AddPane("B", "", 2, 300);
    // C is added with "B" as its host pane, so it splits B's part rather than the root.
    t.AddPane("C", "B", 4, 700);
    const int root = t.RootPaneIndex();
    PaneSlot& r = t.slot(root);
    r.Width = 300;
    r.Height = 400;
    ResizePane(t, root, Limits{});
    long area = 0;
    // Only pane slots hold area; splitter slots are skipped so the gaps stay out of the sum.
    for (int i = 1; i <= t.Count(); ++i) {
        const PaneSlot& s = t.slot(i);
        if (!s.IsSplitter) {
            area += long(s.Width) * s.Height;
            EXPECT_GE(s.Left, 0);
            EXPECT_LE(s.Left + s.Width, 300);
        }
    }
    // A 400-high root split at 30%: 120, parts of 117 and 277 high; the lower one split
    // at 70% of 300: 210, parts of 207 and 87 wide.
    EXPECT_EQ(area, 300L * 117 + 207L * 277 + 87L * 277);
}

TEST(LayoutMath, SizerAndContentPerSide) {
    const Rect c{0, 0, 150, 80};
    // Each sizer is a four-pixel band on the side of the edge facing the centre, one pixel in from
    // the rectangle's end: the bottom edge's at its top, 1..5, with the content from 6; the left
    // edge's at its right, 145..149, with the content up to 144.
    EXPECT_EQ(placeSizer(SideBottom, c).sizer, (Rect{0, 1, 150, 5}));
    EXPECT_EQ(placeSizer(SideBottom, c).content, (Rect{0, 6, 150, 80}));
    EXPECT_EQ(placeSizer(SideLeft, c).sizer, (Rect{145, 0, 149, 80}));
    EXPECT_EQ(placeSizer(SideLeft, c).content, (Rect{0, 0, 144, 80}));
    EXPECT_EQ(placeSizer(SideTop, c).sizer, (Rect{0, 75, 150, 79}));
    EXPECT_EQ(placeSizer(SideTop, c).content, (Rect{0, 0, 150, 74}));
    EXPECT_EQ(placeSizer(SideRight, c).sizer, (Rect{1, 0, 5, 80}));
    EXPECT_EQ(placeSizer(SideRight, c).content, (Rect{6, 0, 150, 80}));
}

TEST(LayoutMath, SizerDropGivesTheEdgeSize) {
    // The top sizer's bar top dragged to 150: its centre 152, the edge 155 high.
    EXPECT_EQ(dwidthFromSizer(SideTop, 152, 80), 155);
    // A drop where the bar already is leaves every edge as it was.
    for (int side = 1; side <= 4; ++side) {
        const Rect c = isHorizontalSide(side) ? Rect{0, 0, 300, 80} : Rect{0, 0, 80, 300};
        const Rect bar = placeSizer(side, c).sizer;
        // The bar's centre is two pixels past its leading coordinate, the same offset the drop
        // test above uses: 150 + 2 = 152.
        const int centre = (isHorizontalSide(side) ? bar.top : bar.left) + 2;
        EXPECT_EQ(dwidthFromSizer(side, centre, 80), 80) << "side " << side;
    }
}

TEST(LayoutMath, LeafGeometryKeepsTheFrameOutsideThePane) {
    Metrics m;
    m.cxFrame = 4;
    m.cyFrame = 4;
    m.captionHeight = 18;
    // With the flag off the form is the inner rectangle grown by the four-pixel frame on every
    // side.
    LeafGeometry none = leafGeometry(SideRight, 150, 300, false, m);
    EXPECT_EQ(none.inner, Rect::fromSize(0, 0, 150, 300));
    EXPECT_EQ(none.form, Rect::fromSize(-4, -4, 158, 308));
    // With the flag on, a right-edge leaf's inner starts 10 lower, a bottom-edge leaf's 10 further
    // right, and the form's top moves up by the caption, from -4 to -22.
    LeafGeometry top = leafGeometry(SideRight, 150, 300, true, m);
    EXPECT_EQ(top.inner, Rect::fromSize(0, 10, 150, 290));
    EXPECT_EQ(top.form, Rect::fromSize(-4, -22, 158, 316));
    LeafGeometry left = leafGeometry(SideBottom, 300, 100, true, m);
    EXPECT_EQ(left.inner, Rect::fromSize(10, 0, 290, 100));
    EXPECT_EQ(left.form, Rect::fromSize(-4, -22, 298, 126));
}

TEST(LayoutMath, SplitterDropGivesThePromille) {
    PaneSlot node;
    node.Child2Align = 3;
    node.Left = 10;
    node.Width = 200;
    node.SplitPromille = 500;
    // splitPosition(500, 200, 12) puts the bar at 100, so a drop at Left + 100 gives back 500.
    node.SplitterPos = splitPosition(500, 200, 12);
    // Dropped where it stands, the split stays.
    EXPECT_EQ(promilleFromPosition(node, node.Left + node.SplitterPos), 500);
    // A drop at 61 is 51 into the 200-wide node: 51 / 200 of 1000 is 255.
    EXPECT_EQ(promilleFromPosition(node, 10 + 51), 255);
    // Side 2 measures along the height, which is 0 here.
    node.Child2Align = 2;
    node.Top = 0;
    node.Height = 0;
    // No extent: the split is left alone.
    EXPECT_EQ(promilleFromPosition(node, 5), 500);
}

TEST(LayoutMath, SizerBoundsLetAnEdgeGrowUntilItNearlyMeetsTheOtherSide) {
    Limits l;
    l.sizerMin[SideLeft] = l.sizerMin[SideRight] = l.sizerMin[SideTop] = l.sizerMin[SideBottom] =
        12;
    const Rect area{100, 50, 900, 650}; // 800 x 600
    const int visible[5] = {0, 60, 70, 150, 160};
    // Visible sizes are indexed by side: top 60, bottom 70, left 150, right 160. The left edge may
    // grow until the right edge and its minimum remain, 800 - (160 + 12) = 628; the top likewise
    // stops at 600 - (70 + 12).
    EXPECT_EQ(sizerBounds(SideLeft, area, visible, {0, 0, 150, 470}, l).minimum, 7);
    EXPECT_EQ(sizerBounds(SideLeft, area, visible, {0, 0, 150, 470}, l).maximum, 800 - 172);
    EXPECT_EQ(sizerBounds(SideRight, area, visible, {0, 0, 160, 470}, l).minimum,
              160 - 800 + 150 + 8);
    EXPECT_EQ(sizerBounds(SideRight, area, visible, {0, 0, 160, 470}, l).maximum, 160 - 12 + 1);
    EXPECT_EQ(sizerBounds(SideTop, area, visible, {0, 0, 800, 60}, l).maximum, 600 - 82);
    EXPECT_EQ(sizerBounds(SideBottom, area, visible, {0, 0, 800, 70}, l).minimum,
              70 - 600 + 60 + 8);
}

TEST(Numeric, TwipsAndPixelsRoundHalvesToEven) {
    // Twips divided by twips per pixel: 2355 / 15 = 157 exactly, while 30 / 12 = 2.5 rounds down
    // to the even 2 and 42 / 12 = 3.5 up to 4.
    EXPECT_EQ(twipsToPixels(2355, 15), 157);
    EXPECT_EQ(twipsToPixels(180, 15), 12);
    EXPECT_EQ(twipsToPixels(30, 12), 2); // 2.5
    EXPECT_EQ(twipsToPixels(42, 12), 4); // 3.5
    EXPECT_EQ(pixelsToTwips(157, 15), 2355);
    // asInt16 wraps to 16 bits rather than saturating: 70000 becomes 4464.
    EXPECT_EQ(asInt16(70000), 70000 - 65536);
}

// Figures past what an int holds come out as its nearest end, never as a wrapped number.
TEST(LayoutMath, RoundingAndUnitChangesSaturate) {
    // 143165577 * 15 = 2147483655, eight past INT_MAX, so the result stops at INT_MAX; 1 << 20
    // times 15 fits and is exact.
    EXPECT_EQ(pixelsToTwips(143165577, 15.0), INT_MAX);
    EXPECT_EQ(pixelsToTwips(-143165577, 15.0), INT_MIN);
    EXPECT_EQ(pixelsToTwips(1 << 20, 15.0), 15728640);
    EXPECT_EQ(twipsToPixels(INT_MAX, 0.001), INT_MAX);
    // NaN has no nearest int and comes out as 0.
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-1e300), INT_MIN);
    // A splitter dropped past its node's ends splits at the whole or nothing of it.
    PaneSlot node;
    node.Child2Align = SideRight;
    node.Width = 1;
    EXPECT_EQ(promilleFromPosition(node, INT_MAX), 1000);
    EXPECT_EQ(promilleFromPosition(node, INT_MIN), 0);
}
