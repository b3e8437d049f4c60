/*
 * Builds the chart models for the graph views: SetupChart gives a chart its series, axes and
 * colours for one kind of graph, and FillChart then loads the current data set or histogram into
 * those series. SetupChart must run first, because FillChart leaves the chart empty when it finds
 * too few series. The time graphs draw a threshold line after each chart draw through
 * DrawThresholdLine. GraphSetup and DrawGraph run these steps with the program's options and data
 * inside Trapped, and DrawGraph reports fill progress on the status line.
 */
#include "views/graphs/graph_builders.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/options.h"
#include "core/program_events.h"
#include "data/dataset.h"
#include "platform/bgr_color.h"
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_model.h"
#include "platform/chart/plot_cut.h"
#include "stats/histogram.h"
#include "views/graphs/time_label.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// Lower bound of a logarithmic value axis, which cannot start at zero.
constexpr double LogAxisMinimum = 0.0001;

// The graphs whose points are samples over time; only these report progress and get sample time
// labels.
bool TimeKind(GraphKind kind) {
    return kind == GraphKind::TimeEvolution || kind == GraphKind::Rf;
}

void ShowTitle(ChartModel& chart, const QString& text) {
    chart.TitleLines.clear();
    chart.TitleLines.append(text);
    chart.TitleVisible = true;
}

// Options() is read at each draw rather than at setup, so a changed threshold or colour shows on
// the next repaint without setting the chart up again.
void InstallThreshold(ChartModel& chart) {
    chart.AfterDraw = [](QPainter& painter, const ChartModel& model, const ChartGeometry& g) {
        DrawThresholdLine(painter, model, g, Options().Threshold, Options().ThresholdColor);
    };
}

// Past the end of the array the sample is NaN, which leaves a gap at that point instead of reading
// out of range.
float SampleValue(const QVector<float>& values, qint32 i) {
    return i < values.size() ? values[i] : std::numeric_limits<float>::quiet_NaN();
}
} // namespace

void SetupChart(ChartModel& chart, GraphKind kind, const OptionsRecord& options,
                const GraphSwitches& switches) {
    // Other kinds leave the chart untouched.
    if (kind != GraphKind::TimeEvolution && kind != GraphKind::Statistics && kind != GraphKind::Rf)
        return;
    chart.RemoveAllSeries();
    chart.LegendVisible = false;
    if (kind == GraphKind::Statistics) {
        chart.LeftAxis.Automatic = false;
        chart.LeftAxis.Minimum = 0;
        chart.LeftAxis.Maximum = 100;
        chart.LeftAxis.Title = ResString(3043);
        chart.BottomAxis.Title = QStringLiteral("(µT)");
        chart.BottomAxis.LabelAngle = 90;
        chart.PanelColor = BgrColor(options.GraphColor6);
        chart.ZoomEnabled = false;
        chart.AddSeries(ChartSeriesKind::Bar);
        chart.AfterDraw = nullptr;
        return;
    }
    chart.BottomAxis.DateTimeFormat = QStringLiteral("c");
    chart.LeftAxis.Title = ResString(3033);
    chart.PanelColor = BgrColor(options.GraphColor5);
    chart.ZoomEnabled = true;
    InstallThreshold(chart);
    if (kind == GraphKind::Rf) {
        chart.LeftAxis.ValueFormat = QStringLiteral("#0.0#");
        ChartSeries& rf = chart.AddSeries(ChartSeriesKind::Line);
        rf.Title = ResString(54);
        rf.Color = BgrColor(options.SeriesColor[0]);
        return;
    }
    chart.LeftAxis.ValueFormat = QStringLiteral("#0.00#");
    chart.LeftAxis.LogarithmicBase = 10;
    chart.LeftAxis.Logarithmic = switches.logarithmic;
    // FillChart fills these four series from DataX, DataY, DataZ and DataRes, in that order.
    const int titles[4] = {3038, 3039, 3040, 3041};
    for (int k = 0; k < 4; ++k) {
        ChartSeries& series = chart.AddSeries(ChartSeriesKind::Line);
        series.Title = ResString(titles[k]);
        series.Color = BgrColor(options.SeriesColor[k]);
        series.Active = !switches.hidden[k];
    }
}

