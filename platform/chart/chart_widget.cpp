/*
 * Paints a chart model into the widget and turns left-button gestures into point clicks, zooms or
 * an undo. A press stores pressAt_; moves farther than ClickSlop set dragging_ and repaint the
 * rubber band; the release then chooses a click (hit test and PointClicked), an undo (drag up or
 * left) or a zoom window read from the band's pixels through the layout's axes. The zoom lives in
 * model_ and the cross-hair in crossHair_, and each change calls update, so paintEvent draws the
 * chart first and the overlays, clipped to the plot, on top.
 */
#include "platform/chart/chart_widget.h"

#include "platform/chart/chart_hit.h"
#include "platform/chart/chart_paint.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// A press and release closer than this (pixels, each way) is a click, not a drag.
constexpr int ClickSlop = 4;
} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

QSize ChartWidget::minimumSizeHint() const {
    // ChartMinimumSize is handed a non-const widget pointer, hence the cast; the size is rounded
    // up, so a need of 200.3 by 150.0 gives 201 by 150, and never goes below 120 by 90.
    const QSizeF needed = ChartMinimumSize(model_, font(), const_cast<ChartWidget*>(this));
    return QSize(static_cast<int>(std::ceil(needed.width())),
                 static_cast<int>(std::ceil(needed.height())))
        .expandedTo(QSize(120, 90));
}

void ChartWidget::Refresh() {
    // New labels may need another minimum size.
    updateGeometry();
    update();
}

void ChartWidget::UndoZoom() {
    // When not zoomed nothing repaints and no ViewChanged is sent, so the signal marks a real
    // change only.
    if (!model_.Zoom)
        return;
    model_.Zoom.reset();
    update();
    emit ViewChanged();
}

void ChartWidget::ZoomTo(const ChartZoom& zoom) {
    // The check sits here, so a zoom requested by code is refused too, not only a dragged one.
    if (!model_.ZoomEnabled)
        return;
    model_.Zoom = zoom;
    update();
    emit ViewChanged();
}

void ChartWidget::SetCrossHair(const QPointF& pixel) {
    crossHair_ = pixel;
    update();
}

void ChartWidget::HideCrossHair() {
    if (!crossHair_)
        return;
    crossHair_.reset();
    update();
}

ChartGeometry ChartWidget::Geometry() const {
    return ComputeChartGeometry(model_, QRectF(rect()), font(), const_cast<ChartWidget*>(this));
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    PaintChart(painter, model_, QRectF(rect()));
    // With no overlay the plot geometry is not computed at all.
    if (!crossHair_ && !dragging_)
        return;
    // What is drawn over the chart stays inside the plot, off the titles and the labels.
    const QRectF plot = Geometry().plot;
    painter.setClipRect(plot);
    if (crossHair_) {
        QPen pen(Qt::black, 0, Qt::DashLine);
        // A cosmetic pen of width 0 is one device pixel wide whatever the painter's transform.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(QPointF(crossHair_->x(), plot.top()),
                         QPointF(crossHair_->x(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), crossHair_->y()),
                         QPointF(plot.right(), crossHair_->y()));
    }
    if (dragging_) {
        QPen pen(Qt::black, 0, Qt::DotLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Normalized, so a band dragged up or to the left still draws with a positive size.
        painter.drawRect(QRect(pressAt_, dragTo_).normalized());
    }
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Both points start at the press, so a release without moving measures zero, and a band left
    // from an earlier drag is forgotten.
    pressAt_ = dragTo_ = event->position().toPoint();
    dragging_ = false;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    dragTo_ = event->position().toPoint();
    const QPoint moved = dragTo_ - pressAt_;
    // Once a drag has started it stays a drag even if the pointer comes back within the slop; with
    // zooming disabled no band is ever drawn.
    if (model_.ZoomEnabled &&
        (dragging_ || std::abs(moved.x()) > ClickSlop || std::abs(moved.y()) > ClickSlop)) {
        dragging_ = true;
        update();
    }
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint end = event->position().toPoint();
    const QPoint moved = end - pressAt_;
    // Read before clearing, so the repaint below removes the band while the test further down
    // still knows a drag took place.
    const bool wasDragging = dragging_;
    dragging_ = false;
    update();
    // The distance from press to release decides, not dragging_: a release 3 px right and 2 px
    // down is a click, even after a drag that wandered away and came back.
    if (std::abs(moved.x()) <= ClickSlop && std::abs(moved.y()) <= ClickSlop) {
        // A click on a point never zooms.
        const ChartGeometry g = Geometry();
        if (const auto hit = HitTest(model_, g, QPointF(end)))
            emit PointClicked(hit->series, hit->index);
        return;
    }
    if (!model_.ZoomEnabled || !wasDragging)
        return;
    // Any leftward or upward part undoes: a move of (+50, -1) undoes rather than zooms.
    if (moved.x() < 0 || moved.y() < 0) {
        UndoZoom();
        return;
    }
    const ChartGeometry g = Geometry();
    // The band is cut to the plot so no value outside the axes is taken.
    const QRectF band = QRectF(QPointF(pressAt_), QPointF(end)).normalized().intersected(g.plot);
    // A band under one pixel either way after the cut, such as a drag wholly outside the plot,
    // does nothing.
    if (band.width() < 1 || band.height() < 1)
        return;
    ChartZoom zoom;
    zoom.xMin = g.x.ToValue(band.left());
    zoom.xMax = g.x.ToValue(band.right());
    // Pixel y grows downwards, so the band's bottom gives yMin and its top yMax.
    zoom.yMin = g.y.ToValue(band.bottom());
    zoom.yMax = g.y.ToValue(band.top());
    ZoomTo(zoom);
}
