#pragma once

// The benchmarks' sample data.
#include "data/dataset.h"
#include "text/date_math.h"
#include "text/file_text_locale.h"

#include <QRandomGenerator>

#include <cmath>

// A downloaded data set of values as the instrument gives them (hundredths of a µT, the same
// values every run), one sample in a thousand not available, stepSeconds apart from
// 9 December 2026 07:44:47.
inline DataSet InstrumentSamples(qint32 samples, qint32 stepSeconds) {
    DataSet d;
    d.DataPresent = true;
    d.NumSamples = samples;
    d.StartDate = NaiveDateTime(2026, 12, 9, 7, 44, 47);
    d.SampleStep = stepSeconds;
    d.SampleStepUnit = QStringLiteral("s");
    d.IDShort = QStringLiteral("KL720 A");
    d.IDLong = QStringLiteral("Via Roma 1");
    d.DataSourceName = QStringLiteral("Upload");
    d.DataX.resize(samples + 1);
    d.DataY.resize(samples + 1);
    d.DataZ.resize(samples + 1);
    d.DataRes.resize(samples + 1);
    QRandomGenerator random(720);
    for (qint32 i = 1; i <= samples; ++i) {
        if (i % 1000 == 0) {
            d.DataX[i] = d.DataY[i] = d.DataZ[i] = -1;
            d.DataRes[i] = -1;
            continue;
        }
        const float x = random.bounded(20000) / 100.0f;
        const float y = random.bounded(2000) / 100.0f;
        const float z = random.bounded(200) / 100.0f;
        d.DataX[i] = x;
        d.DataY[i] = y;
        d.DataZ[i] = z;
        d.DataRes[i] =
            std::nearbyint(std::sqrt(double(x) * x + double(y) * y + double(z) * z) * 100) / 100;
    }
    return d;
}

// A station file as the station writes it: the time in the user's locale, x, y, z, the
// auxiliary value (now and then none), RF and the resultant, each record ended by a line
// feed; records five seconds apart.
inline QByteArray StationCsv(qint32 records) {
    const FileTextLocale text;
    QRandomGenerator random(721);
    QByteArray out;
    const QDateTime start = NaiveDateTime(2026, 12, 9, 7, 44, 47);
    for (qint32 i = 0; i < records; ++i) {
        const auto value = [&](int range) {
            return QByteArray::number(random.bounded(range) / 100.0, 'f', 2);
        };
        out += text.DateTimeText(start.addSecs(5 * qint64(i))).toUtf8();
        out += ',' + value(20000) + ',' + value(2000) + ',' + value(200) + ',';
        out += (i % 10 == 0 ? QByteArray("-100") : value(5000));
        out += ',' + value(300) + ',' + value(20100) + '\n';
    }
    return out;
}
