/*
 * Tests chart painting by rendering a model into an image with PaintChart and checking pixels at
 * positions taken from ComputeChartGeometry, which lays out the same model in the same rectangle.
 * The tests cover thinned against full drawing of dense series, spikes and NaN gaps, clipping of
 * AfterDraw, axes with unusable limits, histogram bars, automatic and logarithmic ranges, and
 * painting onto a 600 dpi PDF page. Geometry and image share the 800x600 rectangle, so pixel
 * positions from one apply to the other.
 */
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_model.h"
#include "platform/chart/chart_paint.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
// Fills the whole image with white first, so any pixel not in the series colour is background or
// chart furniture. The thin flag sets ChartPaintOptions::thin, the only option changed.
QImage Render(const ChartModel& model, bool thin, QSize size = QSize(800, 600)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartPaintOptions options;
    options.thin = thin;
    PaintChart(painter, model, QRectF(QPointF(0, 0), QSizeF(size)), options);
    return image;
}

// A random walk with occasional gaps, dense enough to be thinned.
ChartModel DenseModel(qint32 points, bool withGaps) {
    ChartModel model;
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = -50;
    model.LeftAxis.Maximum = 50;
    // The fixed seed 7 gives the same walk on every run, so both pictures and the pixel counts are
    // repeatable.
    std::mt19937 random(7);
    std::normal_distribution<double> step(0, 1);
    ChartSeries& series = model.AddSeries(ChartSeriesKind::Line);
    series.Color = Qt::red;
    ChartValues values(points);
    double v = 0;
    for (qint32 i = 0; i < points; ++i) {
        // Clamping to ±45 keeps the walk inside the fixed -50..50 axis, so no part of it is cut at
        // the plot's edge.
        v = std::clamp(v + step(random), -45.0, 45.0);
        // The seventh of every seven blocks of 997 points, counted from block 3, becomes NaN. The
        // first gap is indices 2991 to 3987, and the gaps repeat every 6979 points.
        values[i] = (withGaps && (i / 997) % 7 == 3) ? NAN : static_cast<float>(v);
    }
    series.SetValues(std::move(values));
    return model;
}

struct Comparison {
    int linePixels = 0; // line pixels of the second picture
    // Counts pixels whose colour differs between the pictures, whatever the colours are.
    int differing = 0;
    int unmatched = 0; // line pixels with no line pixel within one pixel in the other picture
};

// The rasteriser puts the pixels of a line through extra points a pixel aside now and then
// (where segments join), so two pictures of the same line compare within one pixel.
Comparison Compare(const QImage& a, const QImage& b, QRgb line) {
    Comparison result;
    // True when the image has the line colour somewhere in the 3x3 block around (x, y). Positions
    // outside the image are skipped.
    auto near = [&](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                    image.pixel(px, py) == line)
                    return true;
            }
        return false;
    };
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Counted at every position, including positions equal in both pictures, so linePixels
            // is the whole of b's line.
            result.linePixels += b.pixel(x, y) == line;
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++result.differing;
            // A differing pixel is unmatched only when it has the line colour in one picture and
            // no line pixel lies within one pixel in the other. A difference between two colours
            // that are not the line colour never counts.
            if ((a.pixel(x, y) == line && !near(b, x, y)) ||
                (b.pixel(x, y) == line && !near(a, x, y)))
                ++result.unmatched;
        }
    return result;
}
} // namespace

// Tolerance: every line pixel of either picture has a line pixel within one pixel in the
// other, and fewer than 2 % of the line's pixels differ at all.
TEST(ChartRender, ThinnedDenseSeriesLooksLikeEveryPointDrawn) {
    struct Case {
        qint32 points;
        bool gaps;
        bool zoomed;
    };
    // The cases run from 3000 points up to a million points with gaps.
    for (const Case& c : {Case{3000, false, false}, Case{200000, false, false},
                          Case{200000, true, false}, Case{1000000, true, true}}) {
        ChartModel model = DenseModel(c.points, c.gaps);
        if (c.zoomed)
            model.Zoom = ChartZoom{c.points * 0.25, c.points * 0.5, -20, 30};
        const QImage thin = Render(model, true);
        const QImage full = Render(model, false);
        // The full picture is passed second, so linePixels counts the line drawn from every point.
        const Comparison result = Compare(thin, full, QColor(Qt::red).rgb());
        SCOPED_TRACE(testing::Message() << c.points << " points, gaps " << c.gaps);
        EXPECT_EQ(result.unmatched, 0);
        // The 2% limit is linePixels / 50. For example, 40000 line pixels allow at most 799
        // differing pixels.
        EXPECT_LT(result.differing, result.linePixels / 50) << result.linePixels;
    }
}

