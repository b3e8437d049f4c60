// Tiled windows get the room their texts need.
#include "shell/main/tile_layout.h"

#include <gtest/gtest.h>

namespace {
// One expectation: its description, the area, each window's minimum size, and the tiles expected
// in window order.
struct TileCase {
    const char* what;
    QRect area;
    std::vector<QSize> minimums;
    std::vector<QRect> tiles;
};
} // namespace

// In an 800-high area, two 300-high windows fit as two 400-high rows, but three rows of 266 do
// not. Those three then form two 600-wide columns, and the third window spans the whole row.
TEST(TileWindows, EachWindowGetsItsMinimumOrTheAreaScrolls) {
    const QRect area(0, 0, 1200, 800);
    const TileCase cases[] = {
        {"nothing to tile", area, {}, {}},
        {"full-width tiles one above the other while they are high enough",
         area,
         {{400, 300}, {400, 300}},
         {QRect(0, 0, 1200, 400), QRect(0, 400, 1200, 400)}},
        {"the last tile takes what the division leaves over",
         QRect(0, 0, 1200, 801),
         {{400, 200}, {400, 200}, {400, 200}},
         {QRect(0, 0, 1200, 267), QRect(0, 267, 1200, 267), QRect(0, 534, 1200, 267)}},
        {"too low for three rows: two columns, the lone last window over the whole row",
         area,
         {{400, 300}, {400, 300}, {400, 300}},
         {QRect(0, 0, 600, 400), QRect(600, 0, 600, 400), QRect(0, 400, 1200, 400)}},
        {"no grid fits: one column at the heights the windows need, running below the area",
         area,
         {{700, 410}, {700, 300}, {700, 100}},
         {QRect(0, 0, 1200, 410), QRect(0, 410, 1200, 300), QRect(0, 710, 1200, 266)}},
        {"an offset area keeps its offset",
         QRect(10, 20, 300, 200),
         {{50, 50}},
         {QRect(10, 20, 300, 200)}},
    };
    // Compares whole tile lists, so order and count matter; c.what names the failing case.
    for (const TileCase& c : cases)
        EXPECT_EQ(TileWindows(c.area, c.minimums), c.tiles) << c.what;
}
