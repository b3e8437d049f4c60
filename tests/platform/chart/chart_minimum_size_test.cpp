/*
 * Checks that ChartMinimumSize returns a size at which ComputeChartGeometry still lays out one x
 * tick per bar and a plot at least six text lines high. It does this for bar series of 3, 11 and
 * 20 classes, each with short and with long upright labels, and with titles on the chart and both
 * axes.
 */
#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_model.h"

#include <QFont>

#include <gtest/gtest.h>

// At its minimum size a histogram labels every class and keeps a plot several lines high,
// however long its class labels are.
TEST(ChartMinimumSize, EveryBarLabelledAndThePlotKept) {
    for (const int classes : {3, 11, 20}) {
        for (const QString& label : {QStringLiteral("<1"), QStringLiteral("1234.5-1240.5")}) {
            ChartModel model;
            model.BottomAxis.LabelAngle = 90;
            model.BottomAxis.Title = QStringLiteral("(uT)");
            model.LeftAxis.Title = QStringLiteral("Samples (%)");
            model.TitleVisible = true;
            model.TitleLines = QStringList{QStringLiteral("Distribution")};
            ChartSeries& s = model.AddSeries(ChartSeriesKind::Bar);
            for (int i = 0; i < classes; ++i)
                s.AddPoint(i % 4 * 10, label);
            const QFont font;
            const QSizeF minimum = ChartMinimumSize(model, font);
            const ChartGeometry g =
                ComputeChartGeometry(model, QRectF(QPointF(0, 0), minimum), font);
            const std::string what = std::to_string(classes) + " " + label.toStdString();
            EXPECT_EQ(g.xTicks.size(), static_cast<size_t>(classes)) << what;
            // The minus one leaves one unit of slack below six line heights.
            EXPECT_GE(g.plot.height(), 6 * g.lineHeight - 1) << what;
        }
    }
}
