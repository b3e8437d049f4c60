#pragma once

#include "data/dataset.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

// Three downloaded samples one second apart from 9 December 2026 07:44:47 UTC, the
// resultant rising to 0.52 and the Rf readings all 0: enough for every graph to draw.
inline DataSet ThreeSamples() {
    DataSet data;
    data.DataPresent = true;
    data.NumSamples = 3;
    data.StartDate = QDateTime(QDate(2026, 12, 9), QTime(7, 44, 47), Qt::UTC);
    data.SampleStep = 1;
    data.SampleStepUnit = QStringLiteral("n");
    data.DataX = {0, 0.1f, 0.2f, 0.3f};
    data.DataY = data.DataX;
    data.DataZ = data.DataX;
    data.DataRes = {0, 0.17, 0.35, 0.52};
    data.DataRf = {0, 0, 0, 0};
    data.ResMax = 0.52f;
    data.ResMin = 0.17f;
    return data;
}
