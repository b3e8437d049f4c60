/*
 * Tests the text a file is read and written as under a locale. It checks two-decimal rounding of
 * floats, how Val reads the number at the start of a text, date-time text written and parsed under
 * several locales, the decimal separator each locale yields, and the decoding of file bytes. The
 * date tests build a FileTextLocale from a QLocale. Where they check a round trip, they pass what
 * DateTimeText writes back through ParseDateTime and expect the same QDateTime. No test depends on
 * another, and none keeps state between runs.
 */
#include "text/file_text_locale.h"

#include "core/error_report.h"
#include "text/date_math.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {
// Appends to an empty array, so the result is exactly the text AppendTwoDecimals writes for one
// value.
QByteArray twoDecimals(float value, char decimal = '.') {
    QByteArray out;
    AppendTwoDecimals(out, value, decimal);
    return out;
}
} // namespace

TEST(TwoDecimals, RoundsOnSevenDigitsHalfAwayFromZero) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.23f, "1.23"},     {0.0f, "0.00"},
        {-0.0f, "0.00"},     {0.125f, "0.13"},
        {2.675f, "2.68"},    {-0.125f, "-0.13"},
        {-1.0f, "-1.00"},    {0.004f, "0.00"},
        {-0.004f, "0.00"},   {0.005f, "0.01"},
        {200.0f, "200.00"},  {0.5f, "0.50"},
        {99.995f, "100.00"}, {1234567.0f, "1234567.00"},
        {0.01f, "0.01"},     {1.0e20f, "100000000000000000000.00"},
    };
    // Streaming the value names the failing case in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(twoDecimals(c.value), QByteArray(c.text)) << c.value;
    // The decimal argument replaces only the point; digits and rounding stay as with '.'.
    EXPECT_EQ(twoDecimals(1.5f, ','), QByteArray("1,50"));
}

// Compares the quick writer with the writer that goes by significant digits on 200000 values. The
// fixed seed makes every run see the same values.
TEST(TwoDecimals, ShortWayAgreesWithTheSignificantDigits) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> wide(-2000.0f, 2000.0f);
    std::uniform_int_distribution<int> cents(-150000, 150000);
    for (int i = 0; i < 200000; ++i) {
        // Arbitrary values, values on a hundredth, and values on a half hundredth.
        const float value = i % 3 == 0   ? wide(random)
                            : i % 3 == 1 ? float(cents(random)) / 100.0f
                                         : (float(cents(random)) + 0.5f) / 100.0f;
        // Both buffers are TwoDecimalsMaxLength long, and each string is built from what its
        // writer returns for that buffer.
        char fast[TwoDecimalsMaxLength], slow[TwoDecimalsMaxLength];
        const std::string a(fast, WriteTwoDecimals(fast, value, '.'));
        const std::string b(slow, WriteTwoDecimalsBySignificantDigits(slow, value, '.'));
        // ASSERT stops at the first disagreement rather than reporting thousands of them.
        ASSERT_EQ(a, b) << value;
    }
}

// Val skips leading blanks and tabs and ignores text after the number. "D" works as an exponent
// letter like "e", so "2D2" reads 200. A comma is a decimal point only when comma is true: "1,5"
// reads 1, or 1.5 with comma set. A text with no number, such as "s", "-" or "", reads 0, and
// 1e-400 underflows to 0.
TEST(Val, ReadsTheLeadingNumberAndNeverFails) {
    const struct {
        const char16_t* text;
        bool comma;
        double value;
    } cases[] = {
        {u"5s", false, 5}, {u"  10n", false, 10},    {u"2.5s", false, 2.5}, {u"-5s", false, -5},
        {u"s", false, 0},  {u"", false, 0},          {u".5", false, 0.5},   {u"1e3x", false, 1000},
        {u"5d", false, 5}, {u"2D2", false, 200},     {u"1,5", false, 1},    {u"1,5", true, 1.5},
        {u"-", false, 0},  {u" 4.56 ", false, 4.56}, {u"1e-400", false, 0}, {u"\t7", false, 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QStringView(c.text), c.comma), c.value)
            << QString::fromUtf16(c.text).toStdString();
    // Overflow is the one case shown that throws rather than returning a value.
    EXPECT_THROW(Val(u"1e400"), TrappedError);
}

// Under en_GB, a midnight time is left out after a date. The date 1899-12-30 counts as no date, so
// only the time is written, even "00:00:00" at midnight.
TEST(FileDates, GeneralDateTextLeavesOutMidnightAndTheZeroDate) {
    const FileTextLocale text(QLocale(QStringLiteral("en_GB")));
    EXPECT_EQ(text.DateTimeText(NaiveDateTime(2026, 12, 9, 7, 44, 47)), u"09/12/2026 07:44:47");
    EXPECT_EQ(text.DateTimeText(NaiveDateTime(2026, 12, 9)), u"09/12/2026");
    EXPECT_EQ(text.DateTimeText(NaiveDateTime(1899, 12, 30)), u"00:00:00");
    EXPECT_EQ(text.DateTimeText(NaiveDateTime(1899, 12, 30, 13, 5, 0)), u"13:05:00");
}

