/*
 * Paints a chart model into a file, as a JPEG image or as an SVG drawing, both at the given pixel
 * size and font. Each writer draws through PaintChart into a WholeFile, and only a successful
 * Commit finishes the file; a failed write is cancelled instead. Every failure returns false and,
 * when error is given, leaves a readable reason in it.
 */
#include "platform/chart/chart_export.h"

#include "platform/chart/chart_model.h"
#include "platform/chart/chart_paint.h"
#include "platform/whole_file.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace {
// Callers may pass no error string; then only the returned bool tells of a failure.
void SetError(QString* error, const QString& text) {
    if (error)
        *error = text;
}
} // namespace

bool SaveChartJpeg(const ChartModel& model, const QString& path, const QFont& font, QSize size,
                   int quality, QString* error) {
    // Checked before any painting, so a missing JPEG plugin costs no rendering.
    if (!QImageWriter::supportedImageFormats().contains("jpeg")) {
        SetError(error, QStringLiteral("JPEG writer not available"));
        return false;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        PaintChart(painter, model, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    WholeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        SetError(error, writer.errorString());
        // Cancelled, not committed, so a half-written image never finishes the file.
        file.cancelWriting();
        return false;
    }
    if (!file.Commit()) {
        SetError(error, file.FailureReason());
        return false;
    }
    return true;
}

bool SaveChartSvg(const ChartModel& model, const QString& path, const QFont& font, QSize size,
                  QString* error) {
    WholeFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, file.errorString());
        return false;
    }
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        // A view box equal to the size makes one SVG unit one pixel of the layout.
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(96);
        QPainter painter;
        if (!painter.begin(&generator)) {
            SetError(error, QStringLiteral("cannot start the SVG drawing"));
            file.cancelWriting();
            return false;
        }
        painter.setFont(font);
        PaintChart(painter, model, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
    }
    if (!file.Commit()) {
        SetError(error, file.FailureReason());
        return false;
    }
    return true;
}