// A million points drawn column by column: a spike of one sample still reaches its value, a
// gap of a few columns stays empty, and the line goes on at both sides of it.
TEST(ChartRender, ADenseLineShowsAOneSampleSpikeAndItsGaps) {
    ChartModel model;
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = -50;
    model.LeftAxis.Maximum = 50;
    ChartSeries& series = model.AddSeries(ChartSeriesKind::Line);
    series.Color = Qt::red;
    ChartValues values(1000000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (i % 2) ? 1.0f : -1.0f;
    // Index 300001 is odd, so it replaces a 1 with 40. Index 400001 replaces a 1 with -35.
    values[300001] = 40;  // one sample up
    values[400001] = -35; // one sample down
    for (size_t i = 600000; i < 620000; ++i)
        values[i] = NAN;
    series.SetValues(std::move(values));
    const QImage image = Render(model, true);
    const ChartGeometry g = ComputeChartGeometry(model, QRectF(0, 0, 800, 600), QFont());
    const QRgb red = QColor(Qt::red).rgb();
    // Both helpers floor the mapped coordinate to the image pixel that contains it.
    auto column = [&](double index) { return static_cast<int>(std::floor(g.x.ToPixel(index))); };
    auto row = [&](double value) { return static_cast<int>(std::floor(g.y.ToPixel(value))); };
    // Returns the topmost and bottommost red row of column x, or (height, -1) when the column has
    // no red.
    auto redRows = [&](int x) {
        std::pair<int, int> rows{image.height(), -1};
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == red)
                rows = {std::min(rows.first, y), std::max(rows.second, y)};
        }
        return rows;
    };
    // The top of the spike's column must reach row(40): one sample in a million still sets the
    // column's maximum.
    EXPECT_EQ(redRows(column(300001)).first, row(40));
    EXPECT_EQ(redRows(column(400001)).second, row(-35));
    EXPECT_EQ(redRows(column(200000)), std::make_pair(row(1), row(-1)));
    // Only columns strictly inside the NaN run must be empty. The columns at its ends also hold
    // valid samples.
    for (int x = column(600000) + 1; x < column(619999); ++x)
        EXPECT_EQ(redRows(x).second, -1) << "column " << x;
    // One column beyond each end of the gap shows the full band again, so the line goes on at both
    // sides.
    EXPECT_EQ(redRows(column(600000) - 1), std::make_pair(row(1), row(-1)));
    EXPECT_EQ(redRows(column(620000) + 1), std::make_pair(row(1), row(-1)));
}

TEST(ChartRender, GapsBreakTheLine) {
    ChartModel model;
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = 0;
    model.LeftAxis.Maximum = 10;
    ChartSeries& s = model.AddSeries(ChartSeriesKind::Line);
    s.Color = Qt::blue;
    // Indices 4 and 5 are gaps. Points 0 to 3 and 6 to 9 all have the value 5.
    for (int i = 0; i < 10; ++i) {
        if (i == 4 || i == 5)
            s.AddGap();
        else
            s.AddPoint(5);
    }
    const QImage image = Render(model, true);
    QPainter measure;
    const ChartGeometry g = ComputeChartGeometry(model, QRectF(0, 0, 800, 600), QFont());
    const int y = static_cast<int>(std::floor(g.y.ToPixel(5)));
    // Looks for blue within one row of the value 5's pixel row, in the column of the given x
    // value.
    auto blueNear = [&](double xValue) {
        const int x = static_cast<int>(std::floor(g.x.ToPixel(xValue)));
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixel(x, y + dy) == QColor(Qt::blue).rgb())
                return true;
        return false;
    };
    // 1.5 lies on the segment joining points 1 and 2, and 7.5 on the one joining 7 and 8. The
    // segment at 4.5 would need the points at 4 and 5, which are gaps.
    EXPECT_TRUE(blueNear(1.5));
    EXPECT_FALSE(blueNear(4.5)); // between the two gaps
    EXPECT_TRUE(blueNear(7.5));
}

