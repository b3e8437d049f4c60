/*
 * Turns the real-time picture and its texts into lines, points and strings for a widget to paint,
 * keeping nothing between calls. Drawing coordinates pass through ConvX and ConvY into picture
 * pixels. PreparaScene builds the fixed axes for a geometry, and AggiornaScene builds one
 * reading's vector, shortening it in proportion when it would leave the picture. The range
 * functions pick each meter's low or high scale, and the caption functions format values with that
 * range's decimals and the locale's decimal point.
 */
#include "views/realtime/realtime_drawing.h"

#include "text/format_pattern.h"
#include "views/graphs/time_label.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// A y length b on the oblique axis moves b·Cos60 to the right and b·Sin60 up.
const double Cos60 = std::cos(M_PI / 3.0);
const double Sin60 = std::sin(M_PI / 3.0);
const double Sqrt3 = std::sqrt(3.0);

// Every '.' is replaced, so the texts passed here hold a dot only as their decimal separator.
QString withDecimalPoint(QString text, const QLocale& locale) {
    text.replace(u'.', locale.decimalPoint());
    return text;
}

// A value of 1.234 gives "1.23" on the low range and "1.2" on the high.
QString componentText(double value, MeterRange range, const QLocale& locale) {
    return PatternFixed(value, range == MeterRange::Low ? 2 : 1, locale);
}
} // namespace

DrawGeometry GeometryOf(const RealTimeSetState& set) {
    return {set.DrawWidth, set.DrawHeight, set.AxisLength, set.VectorLength};
}

// With DrawHeight 260, drawing (0, 0) is pixel (10, 250) and drawing (0, 230) is pixel (10, 20).
double ConvX(double x) {
    return x + 10.0;
}

double ConvY(const DrawGeometry& g, double y) {
    return (g.DrawHeight - 10.0) - y;
}

QPointF ConvPoint(const DrawGeometry& g, double x, double y) {
    return QPointF(ConvX(x), ConvY(g, y));
}

AxesScene PreparaScene(const DrawGeometry& g) {
    AxesScene s;
    const double L = g.AxisLength;
    auto line = [&](double x1, double y1, double x2, double y2) {
        return QLineF(ConvPoint(g, x1, y1), ConvPoint(g, x2, y2));
    };
    // With L 230, the oblique axis ends at drawing (115, 199.2), which is pixel (125, 50.8) when
    // DrawHeight is 260.
    s.Axes = {line(0, 0, L, 0), line(0, 0, 0, L), line(0, 0, L * Cos60, L * Sin60)};
    s.Heads = {line(L, 5, L, -5), line(L + 5, 0, L, 5), line(L + 5, 0, L, -5),
               line(5, L, -5, L), line(0, L + 5, 5, L), line(0, L + 5, -5, L)};
    // The oblique head: the same strokes turned along the axis.
    const double ex = L * Cos60, ey = L * Sin60;
    // n is the axis's normal of length 5 and p the point 5 beyond its end, matching the crossbar
    // and tip of the x and z heads.
    const double nx = -Sin60 * 5, ny = Cos60 * 5;
    const double px = ex + Cos60 * 5, py = ey + Sin60 * 5;
    s.Heads.push_back(line(ex + nx, ey + ny, ex - nx, ey - ny));
    s.Heads.push_back(line(px, py, ex + nx, ey + ny));
    s.Heads.push_back(line(px, py, ex - nx, ey - ny));
    // Ticks step by VectorLength / 5 rather than by the axis length, so the fifth tick is where a
    // component of 200 / scaleFactor µT ends.
    for (int k = 1; k <= 5; ++k) {
        const double d = g.VectorLength * k / 5.0;
        s.Ticks.push_back(line(d, 2, d, -2));
        s.Ticks.push_back(line(d * Cos60 - 2, d * Sin60, d * Cos60 + 2, d * Sin60));
        s.Ticks.push_back(line(-2, d, 2, d));
    }
    s.ZLabel = QPointF(5, 3);
    s.XLabel = QPointF(g.DrawWidth - 13, g.DrawHeight - 23);
    s.YLabel = QPointF(ConvX(L * Cos60) - 10, ConvY(g, L * Sin60) - 10);
    return s;
}

