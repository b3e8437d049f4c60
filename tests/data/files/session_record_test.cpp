#include "data/files/session_record.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <vector>

namespace {
// Records of values a save must write as the long way writes them: each value the
// instrument gives below 10000 once in each place of a record, then values a little off a
// hundredth (near enough to a half for the long way, or far enough for the quick one), now
// and then one at 10000 and up, and now and then one below 0.
struct Records {
    std::vector<float> x, y, z;
    int Count() const { return int(x.size()); }
};

Records testRecords() {
    Records records;
    std::vector<float>* places[] = {&records.x, &records.y, &records.z};
    std::mt19937_64 random(4720);
    const double offsets[] = {0.25, 0.3, 0.32, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.68, 0.7};
    for (int place = 0; place < 3; ++place) {
        std::vector<float>& values = *places[place];
        for (int cents = 0; cents < 1000000; ++cents)
            values.push_back(float(double((cents + place * 333334) % 1000000) / 100.0));
        for (int i = 0; i < 20000; ++i) {
            const double cents = double(random() % (i % 101 ? 1000000 : 1000100));
            const double value = (cents + offsets[random() % std::size(offsets)]) / 100.0;
            values.push_back(float(i % 997 ? value : -value));
        }
    }
    return records;
}

// The records as the long way writes them, value by value through the significant digits.
QByteArray longWay(const Records& records, char decimal) {
    QByteArray text;
    auto number = [&](float value) {
        char digits[TwoDecimalsMaxLength];
        text.append(digits, WriteTwoDecimalsBySignificantDigits(digits, value, decimal) - digits);
    };
    for (int i = 0; i < records.Count(); ++i) {
        text += '"';
        number(records.x[size_t(i)]);
        text += ' ';
        number(records.y[size_t(i)]);
        text += ' ';
        number(records.z[size_t(i)]);
        text += "  0\"\r\n";
    }
    return text;
}

// The records as a save writes them, one after the other.
QByteArray written(const Records& records, char decimal) {
    QByteArray text(qsizetype(records.Count()) * 40 + SessionRecordRoom, Qt::Uninitialized);
    char* p = text.data();
    for (int i = 0; i < records.Count(); ++i)
        p = WriteSessionRecord(p, records.x[size_t(i)], records.y[size_t(i)], records.z[size_t(i)],
                               decimal);
    text.truncate(p - text.data());
    return text;
}

TEST(SessionRecords, AreWhatTheLongWayWrites) {
    const Records records = testRecords();
    for (const char decimal : {'.', ','}) {
        SCOPED_TRACE(decimal);
        EXPECT_EQ(written(records, decimal), longWay(records, decimal));
    }
}
} // namespace