TEST(ChartRender, AfterDrawIsClippedToThePlot) {
    ChartModel model;
    // The grey panel differs from the pure green checked below.
    model.PanelColor = QColor(0x80, 0x80, 0x80);
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = 0;
    model.LeftAxis.Maximum = 1;
    ChartSeries& s = model.AddSeries(ChartSeriesKind::Line);
    s.AddPoint(0.5);
    s.AddPoint(0.5);
    ChartGeometry seen;
    // AfterDraw gets the painter together with the geometry. The copy kept in seen lets the checks
    // below use the same plot and y mapping.
    model.AfterDraw = [&](QPainter& painter, const ChartModel&, const ChartGeometry& g) {
        seen = g;
        painter.setPen(QPen(Qt::green, 0));
        // Far beyond the plot both ways, as a threshold above the axis maximum would be.
        painter.drawLine(QPointF(-1000, g.y.ToPixel(0.5)), QPointF(5000, g.y.ToPixel(0.5)));
        painter.fillRect(QRectF(-100, -100, 2000, 2000), QColor(0, 255, 0, 0)); // no-op fill
        // A second line at image row 3, running far past both image edges. Any part of it drawn
        // outside the plot fails the check below.
        painter.drawLine(QPointF(-1000, 3), QPointF(5000, 3));
    };
    const QImage image = Render(model, true);
    const QRgb green = QColor(Qt::green).rgb();
    const QRect plot = seen.plot.toAlignedRect();
    // Every green pixel anywhere in the image must lie inside the plot rectangle rounded out to
    // whole pixels.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == green)
                ASSERT_TRUE(plot.contains(x, y)) << x << "," << y;
    // The line at 0.5 must still show at the plot's centre column, so the clipping kept the part
    // inside.
    EXPECT_EQ(image.pixel(plot.center().x(), static_cast<int>(seen.y.ToPixel(0.5))), green);
}

TEST(ChartRender, DegenerateAxesStillDrawTheSeries) {
    struct Case {
        const char* name;
        double min, max;
        bool log;
        double value;
    };
    // Each case's manual limits give no usable span: equal, reversed, both zero, a log axis
    // starting at or below zero, or not finite. Each is paired with a constant series.
    for (const Case& c :
         {Case{"max equals min", 2, 2, false, 2}, Case{"max below min", 5, 1, false, 3},
          Case{"all zero", 0, 0, false, 0}, Case{"log from 0", 0, 10, true, 1},
          Case{"log all negative", -5, -1, true, -2},
          Case{"log value at zero", 0.0001, 10, true, 0},
          Case{"not finite", std::nan(""), INFINITY, false, 1}}) {
        SCOPED_TRACE(c.name);
        ChartModel model;
        model.LeftAxis.Automatic = false;
        model.LeftAxis.Minimum = c.min;
        model.LeftAxis.Maximum = c.max;
        model.LeftAxis.Logarithmic = c.log;
        ChartSeries& s = model.AddSeries(ChartSeriesKind::Line);
        s.Color = Qt::magenta;
        for (int i = 0; i < 50; ++i)
            s.AddPoint(c.value);
        const ChartGeometry g = ComputeChartGeometry(model, QRectF(0, 0, 800, 600), QFont());
        // Whatever the limits, the computed range must come out with max above min.
        EXPECT_GT(g.y.Range().max, g.y.Range().min);
        const QImage image = Render(model, true);
        // Counts magenta over the whole image; the series is the only magenta drawn.
        int magenta = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                magenta += image.pixel(x, y) == QColor(Qt::magenta).rgb();
        EXPECT_GT(magenta, 100); // a line across the plot, inside or on its edge
    }
}

TEST(ChartRender, BarsAndLabelsOfAHistogram) {
    ChartModel model;
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = 0;
    model.LeftAxis.Maximum = 100;
    model.BottomAxis.LabelAngle = 90;
    ChartSeries& s = model.AddSeries(ChartSeriesKind::Bar);
    s.AddPoint(50, QStringLiteral("0.0-1.0"), Qt::darkCyan);
    s.AddPoint(25, QStringLiteral("1.0-2.0"), Qt::darkCyan);
    // The third bar has the value 0, so it should have no filled height.
    s.AddPoint(0, QStringLiteral("> 2.0"), Qt::darkCyan);
    const QImage image = Render(model, true);
    const ChartGeometry g = ComputeChartGeometry(model, QRectF(0, 0, 800, 600), QFont());
    ASSERT_EQ(g.xTicks.size(), 3u);
    const QRgb cyan = QColor(Qt::darkCyan).rgb();
    // Bar i is centred at x = i. The 50 bar is filled at 25, the 25 bar at 10 but not at 40, and
    // the zero bar not at 10.
    EXPECT_EQ(image.pixel(g.x.ToPixel(0), g.y.ToPixel(25)), cyan);
    EXPECT_EQ(image.pixel(g.x.ToPixel(1), g.y.ToPixel(10)), cyan);
    EXPECT_NE(image.pixel(g.x.ToPixel(1), g.y.ToPixel(40)), cyan);
    EXPECT_NE(image.pixel(g.x.ToPixel(2), g.y.ToPixel(10)), cyan);
}

