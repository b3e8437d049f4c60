/*
 * Keeps lines, points and rectangles inside a clip rectangle by cutting them by hand when the
 * painter's device drops the clip. KeepsClip tests the paint engine's type; each Draw and Fill
 * function draws straight through when the clip holds, and otherwise cuts its shapes first.
 * CutLine narrows a segment's parameter range edge by edge, CutPolyline chains the cut segments
 * into runs, and Overlap intersects two rectangles.
 */
#include "platform/chart/plot_cut.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

bool KeepsClip(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    // A painter with no engine counts as keeping the clip, so it takes the direct path.
    return !engine || engine->type() != QPaintEngine::SVG;
}

std::optional<QLineF> CutLine(const QLineF& line, const QRectF& rect) {
    // The line as p1 + t (p2 - p1), 0 <= t <= 1, narrowed edge by edge.
    const double x = line.x1(), y = line.y1();
    const double dx = line.dx(), dy = line.dy();
    // t0 and t1 bound the visible part of the segment, starting with all of it.
    double t0 = 0, t1 = 1;
    // p: the change across the edge per unit of t; q: the room inside at t = 0.
    const auto narrow = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        // A negative p means the line enters across this edge, so t can only raise t0; a positive
        // p means it leaves, so t can only lower t1; a range that empties rejects the line.
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    // Worked: (-10,5) to (10,5) in a rectangle from (0,0) to (20,20). The left edge gives p -20, q
    // -10, t 0.5, so t0 becomes 0.5; the right gives t 1.5, leaving t1 at 1; dy is 0 and y is
    // inside, so both other edges pass; the result runs from (0,5) to (10,5).
    if (!(narrow(-dx, x - rect.left()) && narrow(dx, rect.right() - x) &&
          narrow(-dy, y - rect.top()) && narrow(dy, rect.bottom() - y)))
        return std::nullopt;
    return QLineF(x + t0 * dx, y + t0 * dy, x + t1 * dx, y + t1 * dy);
}

std::vector<QPolygonF> CutPolyline(const QPolygonF& line, const QRectF& rect) {
    std::vector<QPolygonF> pieces;
    // One point is kept only when inside; an empty polyline skips the loop and gives no pieces.
    if (line.size() == 1) {
        if (rect.contains(line.front()))
            pieces.push_back(line);
        return pieces;
    }
    QPolygonF piece;
    // Moves the current run out only when it has points, then starts a new one.
    const auto finish = [&] {
        if (!piece.isEmpty())
            pieces.push_back(std::move(piece));
        piece = QPolygonF();
    };
    for (qsizetype i = 1; i < line.size(); ++i) {
        const std::optional<QLineF> cut = CutLine(QLineF(line[i - 1], line[i]), rect);
        if (!cut) {
            finish();
            continue;
        }
        // A segment that does not continue from the end of the current run starts a new run, so a
        // line that leaves the top and comes back gives two pieces.
        if (piece.isEmpty() || piece.back() != cut->p1()) {
            finish();
            piece.append(cut->p1());
        }
        piece.append(cut->p2());
    }
    finish();
    return pieces;
}

void DrawPolylineIn(QPainter& painter, const QPolygonF& line, const QRectF& clip) {
    if (KeepsClip(painter)) {
        painter.drawPolyline(line);
        return;
    }
    for (const QPolygonF& piece : CutPolyline(line, clip)) {
        // One-point pieces come only from a one-point polyline and are drawn as a point.
        if (piece.size() == 1)
            painter.drawPoint(piece.front());
        else
            painter.drawPolyline(piece);
    }
}

void DrawLinesIn(QPainter& painter, const std::vector<QLineF>& lines, const QRectF& clip) {
    if (KeepsClip(painter)) {
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    std::vector<QLineF> cut;
    cut.reserve(lines.size());
    for (const QLineF& line : lines) {
        if (const std::optional<QLineF> piece = CutLine(line, clip))
            cut.push_back(*piece);
    }
    painter.drawLines(cut.data(), static_cast<int>(cut.size()));
}

void DrawPointIn(QPainter& painter, const QPointF& point, const QRectF& clip) {
    // Without a kept clip, only a point inside the clip is drawn.
    if (KeepsClip(painter) || clip.contains(point))
        painter.drawPoint(point);
}

namespace {
// The part of rect inside clip, edges included, so that a bar of no height keeps its line;
// nothing when they do not meet.
std::optional<QRectF> Overlap(const QRectF& rect, const QRectF& clip) {
    // Normalized first, so a rectangle of negative height, such as a bar drawn downwards, compares
    // its edges the right way round.
    const QRectF r = rect.normalized();
    const double left = std::max(r.left(), clip.left());
    const double right = std::min(r.right(), clip.right());
    const double top = std::max(r.top(), clip.top());
    const double bottom = std::min(r.bottom(), clip.bottom());
    // Equal edges still count as meeting: a bar with top and bottom both at 50 inside the clip
    // gives a flat rectangle, not nothing.
    if (left > right || top > bottom)
        return std::nullopt;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
} // namespace

void FillRectIn(QPainter& painter, const QRect& rect, const QColor& color, const QRectF& clip) {
    if (KeepsClip(painter)) {
        painter.fillRect(rect, color);
        return;
    }
    // The rectangle's pixels as a shape: from its left edge to one past its right pixel.
    if (const std::optional<QRectF> shown = Overlap(QRectF(rect), clip))
        painter.fillRect(*shown, color);
}

void DrawRectIn(QPainter& painter, const QRectF& rect, const QRectF& clip) {
    if (KeepsClip(painter)) {
        painter.drawRect(rect);
        return;
    }
    if (const std::optional<QRectF> shown = Overlap(rect, clip))
        painter.drawRect(*shown);
}
