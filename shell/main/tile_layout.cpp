/*
 * Computes one tile rectangle per child window from the windows' minimum sizes. TileWindows tries
 * grids from one column upward and builds the first that fits through Grid, which cuts the area
 * into row bands and each band into tiles with Split; otherwise it stacks the windows in one
 * column.
 */
#include "shell/main/tile_layout.h"

#include <algorithm>

namespace {
// Splits length into parts pieces from start; the last takes what the division leaves over.
std::vector<std::pair<int, int>> Split(int start, int length, int parts) {
    std::vector<std::pair<int, int>> pieces;
    // parts must be above zero. For example, Split(0, 100, 3) gives (0, 33), (33, 33) and (66,
    // 34).
    const int each = length / parts;
    for (int i = 0; i < parts; ++i)
        pieces.emplace_back(start + i * each, i == parts - 1 ? length - i * each : each);
    return pieces;
}

std::vector<QRect> Grid(const QRect& area, int count, int columns) {
    std::vector<QRect> tiles;
    // Rows round up: 5 windows in 2 columns make 3 rows, and the last row holds min(2, 5 - 4) = 1
    // window at the full width.
    const int rows = (count + columns - 1) / columns;
    const auto bands = Split(area.top(), area.height(), rows);
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(columns, count - row * columns);
        for (const auto& [left, width] : Split(area.left(), area.width(), inRow))
            tiles.emplace_back(left, bands[row].first, width, bands[row].second);
    }
    return tiles;
}
} // namespace

std::vector<QRect> TileWindows(const QRect& area, const std::vector<QSize>& minimums) {
    const int count = static_cast<int>(minimums.size());
    if (count <= 0 || area.isEmpty())
        return {};
    int widest = 0;
    int highest = 0;
    for (const QSize& m : minimums) {
        widest = std::max(widest, m.width());
        highest = std::max(highest, m.height());
    }
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        // A grid fits when the rounded-down share of height and width covers the largest minimum
        // among all windows, not each window's own.
        if (area.height() / rows >= highest && area.width() / columns >= widest)
            return Grid(area, count, columns);
    }
    std::vector<QRect> tiles;
    int top = area.top();
    // Each tile is the even share or its window's minimum height, whichever is larger, so the
    // column can pass the area's bottom.
    const int share = area.height() / count;
    for (const QSize& m : minimums) {
        const int height = std::max(share, m.height());
        tiles.emplace_back(area.left(), top, area.width(), height);
        top += height;
    }
    return tiles;
}
