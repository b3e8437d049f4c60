/*
 * Works out the warnings pane's rectangle: placed at the work area's corner first, then kept
 * inside it.
 */
#include "shell/panes/warnings_place.h"

#include <algorithm>

QRect PlaceWarningsPane(const QRect& workArea, const QSize& pane, const QSize& minimum) {
    const QSize size = pane.expandedTo(minimum).boundedTo(workArea.size());
    QRect r(QPoint(), size);
    r.moveBottomRight(workArea.bottomRight());
    return r;
}

QRect KeepInWorkArea(const QRect& workArea, const QRect& pane) {
    QRect r(pane.topLeft(), pane.size().boundedTo(workArea.size()));
    // The size is bounded first, so the clamp never gets an upper end below its lower one. In an
    // 800-wide work area at 0, a 300-wide pane at 700 goes to 500.
    r.moveLeft(std::clamp(r.left(), workArea.left(), workArea.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), workArea.top(), workArea.bottom() - r.height() + 1));
    return r;
}