void FillChart(ChartModel& chart, GraphKind kind, const DataSet& data, const OptionsRecord& options,
               const HistogramClasses& classes, const GraphSwitches& switches,
               const GraphProgress& progress) {
    if (kind == GraphKind::Statistics) {
        ShowTitle(chart, ResString(3037));
        if (chart.SeriesCount() < 1)
            return;
        ChartSeries& bars = chart.Series(0);
        const QColor color = BgrColor(options.GraphColor4);
        // Histogram classes are 1-based, and the count is capped at MaxHistogramClasses so that
        // ClassCount and ClassLabel are not read past it.
        const int count = std::min<int>(classes.ClassNumber, MaxHistogramClasses);
        for (int k = 1; k <= count; ++k)
            bars.AddPoint(classes.ClassCount[k], classes.ClassLabel[k], color);
        return;
    }
    if (!TimeKind(kind))
        return;
    ShowTitle(chart, ResString(3034));
    const int seriesNeeded = kind == GraphKind::Rf ? 1 : 4;
    // A chart not set up for this kind has too few series and is left empty.
    if (chart.SeriesCount() < seriesNeeded)
        return;

    const qint32 n = std::max<qint32>(data.NumSamples, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Every slot starts as NaN, so any sample skipped below shows as a gap.
    std::vector<ChartValues> values(seriesNeeded, ChartValues(n, nan));
    // Samples are 1-based in the data arrays and are stored 0-based in the series.
    for (qint32 i = 1; i <= n; ++i) {
        // Progress goes out every 100 samples and is computed in 64 bits so that i * 100 cannot
        // overflow: with n = 1000 and i = 300 it reports 30.
        if (i % 100 == 0 && progress)
            progress(static_cast<int>(static_cast<qint64>(i) * 100 / n));
        if (kind == GraphKind::Rf) {
            values[0][i - 1] = SampleValue(data.DataRf, i);
            continue;
        }
        const double res = i < data.DataRes.size() ? data.DataRes[i] : -1;
        // The negated test also treats a NaN resultant as missing.
        if (!(res > 0))
            continue; // not available: a gap in all four
        values[0][i - 1] = SampleValue(data.DataX, i);
        values[1][i - 1] = SampleValue(data.DataY, i);
        values[2][i - 1] = SampleValue(data.DataZ, i);
        values[3][i - 1] = static_cast<float>(res);
    }
    for (int s = 0; s < seriesNeeded; ++s)
        chart.Series(s).SetValues(std::move(values[s]));
    // The timing fields are captured by value, so the labels do not depend on data after this
    // call.
    chart.PointLabel = [start = data.StartDate, step = data.SampleStep, unit = data.SampleStepUnit,
                        multiplier = data.IntervalMultiplier](qint32 index) {
        return SampleTimeLabel(start, step, unit, multiplier, index);
    };

    ChartAxis& axis = chart.LeftAxis;
    axis.Automatic = false;
    if (kind == GraphKind::Rf) {
        // The top gets ten percent headroom and the step is a thirtieth of the range: CsvRfMin 20
        // and CsvRfMax 50 give a range of 30, a top of 53 and a step of 1.
        const double range = double(data.CsvRfMax) - double(data.CsvRfMin);
        axis.Maximum = data.CsvRfMax + range / 10;
        axis.Minimum = 0;
        axis.Increment = range / 30;
    } else {
        const double range = double(data.ResMax) - double(data.ResMin);
        axis.Maximum = data.ResMax + range / 10;
        if (switches.logarithmic) {
            // A logarithmic axis starts just above zero.
            axis.Minimum = LogAxisMinimum;
            axis.Increment = 0;
        } else {
            axis.Minimum = 0;
            axis.Increment = range / 30;
        }
    }
    chart.LegendVisible = false;
}

void DrawThresholdLine(QPainter& painter, const ChartModel& chart, const ChartGeometry& geometry,
                       float threshold, quint32 color) {
    // Nothing is drawn when there are no points to span or when the threshold is NaN or infinite.
    if (chart.SeriesCount() < 1 || chart.Series(0).Count() == 0 || !std::isfinite(threshold))
        return;
    // A value at or below zero has no place on a logarithmic axis.
    if (geometry.y.Logarithmic() && threshold <= 0)
        return;
    const double y = geometry.ValueToPixelY(threshold);
    const double x0 = geometry.ValueToPixelX(0);
    // The line runs from x = 0 to the first series' largest x value.
    const double x1 = geometry.ValueToPixelX(chart.Series(0).MaxX());
    QPen pen(BgrColor(color), 1, Qt::SolidLine);
    // A cosmetic pen stays one pixel wide whatever the painter's transform.
    pen.setCosmetic(true);
    painter.save();
    painter.setClipRect(geometry.plot, Qt::IntersectClip);
    painter.setPen(pen);
    DrawLinesIn(painter, {QLineF(x0, y, x1, y)}, geometry.plot);
    painter.restore();
}

void GraphSetup(ChartModel& chart, GraphKind kind, const GraphSwitches& switches) {
    Trapped("GraphSetup", [&] { SetupChart(chart, kind, Options(), switches); });
}

void DrawGraph(ChartModel& chart, GraphKind kind, const GraphSwitches& switches) {
    Trapped("DrawGraph", [&] {
        const GraphProgress progress = [](int percent) {
            emit Events().StatusText(ResString(3035) + QString::number(percent) +
                                     QStringLiteral("%"));
        };
        FillChart(chart, kind, CurrentData(), Options(), Histogram(), switches, progress);
        // Only the time graphs report progress, so only they clear the status text afterwards.
        if (TimeKind(kind))
            emit Events().StatusText(QString());
    });
}
