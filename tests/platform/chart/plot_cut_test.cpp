/*
 * Tests CutLine and CutPolyline, which clip a segment or a polyline to a rectangle, and
 * SaveChartSvg, which writes a chart to SVG. The SVG test renders each saved file back into an
 * image. It lays out the same model on a QSvgGenerator of the same size to learn where the plot
 * lies. It then requires every strongly red pixel to fall within two pixels of that plot, for
 * lines, bars, a zoom and an AfterDraw callback.
 */
#include "platform/chart/chart_export.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_model.h"
#include "platform/chart/plot_cut.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {
const QRectF Plot(100, 50, 600, 400); // left 100, top 50, right 700, bottom 450

// Prints a cut's end points, or "none", so a mismatch reads plainly and two missing results
// compare equal.
std::string Text(const std::optional<QLineF>& line) {
    if (!line)
        return "none";
    return std::to_string(line->x1()) + "," + std::to_string(line->y1()) + " " +
           std::to_string(line->x2()) + "," + std::to_string(line->y2());
}
} // namespace

TEST(PlotCut, LinesAreCutAtTheEdges) {
    const struct {
        QLineF line;
        std::optional<QLineF> cut;
    } cases[] = {
        {{200, 100, 300, 200}, QLineF(200, 100, 300, 200)}, // inside
        {{0, 250, 800, 250}, QLineF(100, 250, 700, 250)},   // across, both ends out
        {{400, 0, 400, 250}, QLineF(400, 50, 400, 250)},    // from above
        {{400, 250, 400, 900}, QLineF(400, 250, 400, 450)}, // to below
        {{0, 0, 50, 500}, std::nullopt},                    // left of the plot
        {{0, 100, 200, -100}, std::nullopt},                // past the corner
        {{100, 50, 100, 450}, QLineF(100, 50, 100, 450)},   // on the edge
        {{300, 20, 300, 20}, std::nullopt},                 // a point outside
    };
    // The comparison keeps point order, so a cut must also keep the segment's direction.
    for (const auto& c : cases)
        EXPECT_EQ(Text(CutLine(c.line, Plot)), Text(c.cut)) << Text(c.line);
    // A polyline leaving and coming back is two pieces; one staying out is none.
    const std::vector<QPolygonF> pieces =
        CutPolyline(QPolygonF(QList<QPointF>{{200, 100}, {300, 0}, {400, 100}, {500, 200}}), Plot);
    // The polyline leaves through the top at (250, 50) and comes back at (350, 50): slopes of ±1
    // between y = 100 and 0 cross y = 50 halfway.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], QPolygonF(QList<QPointF>{{200, 100}, {250, 50}}));
    EXPECT_EQ(pieces[1], QPolygonF(QList<QPointF>{{350, 50}, {400, 100}, {500, 200}}));
    // All three points lie left of x = 100.
    EXPECT_TRUE(CutPolyline(QPolygonF(QList<QPointF>{{0, 0}, {50, 0}, {90, 20}}), Plot).empty());
}

// A saved SVG shows what the picture shows: the series stay inside the plot wherever their
// points lie, although Qt's SVG generator writes no clip.
TEST(PlotCut, TheSvgPictureKeepsTheSeriesInsideThePlot) {
    const QSize size(800, 600);
    const QColor red(255, 0, 0);
    struct Case {
        const char* what;
        std::function<void(ChartModel&)> fill;
    };
    const auto fixedAxis = [](ChartModel& model) {
        model.LeftAxis.Automatic = false;
        model.LeftAxis.Minimum = 0;
        model.LeftAxis.Maximum = 10;
    };
    const Case cases[] = {
        {"values beyond the axis",
         [&](ChartModel& m) {
             fixedAxis(m);
             ChartSeries& s = m.AddSeries(ChartSeriesKind::Line);
             // The values -1, 50 and -20 fall outside the fixed 0..10 axis.
             for (double v : {5.0, -1.0, 5.0, 50.0, 5.0, -20.0, 5.0})
                 s.AddPoint(v);
         }},
        {"a zoomed view",
         [&](ChartModel& m) {
             ChartSeries& s = m.AddSeries(ChartSeriesKind::Line);
             for (int i = 0; i < 100; ++i)
                 s.AddPoint(i % 7);
             // Zooming to indices 40 to 45 and values 2 to 4 leaves most of the series outside the
             // view.
             m.Zoom = ChartZoom{40, 45, 2, 4};
         }},
        {"a dense series",
         [&](ChartModel& m) {
             fixedAxis(m);
             ChartSeries& s = m.AddSeries(ChartSeriesKind::Line);
             for (int i = 0; i < 20000; ++i)
                 s.AddPoint(i % 3 == 0 ? -5.0 : i % 3 == 1 ? 50.0 : 5.0);
         }},
        {"bars beyond the axis",
         [&](ChartModel& m) {
             fixedAxis(m);
             ChartSeries& s = m.AddSeries(ChartSeriesKind::Bar);
             for (double v : {5.0, 80.0, 3.0})
                 s.AddPoint(v, QString(), Qt::red);
         }},
        {"a line drawn after the series",
         [&](ChartModel& m) {
             fixedAxis(m);
             m.AddSeries(ChartSeriesKind::Line).AddPoint(5);
             m.Series(0).AddPoint(5);
             m.AfterDraw = [](QPainter& painter, const ChartModel&, const ChartGeometry& g) {
                 painter.setPen(QPen(Qt::red, 1));
                 const double y = g.ValueToPixelY(5);
                 // Both lines run far past the image, one across it and one down it, and are
                 // handed to DrawLinesIn with the plot rectangle.
                 DrawLinesIn(painter, {QLineF(-500, y, 5000, y), QLineF(400, -100, 400, 900)},
                             g.plot);
             };
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        ChartModel model;
        model.PanelColor = Qt::white;
        c.fill(model);
        // Set after fill, so the first series of every case is the red that is counted. The
        // AfterDraw pen uses the same pure red.
        model.Series(0).Color = red;
        // Each case overwrites the same file in the temporary folder.
        const QString path = dir.filePath(QStringLiteral("chart.svg"));
        QString error;
        ASSERT_TRUE(SaveChartSvg(model, path, QFont(), size, &error)) << error.toStdString();

        QSvgGenerator device; // the plot where the export lays it out
        device.setSize(size);
        device.setViewBox(QRect(QPoint(0, 0), size));
        // The view box matches the size, so the plot rectangle from this layout is in the rendered
        // image's pixel coordinates.
        device.setResolution(96);
        const ChartGeometry g =
            ComputeChartGeometry(model, QRectF(QPointF(0, 0), QSizeF(size)), QFont(), &device);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QSvgRenderer renderer(path);
            ASSERT_TRUE(renderer.isValid()) << c.what;
            QPainter painter(&image);
            renderer.render(&painter);
        }
        // The frame's pixels and the renderer's smoothing at most beside the plot.
        const QRect allowed = g.plot.adjusted(-2, -2, 2, 2).toAlignedRect();
        int inside = 0, outside = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                // A pixel counts as the series' red only when red exceeds both green and blue by
                // at least 60. White, grey and black fail this.
                if (p.red() - p.green() < 60 || p.red() - p.blue() < 60)
                    continue; // not the series' red
                (allowed.contains(x, y) ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 0) << c.what;
        // Any red beyond the margin means part of a series was drawn outside the plot in the SVG.
        EXPECT_EQ(outside, 0) << c.what;
    }
}
