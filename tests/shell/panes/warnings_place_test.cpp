/*
 * Tests the placement arithmetic for the floating warnings pane. `PlaceWarningsPane` puts a pane
 * of the given size, at least the minimum, in the bottom-right corner of the work area, cut to the
 * work area where it is larger. `KeepInWorkArea` brings a moved pane back inside. For the first
 * case the work area ends at x = 640 and y = 58 + 557 = 615, so a 420×200 pane starts at 640 − 420
 * = 220 and 615 − 200 = 415.
 */
#include "shell/panes/warnings_place.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {
std::string text(const QRect& r) {
    std::ostringstream out;
    out << '(' << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
    return out.str();
}

// The pane's default size, and the smallest size it may be given.
const QSize Pane(420, 200);
const QSize Minimum(240, 96);

struct PlaceCase {
    const char* name;
    QRect work; // in the main window's coordinates: below the menu and the toolbar
    QRect expected;
};

// In the narrow case the width is cut to 300 and x drops to the work area's left edge, 0. In the
// low case the height is cut to 150 and y rises to its top, 58.
const PlaceCase Cases[] = {
    {"the main window as it opens: the work area's bottom right corner", QRect(0, 58, 640, 557),
     QRect(220, 415, 420, 200)},
    {"a maximised main window", QRect(0, 58, 1300, 880), QRect(880, 738, 420, 200)},
    {"the information pane docked on the left: the work area begins right of it",
     QRect(300, 58, 900, 557), QRect(780, 415, 420, 200)},
    {"a work area narrower than the pane: as wide as the work area", QRect(0, 58, 300, 557),
     QRect(0, 415, 300, 200)},
    {"a work area lower than the pane: as high as the work area", QRect(0, 58, 640, 150),
     QRect(220, 58, 420, 150)},
};
} // namespace

// The pane floats inside the main window: whatever the main window's size, it lies in the
// work area, so the menu bar, the toolbar and the information pane stay uncovered.
TEST(PlaceWarningsPane, OpensInTheWorkAreasCornerAndNeverOutsideIt) {
    for (const PlaceCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = PlaceWarningsPane(c.work, Pane, Minimum);
        EXPECT_EQ(placed, c.expected) << text(placed);
        EXPECT_TRUE(c.work.contains(placed)) << text(placed);
    }
}

TEST(PlaceWarningsPane, APaneSmallerThanItsMinimumGrowsToIt) {
    const QRect work(0, 58, 900, 600);
    // 100×50 is below the 240×96 minimum in both dimensions, so both grow.
    EXPECT_EQ(PlaceWarningsPane(work, QSize(100, 50), Minimum).size(), Minimum);
}

// A pane past the right edge, from 500 to 800, is moved left to 640 − 300 = 340. A pane larger
// than the work area becomes the work area itself.
TEST(KeepInWorkArea, APaneMovedOrLeftOutsideComesBackAsNearAsItCan) {
    const QRect work(0, 58, 640, 557);
    const struct {
        const char* name;
        QRect pane;
        QRect expected;
    } cases[] = {
        {"inside: where it stands", QRect(100, 100, 300, 150), QRect(100, 100, 300, 150)},
        {"over the toolbar: moved down", QRect(100, 0, 300, 150), QRect(100, 58, 300, 150)},
        {"past the right edge: moved left", QRect(500, 100, 300, 150), QRect(340, 100, 300, 150)},
        {"larger than the work area: cut to it", QRect(0, 0, 900, 900), work},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect kept = KeepInWorkArea(work, c.pane);
        EXPECT_EQ(kept, c.expected) << text(kept);
    }
}