TEST(ChartRender, AutomaticRangeFollowsTheShownValues) {
    ChartModel model;
    ChartSeries& shown = model.AddSeries(ChartSeriesKind::Line);
    shown.AddPoint(2);
    shown.AddGap();
    shown.AddPoint(-1);
    shown.AddPoint(5);
    ChartSeries& hidden = model.AddSeries(ChartSeriesKind::Line);
    hidden.AddPoint(1000);
    // The inactive series' 1000 must not widen the range.
    hidden.Active = false;
    AxisRange r = ChartYRange(model);
    // The range is exactly the shown extremes, -1 and 5, with the gap ignored and no padding
    // added.
    EXPECT_DOUBLE_EQ(r.min, -1);
    EXPECT_DOUBLE_EQ(r.max, 5);
    // Logarithmic: values at or below 0 take no part, and the axis spans whole decades.
    model.LeftAxis.Logarithmic = true;
    r = ChartYRange(model);
    // With -1 left out, 2 and 5 lie in the decade from 1 to 10.
    EXPECT_DOUBLE_EQ(r.min, 1);
    EXPECT_DOUBLE_EQ(r.max, 10);
    model.Zoom = ChartZoom{0, 1, 3, 4};
    // A zoom overrides both ranges: y starts at 3 and x ends at 1.
    EXPECT_DOUBLE_EQ(ChartYRange(model).min, 3);
    EXPECT_DOUBLE_EQ(ChartXRange(model).max, 1);
}

TEST(ChartRender, ALogarithmicAxisKeepsARangeOfItsOwn) {
    // The time graph's field from 0.2 to 97 uT on its logarithmic axis, which is set from
    // 0.0001 to a tenth above the data.
    ChartModel model;
    ChartSeries& field = model.AddSeries(ChartSeriesKind::Line);
    for (double v : {0.2, 3.0, 97.0})
        field.AddPoint(v);
    field.AddGap();
    model.LeftAxis.Logarithmic = true;
    struct Case {
        bool automatic;
        double minimum;
        double maximum;
        AxisRange shown;
    };
    // Automatic mode widens 0.2 to 97 to the decades 0.1 and 100. Manual limits come back
    // unchanged, even a minimum of 0.5 above the lowest value, 0.2.
    const Case cases[] = {
        {true, 0, 0, {0.1, 100}}, // automatic: the decades of the data
        {false, 0.0001, 106.7, {0.0001, 106.7}},
        {false, 0.15, 106.7, {0.15, 106.7}},
        {false, 0.5, 106.7, {0.5, 106.7}},
    };
    for (const Case& c : cases) {
        model.LeftAxis.Automatic = c.automatic;
        model.LeftAxis.Minimum = c.minimum;
        model.LeftAxis.Maximum = c.maximum;
        const AxisRange r = ChartYRange(model);
        EXPECT_NEAR(r.min, c.shown.min, 1e-12) << c.minimum;
        EXPECT_NEAR(r.max, c.shown.max, 1e-12) << c.minimum;
    }
    // The axis starts at its minimum: the plot's bottom edge and the first label.
    model.LeftAxis.Automatic = false;
    model.LeftAxis.Minimum = 0.0001;
    const ChartGeometry g = ComputeChartGeometry(model, QRectF(0, 0, 800, 600), QFont());
    // The minimum maps to the plot's bottom edge to within 1e-9.
    EXPECT_NEAR(g.y.ToPixel(0.0001), g.plot.bottom(), 1e-9);
    ASSERT_FALSE(g.yTicks.empty());
    // The first tick is the minimum itself, not a rounded decade.
    EXPECT_DOUBLE_EQ(g.yTicks.front(), 0.0001);
    // Nothing above zero: the axis's own range.
    ChartModel empty;
    empty.AddSeries(ChartSeriesKind::Line).AddGap();
    // The gap-only series has no positive value, so the range falls back on the copied manual
    // axis.
    empty.LeftAxis = model.LeftAxis;
    EXPECT_DOUBLE_EQ(ChartYRange(empty).min, 0.0001);
}

TEST(ChartRender, APrinterPageTakesTheChartInTheGivenRectangle) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    ChartModel model;
    ChartSeries& s = model.AddSeries(ChartSeriesKind::Line);
    for (int i = 0; i < 5000; ++i)
        s.AddPoint(std::sin(i * 0.01));
    model.LegendVisible = true;
    {
        // The writer and painter live in this block, so the PDF is finished and closed before it
        // is read back.
        QPdfWriter writer(path);
        // At 600 dpi a device unit is far smaller than a screen pixel. Passing &writer below lets
        // the layout measure text in these units.
        writer.setResolution(600);
        QPainter painter(&writer);
        const QRect page = painter.viewport();
        // The band leaves 100 units of margin on each side and takes 74% of the remaining height.
        const QRectF band(100, 100, page.width() - 200, (page.height() - 200) * 0.74);
        PaintChart(painter, model, band);
        // The layout measures in the printer's resolution: the plot lies inside the band.
        const ChartGeometry g = ComputeChartGeometry(model, band, painter.font(), &writer);
        EXPECT_TRUE(band.contains(g.plot));
        EXPECT_GT(g.plot.width(), band.width() * 0.7);
        EXPECT_TRUE(band.contains(g.legend));
    }
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with the %PDF- header.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}