QPoint CaptionPlace(QPointF at, QSize caption, QSize picture) {
    const QPoint wanted = at.toPoint();
    // At (240, 10) with an 80 by 14 caption in a 250 by 270 picture, x becomes 170 and y stays 10.
    const int x = std::max(0, std::min(wanted.x(), picture.width() - caption.width()));
    const int y = std::max(0, std::min(wanted.y(), picture.height() - caption.height()));
    return QPoint(x, y);
}

VectorScene AggiornaScene(const DrawGeometry& g, double scaleFactor, double x, double y, double z) {
    VectorScene s;
    // x = 100 µT with scaleFactor 1 and VectorLength 230 gives pa = 115.
    double pa = x * scaleFactor / 200.0 * g.VectorLength;
    double pb = y * scaleFactor / 200.0 * g.VectorLength;
    double pc = z * scaleFactor / 200.0 * g.VectorLength;

    // Every point drawn is linear in the three lengths: one common factor keeps them all
    // inside the picture (x from -10 to DrawWidth - 10, y from -20 to DrawHeight - 10).
    const double xMin = -10, xMax = g.DrawWidth - 10.0;
    const double yMin = -20, yMax = g.DrawHeight - 10.0;
    double k = 1.0;
    // A crossed bound lowers k to the ratio that puts that coordinate on the bound. Because 0 lies
    // inside both ranges, scaling by the smallest ratio brings every point in. The max and min
    // with 0 keep k from going negative.
    auto fit = [&](double value, double lo, double hi) {
        if (value > hi && value > 0)
            k = std::min(k, std::max(hi, 0.0) / value);
        else if (value < lo && value < 0)
            k = std::min(k, std::min(lo, 0.0) / value);
    };
    // Together with the origin, these are every point drawn: tip (tx, ty), floor (tx, fy), x foot
    // (pa, 0) and y foot (pb·Cos60, fy).
    const double tx = pa + pb * Cos60, ty = pc + pb * Sin60, fy = pb * Sin60;
    for (double v : {tx, pa, pb * Cos60})
        fit(v, xMin, xMax);
    for (double v : {ty, fy})
        fit(v, yMin, yMax);
    // A NaN reading fails every comparison and leaves k at 1. With DrawWidth 250 and pa 345, k =
    // 240 / 345 ≈ 0.70 and the scene is marked Limited.
    if (k < 1.0 && std::isfinite(k)) {
        pa *= k;
        pb *= k;
        pc *= k;
        s.Limited = true;
    }
    s.Pa = pa;
    s.Pb = pb;
    s.Pc = pc;
    const QPointF tip = ConvPoint(g, pa + pb * Cos60, pc + pb * Sin60);
    const QPointF floor = ConvPoint(g, pa + pb * Cos60, pb * Sin60);
    s.Vector = QLineF(ConvPoint(g, 0, 0), tip);
    s.XProiez = QLineF(ConvPoint(g, pa, 0), floor);
    s.YProiez = QLineF(ConvPoint(g, pb * Cos60, pb * Sin60), floor);
    s.ZProiez = QLineF(tip, floor);
    s.Tip = tip;
    s.CaptionAt = QPointF(ConvX(pa + pb * Cos60 + 5), ConvY(g, pc + pb * Sin60));
    return s;
}

MeterRange ComponentRange(double value, double lowFullScale) {
    // A value equal to the low full scale already counts as high.
    return value < lowFullScale ? MeterRange::Low : MeterRange::High;
}

MeterRange ResultantRange(double value, double lowFullScale) {
    return value < lowFullScale * Sqrt3 ? MeterRange::Low : MeterRange::High;
}

float ComponentFullScale(MeterRange range, double lowFullScale, double highFullScale) {
    return static_cast<float>(range == MeterRange::Low ? lowFullScale : highFullScale);
}

