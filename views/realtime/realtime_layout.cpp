/*
 * Places every child of the real-time window from its size and a few measured widths and heights.
 * The trend chart and its options take the top 30 percent, the drawing and its column of scale
 * buttons sit below on the left, and the measures frame fills the rest with its button row
 * beneath. RealTimeMinimumSize reruns that placement at growing sizes until its checks pass.
 */
#include "views/realtime/realtime_layout.h"

#include <algorithm>

RealTimeLayout ComputeRealTimeLayout(const RealTimeLayoutInput& in) {
    RealTimeLayout out;
    const int W = in.Width, H = in.Height;
    // Above 440 pixels the measures frame keeps its own width; a narrower window gives the drawing
    // and buttons 240.
    const int block = W > 440 ? W - in.MeasuresWidth : 240;

    const int chartTop = 1;
    const int chartHeight = std::max(1, static_cast<int>(H * 0.3) - 1);
    out.Chart = QRect(0, chartTop, std::max(1, W - in.ControlWidth - 20), chartHeight);
    out.Control = QRect(out.Chart.right() + 1 + 10, chartTop, in.ControlWidth, chartHeight);

    int drawWidth = block - in.ButtonWidth - 2;
    int drawHeight = drawWidth + 10;
    const int room = H - (chartTop + chartHeight + 10);
    // With H 600, W 800, MeasuresWidth 300 and ButtonWidth 40, the chart is 179 high and the
    // drawing would be 458 by 468. Only 410 is left below the chart, so the drawing becomes 400 by
    // 410.
    if (room < drawHeight) {
        drawHeight = room;
        drawWidth = drawHeight - 10;
    }
    // The floor holds even when the window is shorter, so the drawing can then reach past its
    // bottom.
    drawHeight = std::max(drawHeight, MinimumDrawHeight);
    drawWidth = std::max(drawWidth, MinimumDrawHeight - 10);
    out.DrawWidth = drawWidth;
    out.DrawHeight = drawHeight;
    out.AxisLength = drawHeight - 30;

    const int top = chartHeight + 2;
    out.Drawing = QRect(0, top, drawWidth, drawHeight + 10);
    const int column = drawWidth + 2;
    for (int i = 0; i < 9; ++i)
        out.ScaleButtons[static_cast<size_t>(i)] =
            QRect(column, top + 2 + i * in.ButtonHeight, in.ButtonWidth, in.ButtonHeight);
    out.ScaleCaption = QRect(column, top + 2 + 9 * in.ButtonHeight + 2, in.ButtonWidth, 16);
    out.ScaleFrame =
        QRect(column - 1, top + 1, in.ButtonWidth + 2, out.ScaleCaption.bottom() - top + 2);

    const int left = column + in.ButtonWidth + 4;
    const int measuresHeight = std::max(40, H - top - in.ButtonHeight - 10);
    out.Measures = QRect(left, top, std::max(40, W - left - 2), measuresHeight);
    const int below = out.Measures.bottom() + 1;
    const int buttonWidth = std::max(20, (out.Measures.width() - in.ImageWidth) / 2 - 2);
    out.Start = QRect(out.Measures.left() + 2, below + 5, buttonWidth, in.ButtonHeight);
    out.Image = QRect(out.Start.right() + 1, below + 8, in.ImageWidth, in.ButtonHeight - 6);
    out.Stop = QRect(out.Image.right() + 2, below + 5, buttonWidth, in.ButtonHeight);
    return out;
}

namespace {
constexpr int MinimumTrendWidth = 200;
} // namespace

QSize RealTimeMinimumSize(const RealTimeLayoutInput& in, int measuresHeight) {
    RealTimeLayoutInput probe = in;
    const auto fitsHigh = [&](int height) {
        probe.Height = height;
        const RealTimeLayout l = ComputeRealTimeLayout(probe);
        return l.ScaleFrame.bottom() < height && l.Measures.height() >= measuresHeight &&
               l.Stop.bottom() < height;
    };
    const auto fitsWide = [&](int width) {
        probe.Width = width;
        const RealTimeLayout l = ComputeRealTimeLayout(probe);
        // The wide form, where the measures frame has its own width, with a trend chart of a
        // few time labels beside its options.
        return width > 440 && l.Chart.width() >= MinimumTrendWidth;
    };
    // Heights do not depend on the width beyond the drawing's, so one pass each way settles it.
    probe.Width = std::max(in.Width, 441);
    int height = 1;
    // The search counts up from 1, and stops at 4000 if no smaller height fits.
    while (height < 4000 && !fitsHigh(height))
        ++height;
    // probe.Height stays at the height just found. The chart's width is W - ControlWidth - 20 at
    // any height, so the result is the larger of 441 and ControlWidth + 220: 441 for ControlWidth
    // 180, 520 for 300.
    int width = 1;
    while (width < 4000 && !fitsWide(width))
        ++width;
    return QSize(width, height);
}
