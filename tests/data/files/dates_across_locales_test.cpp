// A file written under one of five locales and opened under each of them: session logs,
// "RealTime.log" and station files. Every reader opens every writer's text and reads the
// dates the writer meant wherever the file tells day and month apart: a day above 12, a
// date with "." (day first), or a time (AM/PM month first, 24-hour day first). Only dates
// with nothing of these (a date at exactly midnight has no time) are read in the reader's
// order, and come back with day and month the other way round where the writer's differs.
#include "data/files/session_log.h"
#include "data/files/station_csv.h"
#include "tests/data/files/files_test_support.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {
const char* const Locales[] = {"C", "it_IT", "en_GB", "en_US", "de_DE"};

bool writesMonthFirst(const QLatin1String& locale) {
    return locale == QLatin1String("en_US");
}

bool writesMonthName(const QLatin1String& locale) {
    return locale == QLatin1String("C");
}

bool writesDotted(const QLatin1String& locale) {
    return locale == QLatin1String("de_DE");
}

// What a reader under reader takes for a date written under writer.
QDateTime expectedRead(const QDateTime& written, const char* writer, const char* reader,
                       bool settled) {
    const QLatin1String w(writer), r(reader);
    if (settled || writesMonthName(w) || writesDotted(w) ||
        writesMonthFirst(w) == writesMonthFirst(r))
        return written;
    const QDate date = written.date();
    return QDateTime(QDate(date.year(), date.day(), date.month()), written.time(), Qt::UTC);
}

std::string cell(const char* writer, const char* reader, const char* name) {
    return std::string(name) + ": written under " + writer + ", read under " + reader;
}

struct Dates {
    const char* name;
    QDateTime first;  // the start; the station's record 1
    QDateTime second; // the stop; the station's record 2
    bool settled;     // a day above 12 or a time settles the order
};

const Dates Cases[] = {
    {"the 24-hour or 12-hour time settles", NaiveDateTime(2026, 3, 4, 21, 15, 7),
     NaiveDateTime(2026, 3, 4, 21, 15, 12), true},
    {"the first settles", NaiveDateTime(2026, 3, 13, 21, 15, 7),
     NaiveDateTime(2026, 3, 13, 21, 15, 12), true},
    {"the second settles the first too", NaiveDateTime(2026, 3, 12, 23, 59, 58),
     NaiveDateTime(2026, 3, 13, 0, 0, 3), true},
    {"over midnight, the time settles", NaiveDateTime(2025, 7, 5, 23, 59, 50),
     NaiveDateTime(2025, 7, 6, 0, 2, 20), true},
    {"in the morning, the time settles", NaiveDateTime(2026, 3, 4, 9, 15, 7),
     NaiveDateTime(2026, 3, 5, 10, 0, 0), true},
    {"at midnight, nothing settles", NaiveDateTime(2026, 3, 4, 0, 0, 0),
     NaiveDateTime(2026, 3, 5, 0, 0, 0), false},
};

DataSet twoSamples(const QDateTime& start, const QDateTime& stop) {
    DataSet d = MakeDataSet({{1, 2, 3}, {4, 5, 6}});
    d.StartDate = start;
    d.StopDate = stop;
    d.StopReason = 1;
    return d;
}

// Line 2 of a session log as the writer's locale writes it, line by line.
QString dateLine(const QByteArray& bytes) {
    return QString::fromUtf8(bytes.split('\n').value(1).trimmed()).remove(u'"');
}
} // namespace

// The texts the table starts from, as each locale writes them.
TEST(DatesAcrossLocales, EachLocaleWritesItsOwnText) {
    const QDateTime when = NaiveDateTime(2026, 3, 4, 21, 15, 7);
    const struct {
        const char* locale;
        const char16_t* text;
    } texts[] = {
        {"C", u"4 Mar 2026 21:15:07"},     {"it_IT", u"04/03/2026 21:15:07"},
        {"en_GB", u"04/03/2026 21:15:07"}, {"en_US", u"3/4/2026 9:15:07 PM"},
        {"de_DE", u"04.03.2026 21:15:07"},
    };
    for (const auto& t : texts) {
        const QString written = FileTextLocale(QLocale(QLatin1String(t.locale))).DateTimeText(when);
        // Blanks as the locale has them: a narrow no-break one before PM reads as a blank.
        EXPECT_EQ(QString(written).replace(QChar(0x202F), u' '), QString::fromUtf16(t.text))
            << t.locale;
    }
    // A file over midnight, as it_IT and en_GB write it.
    const DataSet d = twoSamples(Cases[3].first, Cases[3].second);
    EXPECT_EQ(dateLine(SessionLogBytes(d, FileTextLocale(QLocale(QStringLiteral("it_IT"))))),
              QStringLiteral("05/07/2025 23:59:50@06/07/2025 00:02:20@1"));
}

