#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

class QColor;
class QRect;
class QPainter;

// Drawing inside the plot only, on every device. A painter's clip keeps the series inside
// the plot on the screen, in a picture and on a printer page, but Qt's SVG generator writes
// no clip: there each piece is cut to the rectangle before it is drawn.

// Whether the painter's device keeps a clip (every device but an SVG file).
bool KeepsClip(QPainter& painter);

// The part of line inside rect (edges included); nothing when none is. A piece that starts
// inside keeps its first point exactly.
std::optional<QLineF> CutLine(const QLineF& line, const QRectF& rect);
// The runs of a polyline inside rect: one piece for each stretch that stays inside.
std::vector<QPolygonF> CutPolyline(const QPolygonF& line, const QRectF& rect);

// The painter's own drawing calls, kept inside clip on every device (the painter's clip is
// set by the caller, to clip as well).
void DrawPolylineIn(QPainter& painter, const QPolygonF& line, const QRectF& clip);
void DrawLinesIn(QPainter& painter, const std::vector<QLineF>& lines, const QRectF& clip);
void DrawPointIn(QPainter& painter, const QPointF& point, const QRectF& clip);
void FillRectIn(QPainter& painter, const QRect& rect, const QColor& color, const QRectF& clip);
void DrawRectIn(QPainter& painter, const QRectF& rect, const QRectF& clip);