// Each locale's text has to parse back under the same locale to the exact QDateTime written.
TEST(FileDates, YearsHaveFourDigitsAndTimesNoZone) {
    const QDateTime when = NaiveDateTime(2026, 12, 9, 7, 44, 47);
    const struct {
        const char* locale;
        const char16_t* text;
    } cases[] = {
        {"it_IT", u"09/12/2026 07:44:47"},
        {"en_US", u"12/9/2026 7:44:47 AM"},
        {"de_DE", u"09.12.2026 07:44:47"},
        {"C", u"9 Dec 2026 07:44:47"},
    };
    for (const auto& c : cases) {
        const FileTextLocale text{QLocale(QLatin1String(c.locale))};
        EXPECT_EQ(text.DateTimeText(when), QString::fromUtf16(c.text)) << c.locale;
        // back starts out invalid, so a successful parse is what makes it equal to when.
        QDateTime back;
        ASSERT_TRUE(text.ParseDateTime(text.DateTimeText(when), &back)) << c.locale;
        EXPECT_EQ(back, when) << c.locale;
    }
}

// Surrounding blanks are trimmed, and a time alone is read onto the zero date 1899-12-30. An
// impossible day, an hour of 25, a word or trailing text makes ParseDateTime return false.
TEST(FileDates, ReadsDateAloneTimeAloneAndRefusesOtherText) {
    const FileTextLocale text(QLocale(QStringLiteral("en_GB")));
    QDateTime when;
    ASSERT_TRUE(text.ParseDateTime(u" 09/12/2026 ", &when));
    EXPECT_EQ(when, NaiveDateTime(2026, 12, 9));
    ASSERT_TRUE(text.ParseDateTime(u"00:00:00", &when));
    EXPECT_EQ(when, NaiveDateTime(1899, 12, 30));
    for (const char16_t* bad : {u"", u"31/02/2026 07:00:00", u"09/12/2026 25:00:00", u"yesterday",
                                u"09/12/2026 07:44:47 x"})
        EXPECT_FALSE(text.ParseDateTime(QStringView(bad), &when))
            << QString::fromUtf16(bad).toStdString();
}

// it_IT gives ',' and en_GB gives '.'. ar_EG's own separator is one the reader cannot take, so it
// falls back to '.'.
TEST(FileDates, NumbersUseCommaOnlyWhereTheLocaleDoes) {
    EXPECT_EQ(FileTextLocale(QLocale(QStringLiteral("it_IT"))).DecimalSeparator(), ',');
    EXPECT_EQ(FileTextLocale(QLocale(QStringLiteral("en_GB"))).DecimalSeparator(), '.');
    // A separator the reader cannot take falls back to ".".
    EXPECT_EQ(FileTextLocale(QLocale(QStringLiteral("ar_EG"))).DecimalSeparator(), '.');
}

// A UTF-8 BOM is dropped and valid UTF-8 is decoded. Bytes that are not valid UTF-8 are read as
// Windows-1252: 0xE8 gives è, 0x80 the euro sign, and 0xFF ÿ. 0x81, which has no Windows-1252
// character, becomes U+0081.
TEST(FileTextDecoding, Utf8ElseWindows1252) {
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF"
                             "caf\xC3\xA8"),
              u"caf\u00E8");
    EXPECT_EQ(DecodeFileText("caf\xE8 \x80 \x81 \xFF"), u"caf\u00E8 \u20AC \u0081 \u00FF");
}

