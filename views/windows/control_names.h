#pragma once

#include <QString>

// The name a screen reader gives a control that acts on one series of a chart: its
// caption and the series, so that the hide boxes of the four series are told apart
// ("Hide X axis").
inline QString SeriesControlName(const QString& caption, const QString& series) {
    return QString(caption).remove(u'&') + u' ' + series;
}