TEST(DatesAcrossLocales, SessionLogs) {
    for (const Dates& c : Cases)
        for (const char* writer : Locales) {
            const QByteArray bytes = SessionLogBytes(
                twoSamples(c.first, c.second), FileTextLocale(QLocale(QLatin1String(writer))));
            for (const char* reader : Locales) {
                DataSet read;
                ASSERT_EQ(
                    ReadSessionLog(bytes, FileTextLocale(QLocale(QLatin1String(reader))), read),
                    LoadRefusal::None)
                    << cell(writer, reader, c.name) << " " << dateLine(bytes).toStdString();
                EXPECT_EQ(read.StartDate, expectedRead(c.first, writer, reader, c.settled))
                    << cell(writer, reader, c.name);
                EXPECT_EQ(read.StopDate, expectedRead(c.second, writer, reader, c.settled))
                    << cell(writer, reader, c.name);
            }
        }
}

// "RealTime.log" holds its start alone, written as the live reading writes it.
TEST(DatesAcrossLocales, RealTimeLogs) {
    for (const Dates& c : Cases)
        for (const char* writer : Locales) {
            const FileTextLocale text{QLocale(QLatin1String(writer))};
            const QByteArray bytes = "\"Field Activity Log\"\r\n\"" +
                                     text.DateTimeText(c.first).trimmed().toUtf8() +
                                     "\"\r\n\" 3s\"\r\n 2        \r\n\"\"\r\n\"\"\r\n"
                                     "\"1.00 2.00 3.00  0\"\r\n\"4.00 5.00 6.00  0\"\r\n";
            // Only the start is in the file: only the start can settle the order.
            const bool settled = c.first.date().day() > 12 || c.first.time() != QTime(0, 0);
            for (const char* reader : Locales) {
                DataSet read;
                ASSERT_EQ(
                    ReadSessionLog(bytes, FileTextLocale(QLocale(QLatin1String(reader))), read),
                    LoadRefusal::None)
                    << cell(writer, reader, c.name);
                EXPECT_EQ(read.StartDate, expectedRead(c.first, writer, reader, settled))
                    << cell(writer, reader, c.name);
                EXPECT_EQ(read.NumSamples, 2) << cell(writer, reader, c.name);
                EXPECT_EQ(read.StopDate, NoStopDate()) << cell(writer, reader, c.name);
            }
        }
}

// A station's records in the date-time text of its locale: records 1 and 2 are read.
TEST(DatesAcrossLocales, StationFiles) {
    for (const Dates& c : Cases)
        for (const char* writer : Locales) {
            const FileTextLocale text{QLocale(QLatin1String(writer))};
            const QByteArray bytes = text.DateTimeText(c.first).toUtf8() + ",1,2,3,4,5,6\n" +
                                     text.DateTimeText(c.second).toUtf8() + ",1,2,3,4,5,6\n";
            for (const char* reader : Locales) {
                DataSet read;
                ASSERT_EQ(
                    ReadStationCsv(bytes, FileTextLocale(QLocale(QLatin1String(reader))), read)
                        .refusal,
                    StationCsvRefusal::None)
                    << cell(writer, reader, c.name) << " " << bytes.toStdString();
                EXPECT_EQ(read.StartDate, expectedRead(c.first, writer, reader, c.settled))
                    << cell(writer, reader, c.name);
                EXPECT_EQ(read.NumSamples, 2) << cell(writer, reader, c.name);
            }
        }
}

// The file over midnight as it_IT and en_GB write it, read under every locale: 5 and
// 6 July, so the recording ended at its programmed time.
TEST(DatesAcrossLocales, DayFirstFileOverMidnightUnderEveryLocale) {
    const QByteArray bytes = SessionLogBytes(twoSamples(Cases[3].first, Cases[3].second),
                                             FileTextLocale(QLocale(QStringLiteral("it_IT"))));
    ASSERT_TRUE(bytes.contains("05/07/2025 23:59:50@06/07/2025 00:02:20@1"));
    for (const char* reader : Locales) {
        DataSet read;
        ASSERT_EQ(ReadSessionLog(bytes, FileTextLocale(QLocale(QLatin1String(reader))), read),
                  LoadRefusal::None)
            << reader;
        EXPECT_EQ(read.StartDate, NaiveDateTime(2025, 7, 5, 23, 59, 50)) << reader;
        EXPECT_EQ(read.StopDate, NaiveDateTime(2025, 7, 6, 0, 2, 20)) << reader;
    }
}
