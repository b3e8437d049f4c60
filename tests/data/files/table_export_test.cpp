/*
 * Checks the two table exports of a DataSet byte for byte in three locales: the tab-separated
 * table (TabTableBytes) and the semicolon CSV file with its header (CsvFileBytes). It also checks
 * SaveTableFile, which picks the format by its kind argument and reports failures through the
 * FakeUi. The last three tests build long generated data sets and compare every row or field with
 * what per-row writers give. Those writers are WriteSampleColumns for the tab table, and
 * WritePatternNumberBySignificantDigits with RowTimeText for the CSV. This holds rows laid out
 * many at a time to the one-row-at-a-time result.
 */
#include "data/files/table_export.h"

#include "core/language.h"
#include "tests/data/files/files_test_support.h"
#include "tests/support/fake_ui.h"
#include "text/date_pattern.h"
#include "text/pattern_number.h"
#include "text/sample_columns.h"
#include "text/table_time_text.h"
#include "text/text_buffer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

namespace {
// Samples across midnight: the second sample's time is 00:00:00 and shows it.
DataSet exported() {
    // The fourth sample is -1 on every axis, and the expected rows show -1.00 for its resultant as
    // well.
    DataSet data = MakeDataSet({{1.23f, 4.56f, 7.89f},
                                {1234.5f, 1234.5f, 0.0f},
                                {0.5f, 0.5f, 0.5f},
                                {-1.0f, -1.0f, -1.0f}});
    // Starting 5 s before midnight puts the second sample at 00:00:00 on 10 December, so both the
    // date and the hour roll over.
    data.StartDate = NaiveDateTime(2026, 12, 9, 23, 59, 55);
    return data;
}

// Each text gets CRLF, the line end both exports write.
QByteArray lines(std::initializer_list<const char*> texts) {
    QByteArray out;
    for (const char* t : texts)
        out += QByteArray(t) + "\r\n";
    return out;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as "(missing)", so it fails any comparison instead of
    // matching an expected empty output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}
} // namespace

// Holds one locale's expected tab table and CSV data rows. The CSV header depends on the loaded
// language, so each test builds it instead.
struct ExportCase {
    const char* locale;
    QByteArray tab;
    QByteArray csvRows;
};

class TableExport : public ::testing::TestWithParam<ExportCase> {
protected:
    LanguageLoaded language;
};

TEST_P(TableExport, TabTableByteForByte) {
    const ExportCase& c = GetParam();
    // Both sides are compared as std::string, so a failure prints the two texts.
    EXPECT_EQ(TabTableBytes(exported(), QLocale(QString::fromLatin1(c.locale))).toStdString(),
              c.tab.toStdString());
}

TEST_P(TableExport, CsvFileByteForByte) {
    const ExportCase& c = GetParam();
    // The header is a title line, then short ID, long ID and data source lines, each ending in
    // ';', then the row of column names; every line ends in CRLF.
    const QByteArray head =
        (ResString(3016) + ";\r\n" + ResString(3017) + ": SN001;\r\n" + ResString(3018) +
         ": Cantiere nord;\r\n" + ResString(3019) + ": Upload;\r\n" + ResString(4050) + ';' +
         ResString(4015) + ';' + ResString(4016) + ';' + ResString(4017) + ';' + ResString(4018) +
         ";\r\n")
            .toUtf8();
    // An empty 4050 text would still build a matching header, so this makes sure the first
    // column's name was really loaded.
    EXPECT_FALSE(ResString(4050).isEmpty());
    EXPECT_EQ(CsvFileBytes(exported(), QLocale(QString::fromLatin1(c.locale))).toStdString(),
              (head + c.csvRows).toStdString());
}

// Tab rows show two decimals with the locale's decimal mark. CSV rows show four decimals with no
// digit before the mark for values below 1 (.5000, ,0000) and end every field with ';'. Under
// en_US the date has no leading zeros and the time is 12-hour, so midnight shows as 12:00:00 AM.
INSTANTIATE_TEST_SUITE_P(
    Locales, TableExport,
    ::testing::Values(
        ExportCase{"en_GB",
                   lines({"09/12/2026 23:59:55\t    1.23\t    4.56\t    7.89\t    9.20",
                          "10/12/2026 00:00:00\t 1234.50\t  1234.50\t    0.00\t  1745.85",
                          "10/12/2026 00:00:05\t    0.50\t    0.50\t    0.50\t    0.87",
                          "10/12/2026 00:00:10\t   -1.00\t   -1.00\t   -1.00\t   -1.00"}),
                   lines({"09/12/2026 23:59:55;1.2300;4.5600;7.8900;9.2000;",
                          "10/12/2026 00:00:00;1234.5000;1234.5000;.0000;1745.8500;",
                          "10/12/2026 00:00:05;.5000;.5000;.5000;.8700;",
                          "10/12/2026 00:00:10;-1.0000;-1.0000;-1.0000;-1.0000;"})},
        ExportCase{"it_IT",
                   lines({"09/12/2026 23:59:55\t    1,23\t    4,56\t    7,89\t    9,20",
                          "10/12/2026 00:00:00\t 1234,50\t  1234,50\t    0,00\t  1745,85",
                          "10/12/2026 00:00:05\t    0,50\t    0,50\t    0,50\t    0,87",
                          "10/12/2026 00:00:10\t   -1,00\t   -1,00\t   -1,00\t   -1,00"}),
                   lines({"09/12/2026 23:59:55;1,2300;4,5600;7,8900;9,2000;",
                          "10/12/2026 00:00:00;1234,5000;1234,5000;,0000;1745,8500;",
                          "10/12/2026 00:00:05;,5000;,5000;,5000;,8700;",
                          "10/12/2026 00:00:10;-1,0000;-1,0000;-1,0000;-1,0000;"})},
        ExportCase{"en_US",
                   lines({"12/9/2026 11:59:55 PM\t    1.23\t    4.56\t    7.89\t    9.20",
                          "12/10/2026 12:00:00 AM\t 1234.50\t  1234.50\t    0.00\t  1745.85",
                          "12/10/2026 12:00:05 AM\t    0.50\t    0.50\t    0.50\t    0.87",
                          "12/10/2026 12:00:10 AM\t   -1.00\t   -1.00\t   -1.00\t   -1.00"}),
                   lines({"12/9/2026 11:59:55 PM;1.2300;4.5600;7.8900;9.2000;",
                          "12/10/2026 12:00:00 AM;1234.5000;1234.5000;.0000;1745.8500;",
                          "12/10/2026 12:00:05 AM;.5000;.5000;.5000;.8700;",
                          "12/10/2026 12:00:10 AM;-1.0000;-1.0000;-1.0000;-1.0000;"})}));

// The CSV header written out by hand in both languages of the table, so that a wrong text
// id shows.
TEST(TableExportHeader, CsvHeaderInItalianAndEnglish) {
    LanguageLoaded language;
    const struct {
        int language;
        const char* head;
    } cases[] = {
        {0,
         "Corvanel - Tabella dei dati KL720;\r\nID breve: SN001;\r\nID esteso: Cantiere nord;\r\n"
         "Origine dei dati: Upload;\r\nData e ora;Asse X;Asse Y;Asse Z;Risultante;\r\n"},
        {1, "Corvanel - KL720 data table;\r\nShort ID: SN001;\r\nLong ID: Cantiere nord;\r\n"
            "Data source: Upload;\r\nDate and time;X axis;Y axis;Z axis;Resultant;\r\n"},
    };
    for (const auto& c : cases) {
        // Language 0 gives the Italian header and 1 the English one; the it_IT locale doesn't
        // change the header's words.
        SetLanguage(c.language);
        EXPECT_EQ(CsvFileBytes(MakeDataSet({}), QLocale(QStringLiteral("it_IT"))).toStdString(),
                  c.head)
            << c.language;
    }
    // Language 0 is set back so later tests read the same texts as before this one.
    SetLanguage(0);
}

TEST(TableExportEmpty, EmptyDataSetGivesNoRowsAndTheCsvHeaderAlone) {
    LanguageLoaded language;
    DataSet empty = MakeDataSet({});
    EXPECT_EQ(TabTableBytes(empty, QLocale(QStringLiteral("en_GB"))), QByteArray());
    const QByteArray csv = CsvFileBytes(empty, QLocale(QStringLiteral("en_GB")));
    // Five CRLF lines: title, short ID, long ID, data source and column names, with no data row
    // after them.
    EXPECT_EQ(csv.count("\r\n"), 5);
    EXPECT_TRUE(csv.endsWith(";\r\n"));
}

TEST(TableExportFiles, KindChoosesTheFormatAndAFailureLeavesThePreviousFileWhole) {
    LanguageLoaded language;
    FakeUi ui;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.txt"));
    ReplaceCurrentData(exported());
    // Kind 1 writes the CSV file and kind 2 the tab table, and each file matches the bytes built
    // in memory for the current data.
    ASSERT_TRUE(SaveTableFile(path, 1));
    const QByteArray csv = readFile(path);
    EXPECT_EQ(csv, CsvFileBytes(CurrentData()));
    ASSERT_TRUE(SaveTableFile(path, 2));
    EXPECT_EQ(readFile(path), TabTableBytes(CurrentData()));

    // Arrays shorter than the count: the export fails before the file is touched.
    DataSet broken = exported();
    // NumSamples of 10 exceeds the four samples the arrays hold. The save must fail before the
    // path is opened, leaving the tab file from the last save whole.
    broken.NumSamples = 10;
    ReplaceCurrentData(std::move(broken));
    EXPECT_FALSE(SaveTableFile(path, 1));
    EXPECT_EQ(readFile(path), TabTableBytes(exported()));
    ASSERT_EQ(ui.standardCalls.size(), 1);
    // This failure is reported through a standard call whose text names SaveCsvFile; the
    // missing-folder case below names SaveFileTxt.
    EXPECT_TRUE(ui.standardCalls[0].text.contains(QStringLiteral("SaveCsvFile")));

    // A folder that does not exist.
    ReplaceCurrentData(exported());
    EXPECT_FALSE(SaveTableFile(folder.filePath(QStringLiteral("no/such/out.tab")), 2));
    ASSERT_EQ(ui.standardCalls.size(), 2);
    EXPECT_TRUE(ui.standardCalls[1].text.contains(QStringLiteral("SaveFileTxt")));
    // Leaves an empty current data set for later tests.
    ReplaceCurrentData(DataSet());
}

// A long export, in which the columns of many rows are laid out at once wherever the
// processor can: every row's columns are what the row alone gives, through runs broken by
// a sample that is not available or a value beyond its column, and the last rows that
// make no whole run.
TEST(TableExportRows, EveryRowsColumnsAsTheRowAloneGivesThem) {
    std::mt19937 random(1003);
    DataSet data = MakeDataSet({});
    for (int i = 0; i < 1003; ++i) {
        // Values are whole hundredths below limit / 100: a limit of 70000 gives 0.00 to 699.99.
        auto value = [&](int limit) { return float(double(random() % unsigned(limit)) / 100.0); };
        // One sample in each 101 (i = 50, 151, …) is -1 in all four columns, breaking a run.
        const bool missing = i % 101 == 50;
        // Each 97th x (i % 97 == 0, including i = 0) may reach 99999.99, the value beyond its
        // column.
        const float x = missing ? -1.0f : value(i % 97 ? 70000 : 10000000);
        const float y = missing ? -1.0f : value(50000);
        const float z = missing ? -1.0f : value(30000);
        data.DataX.append(x);
        data.DataY.append(y);
        data.DataZ.append(z);
        // The resultant is rounded to hundredths like the axes.
        data.DataRes.append(missing ? -1.0 : std::nearbyint(std::hypot(x, y, z) * 100) / 100);
    }
    data.NumSamples = 1003;
    for (const char* name : {"en_GB", "it_IT"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const QList<QByteArray> rows = TabTableBytes(data, locale).split('\n');
        // Splitting on the final CRLF's \n leaves an empty last piece, so 1003 rows give 1004
        // pieces.
        ASSERT_EQ(rows.size(), 1004);
        for (qint32 i = 1; i <= 1003; ++i) {
            char columns[SampleColumnsRoom];
            const char* end =
                WriteSampleColumns<true>(columns, data.DataX[i], data.DataY[i], data.DataZ[i],
                                         data.DataRes[i], locale.decimalPoint().at(0).toLatin1());
            const QByteArray& row = rows[i - 1];
            // The date and time before the first tab are not compared. The rest must equal
            // WriteSampleColumns's output for that row alone, plus the \r that the split leaves.
            ASSERT_EQ(row.mid(row.indexOf('\t')).toStdString(),
                      std::string(columns, size_t(end - columns)) + "\r")
                << name << " row " << i;
        }
    }
}

// The CSV export's numbers, laid out the quick way wherever they can be: every field is what
// the long way gives, through the significant digits, also for values below 1 (no integer
// digit), off a hundredth, near a half of the last decimal, negative, not below 1000, not
// available or no number.
TEST(TableExportRows, EveryCsvNumberAsTheLongWayGivesIt) {
    std::mt19937 random(1004);
    DataSet data = MakeDataSet({});
    // These offsets put values just off a hundredth: exactly half of the fourth decimal (0.00005),
    // just under it (0.00004999), and others either side. Four of the nine entries are zero.
    const double offsets[] = {0, 0, 0, 0, 0.00003, 0.00005, 0.00004999, 0.0001, -0.00002};
    auto value = [&](int limit) {
        const double v = double(random() % unsigned(limit)) / 100.0;
        // For each value, 1 in 64 becomes negative, 1 in 64 is raised by 1000, 1 in 64 is NaN, and
        // the rest get an offset from the table.
        const unsigned special = random() % 64;
        if (special == 0)
            return -v;
        if (special == 1)
            return v + 1000;
        if (special == 2)
            return std::nan("");
        return v + offsets[random() % std::size(offsets)];
    };
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        const bool missing = i % 101 == 50;
        // Every third x (i % 3 == 0) may reach 699.99; the others stay below 1, with no integer
        // digit.
        data.DataX.append(missing ? -1.0f : float(value(i % 3 ? 100 : 70000)));
        data.DataY.append(missing ? -1.0f : float(value(50000)));
        data.DataZ.append(missing ? -1.0f : float(value(300)));
        data.DataRes.append(missing ? -1.0 : value(90000));
    }
    data.NumSamples = n;
    for (const char* name : {"en_GB", "it_IT"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const char decimal = locale.decimalPoint().at(0).toLatin1();
        // The long way writes 7 significant digits for the float axes and 15 for the double
        // resultant, always with 4 decimals and the locale's mark.
        auto longWay = [&](double v, int digits) {
            char text[PatternNumberRoom];
            return std::string(text, size_t(WritePatternNumberBySignificantDigits(
                                                text, v, digits, 4, false, decimal) -
                                            text));
        };
        const QList<QByteArray> lines = CsvFileBytes(data, locale).split('\n');
        // The n data rows end just before the empty piece after the final line end, however many
        // header lines come first.
        const qsizetype first = lines.size() - 1 - n;
        for (qint32 i = 1; i <= n; ++i) {
            const QList<QByteArray> fields = lines[first + i - 1].split(';');
            // Six pieces: the date, four numbers, and the \r after the trailing ';'.
            ASSERT_EQ(fields.size(), 6) << name << " row " << i;
            const std::string expected[4] = {longWay(data.DataX[i], 7), longWay(data.DataY[i], 7),
                                             longWay(data.DataZ[i], 7),
                                             longWay(data.DataRes[i], 15)};
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(fields[k + 1].toStdString(), expected[k])
                    << name << " row " << i << " field " << k;
        }
    }
}

// The CSV rows are laid out two at a time, eight numbers at once, wherever the processor can:
// a pair of rows with one number the quick lanes cannot take, in any of the eight places, is
// still every row as the date, the time and the long way's numbers give it, through hours and
// a midnight.
TEST(TableExportRows, CsvRowPairsWithOneLongWayNumberInAnyPlace) {
    // These are the values the test's own comment puts outside the quick lanes: negatives, 1000 or
    // more, 999.99996 which rounds to 1000, a half or near-half of the fourth decimal, and NaN.
    const double longWay[] = {-1.0,      -0.5,    -0.00001,   1000.0,      1234.56789,
                              999.99996, 2.00005, 0.00004999, std::nan("")};
    // The two rows of each pair are otherwise filled from these values.
    const double quick[] = {0.0, 0.5, 0.0001, 7.25, 19.99, 123.4567, 999.9999, 0.00003};
    std::mt19937 random(1005);
    DataSet data = MakeDataSet({});
    // With a 3 s step, sample i falls at 22:58:30 + 3(i − 1) s. The last, i = 1728, falls at
    // 00:24:51 on 10 December, so the rows cross 23:00 and midnight.
    data.StartDate = NaiveDateTime(2026, 12, 9, 22, 58, 30);
    data.SampleStep = 3;
    // One sample takes four of the eight values: x, y, z and the resultant. Calls with first 0 and
    // first 4 make the two rows of a pair.
    auto add = [&](const double(&values)[8], int first) {
        data.DataX.append(float(values[first]));
        data.DataY.append(float(values[first + 1]));
        data.DataZ.append(float(values[first + 2]));
        data.DataRes.append(values[first + 3]);
    };
    // 12 rounds × 9 odd values × 8 places = 864 pairs, or 1728 samples.
    for (int round = 0; round < 12; ++round) {
        for (const double odd : longWay) {
            for (int place = 0; place < 8; ++place) {
                double values[8];
                for (double& v : values)
                    v = quick[random() % std::size(quick)];
                // The odd value is set after the random fill, so it replaces whatever landed in
                // that place.
                values[place] = odd;
                add(values, 0);
                add(values, 4);
            }
        }
    }
    // MakeDataSet({}) already holds slot 0, so n is one less than the array size: 1728.
    const int n = int(data.DataX.size()) - 1;
    data.NumSamples = n;
    for (const char* name : {"en_GB", "it_IT"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const char decimal = locale.decimalPoint().at(0).toLatin1();
        auto number = [&](double v, int digits) {
            char text[PatternNumberRoom];
            return std::string(text, size_t(WritePatternNumberBySignificantDigits(
                                                text, v, digits, 4, false, decimal) -
                                            text)) +
                   ";";
        };
        // The times are formatted row by row with the locale's short date and long time patterns,
        // separately from the export's own path.
        RowTimeText times(ShortDatePattern(locale), LongTimePattern(locale), locale);
        const QList<QByteArray> lines = CsvFileBytes(data, locale).split('\n');
        const qsizetype first = lines.size() - 1 - n;
        for (qint32 i = 1; i <= n; ++i) {
            TextBuffer time;
            times.AppendDateAndTime(time, data.StartDate.toSecsSinceEpoch() + 3 * qint64(i - 1));
            // The expected row is the date and time, then each number followed by ';', then the \r
            // the split leaves.
            const std::string expected = time.Text().toStdString() + ";" +
                                         number(data.DataX[i], 7) + number(data.DataY[i], 7) +
                                         number(data.DataZ[i], 7) + number(data.DataRes[i], 15) +
                                         "\r";
            ASSERT_EQ(lines[first + i - 1].toStdString(), expected) << name << " row " << i;
        }
    }
}
