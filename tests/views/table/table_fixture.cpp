/*
 * Builds the shared test data sets and splits produced text into lines. Each sample goes into a
 * zeroed downloaded set, and the statistics are recomputed afterwards so the sorted arrays and the
 * median agree with the values written.
 */
#include "tests/views/table/table_fixture.h"

#include "tests/support/downloaded_data.h"

DataSet MakeData(std::initializer_list<Sample> samples) {
    return MakeData(std::vector<Sample>(samples));
}

DataSet MakeData(const std::vector<Sample>& samples) {
    DataSet data = DownloadedZeros(static_cast<qint32>(samples.size()));
    // The arrays are read from index 1: sample i - 1 goes to slot i, up to NumSamples.
    for (qint32 i = 1; i <= data.NumSamples; ++i) {
        const Sample& s = samples[static_cast<size_t>(i - 1)];
        data.DataX[i] = s.x;
        data.DataY[i] = s.y;
        data.DataZ[i] = s.z;
        data.DataRes[i] = s.res;
    }
    SortAndMedian(data);
    return data;
}

void SortAndMedian(DataSet& data) {
    RecomputeStatistics(data);
}

QStringList Lines(const QByteArray& text) {
    return QString::fromUtf8(text).split(QStringLiteral("\r\n"));
}

DataSet MakeVariedData(int rows) {
    std::vector<Sample> samples;
    for (int i = 0; i < rows; ++i)
        samples.push_back({1.0f + float(i % 7), 2.5f, 0.5f, 3.0 + i % 11});
    // Needs at least six rows, or samples[5] is out of range.
    samples[5] = {-1, -1, -1, -1};
    return MakeData(samples);
}
