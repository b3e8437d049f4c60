#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// Places child windows over area, one tile each, in the order given. While every window gets
// at least its minimum size, the tiles lie one above the other, each the full width of the
// area (the last takes what the division leaves over). Where the area is too low for that,
// the fewest columns that give every window its minimum, filled row by row, the last row's
// windows sharing its width. Where not even that fits, one column of tiles at least as high
// as their windows need, running below the area, which then scrolls.
std::vector<QRect> TileWindows(const QRect& area, const std::vector<QSize>& minimums);