// A file's date read under each of five locales: numeric dates with their separator and
// 12/24-hour form as written, day and month in the order the text settles (a day above 12,
// else "." or a 24-hour time day first, a 12-hour time month first) or else in the
// reader's; ISO dates and month names as they are.
TEST(FileDates, TextsWrittenUnderOneLocaleReadUnderAnother) {
    // The order here must match the five columns of read in each case below.
    const char* const locales[] = {"C", "en_GB", "en_US", "it_IT", "de_DE"};
    // An invalid QDateTime in a case means the text must be refused under that locale.
    const QDateTime none;
    // dec10 and oct12 are the two readings of "10/12/2026", and apr3 and mar4 those of "3/4/2026".
    // For example, "10/12/2026" alone reads as oct12m only under en_US, while "3/4/2026 21:15:00"
    // reads apr3 everywhere because its 24-hour time puts the day first.
    const QDateTime dec10 = NaiveDateTime(2026, 12, 10, 21, 1, 58);
    const QDateTime oct12 = NaiveDateTime(2026, 10, 12, 21, 1, 58);
    const QDateTime dec10m = NaiveDateTime(2026, 12, 10);
    const QDateTime oct12m = NaiveDateTime(2026, 10, 12);
    const QDateTime dec31 = NaiveDateTime(2026, 12, 31, 21, 1, 58);
    const QDateTime mar4 = NaiveDateTime(2026, 3, 4, 21, 15, 0);
    const QDateTime apr3 = NaiveDateTime(2026, 4, 3, 21, 15, 0);
    const QDateTime iso = NaiveDateTime(2026, 3, 4, 9, 15, 0);
    const struct {
        const char16_t* text;
        QDateTime read[5]; // C, en_GB, en_US, it_IT, de_DE
    } cases[] = {
        // Each locale's own session-log text: its form settles day and month.
        {u"10 Dec 2026 21:01:58", {dec10, dec10, dec10, dec10, dec10}},
        {u"10/12/2026 21:01:58", {dec10, dec10, dec10, dec10, dec10}},
        {u"12/10/2026 9:01:58 PM", {dec10, dec10, dec10, dec10, dec10}},
        {u"10.12.2026 21:01:58", {dec10, dec10, dec10, dec10, dec10}},
        {u"10.12.2026", {dec10m, dec10m, dec10m, dec10m, dec10m}},
        // A date alone with "/" (midnight): nothing settles it, the reader's order stands.
        {u"10/12/2026", {dec10m, dec10m, oct12m, dec10m, dec10m}},
        // A day above 12 settles it.
        {u"31/12/2026 21:01:58", {dec31, dec31, dec31, dec31, dec31}},
        {u"12/31/2026 9:01:58 PM", {dec31, dec31, dec31, dec31, dec31}},
        {u"31.12.2026 21:01:58", {dec31, dec31, dec31, dec31, dec31}},
        // Station files.
        {u"3/4/2026 21:15:00", {apr3, apr3, apr3, apr3, apr3}},
        {u"3/4/2026 21:15", {apr3, apr3, apr3, apr3, apr3}},
        {u"3/4/2026 9:15:00 PM", {mar4, mar4, mar4, mar4, mar4}},
        {u"2026-03-04 09:15:00", {iso, iso, iso, iso, iso}},
        {u"2026-03-04 09:15", {iso, iso, iso, iso, iso}},
        {u"2026-03-04T09:15:00", {iso, iso, iso, iso, iso}},
        {u"2026/03/04 09:15:00", {iso, iso, iso, iso, iso}},
        {u"2026-03-04",
         {NaiveDateTime(2026, 3, 4), NaiveDateTime(2026, 3, 4), NaiveDateTime(2026, 3, 4),
          NaiveDateTime(2026, 3, 4), NaiveDateTime(2026, 3, 4)}},
        // Month names in English everywhere, in the locale's language where it is its own.
        {u"December 10, 2026 9:01:58 PM", {dec10, dec10, dec10, dec10, dec10}},
        {u"Dec 10 2026 21:01:58", {dec10, dec10, dec10, dec10, dec10}},
        {u"10-DEC-2026 21:01:58", {dec10, dec10, dec10, dec10, dec10}},
        {u"10 dicembre 2026 21:01:58", {none, none, none, dec10, none}},
        {u"10. Dezember 2026 21:01:58", {none, none, none, none, dec10}},
        // Never read: no order gives a date, a wrong field, an unknown name, half texts.
        {u"13/31/2026 21:01:58", {none, none, none, none, none}},
        {u"31/02/2026 21:01:58", {none, none, none, none, none}},
        {u"2026-13-04 09:15:00", {none, none, none, none, none}},
        {u"2026-03-04 24:15:00", {none, none, none, none, none}},
        {u"10 Dec 2026 13:01:58 PM", {none, none, none, none, none}},
        {u"10/12/2026 13:01:58 PM", {none, none, none, none, none}},
        {u"10 Decembre 2026 21:01:58", {none, none, none, none, none}},
        {u"Dec 2026 21:01:58", {none, none, none, none, none}},
        {u"10 Dec 26 21:01 x", {none, none, none, none, none}},
    };
    // A new FileTextLocale is built for each locale, and every case is read under it.
    for (int l = 0; l < 5; ++l) {
        const FileTextLocale text{QLocale(QLatin1String(locales[l]))};
        for (const auto& c : cases) {
            const QString input = QString::fromUtf16(c.text);
            QDateTime when;
            const bool read = text.ParseDateTime(input, &when);
            // The result must succeed exactly when the expected value is valid. The value is
            // compared only when both hold, so a refused text doesn't add a second, misleading
            // failure.
            EXPECT_EQ(read, c.read[l].isValid()) << locales[l] << " " << input.toStdString();
            if (read && c.read[l].isValid())
                EXPECT_EQ(when, c.read[l]) << locales[l] << " " << input.toStdString();
        }
    }
}
