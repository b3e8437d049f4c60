// "RealTime.log": its bytes, the count written in place after every record, and the log
// loading back as a session of 3-second samples.
#include "data/dataset.h"
#include "data/files/realtime_log.h"
#include "data/files/session_log.h"
#include "data/live/realtime_set.h"
#include "platform/paths.h"
#include "tests/support/fake_ui.h"
#include "tests/support/full_disk.h"
#include "tests/support/virtual_time.h"
#include "text/file_text_locale.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class RealTimeLogTest : public ::testing::Test {
protected:
    // Points the writable folder at the scratch folder, so RealTimeLogPath lies inside it, and
    // gives the live settings IDs with trailing blanks and double quotes; the expected ID lines
    // below show how these are written.
    void SetUp() override {
        SetWritableFolderForTests(dir.path());
        ResetRealTimeSet();
        RealTimeSet().RtIDShort = QStringLiteral("SN0042   ");
        RealTimeSet().RtIDLong = QStringLiteral("Cantiere \"nord\"");
    }
    // Closes any log still open before the folder and the live settings are reset, so the next
    // test starts with no log open.
    void TearDown() override {
        CloseLastLog();
        SetWritableFolderForTests(QString());
        ResetRealTimeSet();
    }
    // The whole log as it stands on disk; if the file will not open, the test fails and the bytes
    // are empty.
    QByteArray bytes() const {
        QFile file(RealTimeLogPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // The start date as the default file locale writes it, which is the text the log's second line
    // must hold.
    QString startText() const {
        return FileTextLocale().DateTimeText(
            QDateTime(QDate(2014, 3, 15), QTime(8, 30, 8), Qt::UTC));
    }

    QTemporaryDir dir;
    VirtualTime time; // 15 March 2014 08:30:05
    FakeUi ui;
};

TEST_F(RealTimeLogTest, WritesTheSessionLayoutAndTheCountInPlaceAfterEveryRecord) {
    time.Block(400); // whole seconds: the start is 08:30:08 however far into the second
    ASSERT_TRUE(OpenLastLog());
    EXPECT_EQ(RealTimeSet().RtStartDate, QDateTime(QDate(2014, 3, 15), QTime(8, 30, 8), Qt::UTC));
    EXPECT_EQ(RealTimeSet().RtStep, 3);
    EXPECT_EQ(RealTimeSet().RtStepUnit, QStringLiteral("s"));
    EXPECT_EQ(RealTimeSet().RtSourceName, QStringLiteral("Real Time"));
    const QByteArray head =
        "\"Field Activity Log\"\r\n\"" + startText().toUtf8() + "\"\r\n\" 3s\"\r\n";
    const QByteArray ids = "\r\n\"SN0042\"\r\n\"Cantiere  nord\"\r\n";
    // The count field is ten characters wide and blank until a record is in. The two ID lines
    // follow it: the short ID loses its trailing blanks, and the long ID has no double quotes left
    // in it.
    EXPECT_EQ(bytes(), head + "          " + ids) << "ten blanks while no reading is in";

    // The records' numbers in the user's decimal separator.
    const auto record = [](QByteArray text) {
        return text.replace('.', FileTextLocale().DecimalSeparator());
    };
    ASSERT_TRUE(AppendRealTimeRecord(1.23f, 0.5f, 200.0f));
    // After one record the field reads " 1" padded to ten characters. The count is rewritten in
    // place, so the bytes after it keep their places.
    EXPECT_EQ(bytes(), head + " 1        " + ids + record("\"1.23 0.50 200.00  0\"\r\n"))
        << "the count is current before the log is closed";
    ASSERT_TRUE(AppendRealTimeRecord(0.0f, 0.01f, 3.12f));
    CloseLastLog();
    EXPECT_FALSE(RealTimeLogOpen());
    EXPECT_EQ(bytes(), head + " 2        " + ids + record("\"1.23 0.50 200.00  0\"\r\n") +
                           record("\"0.00 0.01 3.12  0\"\r\n"));
    EXPECT_FALSE(AppendRealTimeRecord(1, 1, 1)) << "nothing is written once closed";
}

TEST_F(RealTimeLogTest, ALogOfFortyTwoReadingsLoadsAsFortyTwoSamplesOfThreeSeconds) {
    ASSERT_TRUE(OpenLastLog());
    for (int i = 1; i <= 42; ++i)
        ASSERT_TRUE(AppendRealTimeRecord(i / 100.0f, 0.5f, i * 1.5f));
    // Read before it is closed, as after a crash: every record counts already.
    for (bool closed : {false, true}) {
        if (closed)
            CloseLastLog();
        DataSet data;
        ASSERT_EQ(ReadSessionLog(bytes(), FileTextLocale(), data), LoadRefusal::None);
        EXPECT_EQ(data.NumSamples, 42);
        EXPECT_EQ(data.SampleStep, 3);
        EXPECT_EQ(data.SampleStepUnit, QStringLiteral("s"));
        // A live log stores no stop, so it reads back with no stop date and with stop reason -1.
        EXPECT_EQ(data.StopDate, NoStopDate());
        EXPECT_EQ(data.StopReason, -1);
        EXPECT_EQ(data.StartDate, RealTimeSet().RtStartDate);
        // Samples are numbered from 1, so index 42 holds the 42nd reading: 42 / 100 = 0.42 for X,
        // and 42 × 1.5 = 63 for Z.
        EXPECT_FLOAT_EQ(data.DataX[42], 0.42f);
        EXPECT_FLOAT_EQ(data.DataZ[42], 63.0f);
        EXPECT_EQ(data.IDShort.trimmed(), QStringLiteral("SN0042"));
    }
}

TEST_F(RealTimeLogTest, ALogClosedBeforeAnyReadingCountsZeroAndIsRefused) {
    ASSERT_TRUE(OpenLastLog());
    CloseLastLog();
    DataSet data;
    // Closing before any record writes a count of 0, and the reader refuses that as a bad count
    // instead of loading an empty session.
    EXPECT_TRUE(bytes().contains("\r\n 0        \r\n"));
    EXPECT_EQ(ReadSessionLog(bytes(), FileTextLocale(), data), LoadRefusal::BadCount);
}

TEST_F(RealTimeLogTest, ReplacesAnEarlierLog) {
    {
        QFile old(RealTimeLogPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 5000 bytes is longer than a fresh log, so any leftover byte would show: the new log must
        // replace the file, not write over its start.
        old.write(QByteArray(5000, 'x'));
    }
    ASSERT_TRUE(OpenLastLog());
    CloseLastLog();
    EXPECT_FALSE(bytes().contains('x'));
}

TEST_F(RealTimeLogTest, AFolderThatCannotBeWrittenIsReportedAndLeavesTheLogClosed) {
    // A folder that does not exist, so the log cannot be made. The one report is the error report
    // that names OpenLastLog.
    SetWritableFolderForTests(dir.filePath(QStringLiteral("missing/folder")));
    EXPECT_FALSE(OpenLastLog());
    EXPECT_FALSE(RealTimeLogOpen());
    EXPECT_FALSE(AppendRealTimeRecord(1, 2, 3));
    ASSERT_EQ(ui.standardCalls.size(), 1) << "one report, from the start";
    EXPECT_TRUE(ui.standardCalls[0].text.contains(QStringLiteral("OpenLastLog")));
}

// A record the disk has no room for (a file size limit stands in for a full disk): the log
// is closed holding whole records only, its count theirs, and it loads with every one of
// them.
TEST_F(RealTimeLogTest, ARecordThatDoesNotFitLeavesWholeRecordsAndTheirCount) {
    ASSERT_TRUE(OpenLastLog());
    const qint64 head = bytes().size();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(AppendRealTimeRecord(1.25f, 2.5f, 3.75f));
    const qint64 kept = bytes().size();
    // The three records are the same, so each takes a third of the bytes they added; call that r.
    const qint64 record = (kept - head) / 3;
    QString error;
    int written = 3;
    {
        // Room for one record and half of the next.
        FileSizeLimit limit(rlim_t(kept + 30));
        ASSERT_TRUE(limit.Active());
        // Record 4 fits under the limit of kept + 30 and is written. Record 5 crosses the limit
        // part way, fails with an error and closes the log, which ends the loop at written = 4.
        while (written < 10 && AppendRealTimeRecord(1.25f, 2.5f, 3.75f, &error))
            ++written;
    }
    EXPECT_EQ(written, 4);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(RealTimeLogOpen());
    const QByteArray log = bytes();
    // The log is exactly the head plus four whole records. The part of record 5 that reached the
    // disk is gone, and the log reads back as 4 samples.
    EXPECT_EQ(log.size(), kept + record);
    EXPECT_TRUE(log.endsWith("0\"\r\n"));
    DataSet data;
    ASSERT_EQ(ReadSessionLog(log, FileTextLocale(), data), LoadRefusal::None);
    EXPECT_EQ(data.NumSamples, 4);
}

// A log that cannot be made keeps the one of the last start whole.
TEST_F(RealTimeLogTest, ALogThatCannotBeMadeKeepsTheEarlierOne) {
    {
        QFile old(RealTimeLogPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the last start's log");
    }
    {
        // A 40-byte limit leaves no room for the new log's head, so opening fails.
        FileSizeLimit limit(40);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(OpenLastLog());
    }
    EXPECT_FALSE(RealTimeLogOpen());
    // The last start's log is still there byte for byte after the failed open.
    EXPECT_EQ(bytes(), QByteArray("the last start's log"));
    ASSERT_EQ(ui.standardCalls.size(), 1);
    EXPECT_TRUE(ui.standardCalls[0].text.contains(QStringLiteral("OpenLastLog")));
}

TEST(RealTimeCountField, HoldsThirtyTwoBitCountsInItsTenCharacters) {
    // The field is a blank followed by the count, left-justified in ten characters. A nine-digit
    // count fills it exactly, and a ten-digit one still keeps the width.
    EXPECT_EQ(RealTimeCountField(0), QByteArray(" 0        "));
    EXPECT_EQ(RealTimeCountField(32768), QByteArray(" 32768    "));
    EXPECT_EQ(RealTimeCountField(999'999'999), QByteArray(" 999999999"));
    EXPECT_EQ(RealTimeCountField(2'000'000'000).size(), RealTimeCountWidth);
}
} // namespace