float ResultantFullScale(MeterRange range, double lowFullScale, double highFullScale) {
    const double full = range == MeterRange::Low ? lowFullScale : highFullScale;
    // Rounded in double before narrowing: a low full scale of 2 gives 346.41… × 100, which rounds
    // to 346 and then becomes 3.46.
    return static_cast<float>(std::nearbyint(full * Sqrt3 * 100.0) / 100.0);
}

double MeterFraction(double value, double fullScale) {
    // A zero, negative or NaN full scale, or a non-finite value, leaves the marker at 0. A
    // negative value also stops at 0, and 1.5 of 2 gives 0.75.
    if (!(fullScale > 0) || !std::isfinite(value))
        return 0;
    return std::clamp(value / fullScale, 0.0, 1.0);
}

QString PatternFixed(double value, int decimals, const QLocale& locale) {
    // Non-finite values skip the pattern and keep QString::number's text, without the decimal
    // point swap.
    if (!std::isfinite(value))
        return QString::number(value);
    // decimals 2 builds "0.00"; decimals of 0 or less leave "0", which gives a whole number.
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += u'.' + QString(decimals, u'0');
    return withDecimalPoint(FormatPatternAscii(value, pattern, u'.'), locale);
}

QString ComponentCaption(char axis, double value, MeterRange range, const QLocale& locale) {
    return QStringLiteral("B") + QChar::fromLatin1(axis) + QStringLiteral(" = ") +
           componentText(value, range, locale) + QStringLiteral(" µT");
}

QString ResultantCaption(double value, const QLocale& locale) {
    return QStringLiteral("RSS  = ") + PatternFixed(value, 2, locale) + QStringLiteral(" µT");
}

QString NoReadingCaption(int meter) {
    static const char* const names[4] = {"Bx = -", "By = -", "Bz = -", "RSS  = -"};
    // The index is clamped, so -1 takes the Bx name and 7 takes the resultant's.
    return QString::fromLatin1(names[std::clamp(meter, 0, 3)]);
}

QString TipCaption(double x, double y, double z, const std::array<MeterRange, 4>& ranges,
                   const QLocale& locale) {
    return QStringLiteral("B (") + componentText(x, ranges[0], locale) + QStringLiteral(" : ") +
           componentText(y, ranges[1], locale) + QStringLiteral(" : ") +
           componentText(z, ranges[2], locale) + u')';
}

QString FullScaleLabel(float fullScale, const QLocale& locale) {
    char buf[32];
    // With no format given, to_chars writes the shortest text that reads back as the same float,
    // so 3.46f prints as "3.46".
    const auto result = std::to_chars(buf, buf + sizeof buf, fullScale);
    const QString text = QString::fromLatin1(buf, result.ptr - buf).trimmed();
    return withDecimalPoint(text, locale) + QStringLiteral(" µT");
}

TrendAxis TrendValueAxis(bool logarithmic, float rtMax, float rtMin) {
    TrendAxis axis;
    const double max = rtMax, min = rtMin;
    if (logarithmic) {
        axis.Minimum = 0.0001;
        // rtMax 30 gives 40. A maximum at or below 0 gives 0.0002, so the axis keeps a span above
        // its minimum.
        axis.Maximum = max + max / 3 > axis.Minimum ? max + max / 3 : axis.Minimum + 0.0001;
        axis.Increment = 0;
    } else {
        axis.Minimum = 0;
        // rtMax 30 with rtMin 0 gives a maximum of 33 and a label step of 1. A top that is not
        // positive becomes 0.0001, which keeps the maximum above 0.
        const double top = max + (max - min) / 10;
        axis.Maximum = top > 0 ? top : 0.0001;
        axis.Increment = std::fabs(max - min) / 30;
    }
    return axis;
}

QString TrendTimeLabel(const QDateTime& start, qint32 step, const QString& unit, qint32 n) {
    return SampleTimeLabel(start, step, unit, 1, n - 1);
}
