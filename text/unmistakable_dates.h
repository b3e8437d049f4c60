#pragma once

#include "text/date_pattern.h"

#include <QDateTime>
#include <QLocale>
#include <QStringView>

#include <optional>

// The order of day and month in a numeric date ("4/3/2026").
enum class DayMonthOrder { DayFirst, MonthFirst };

// The order of the locale's own numeric dates (its short date pattern); a date pattern
// without a numeric month (C's "d MMM yyyy") still says which of the two comes first.
DayMonthOrder LocaleDayMonthOrder(const QLocale& locale);
// True when the locale's own times are 12-hour ones (with an AM/PM text).
bool LocaleWritesTwelveHour(const QLocale& locale);

// What the form of a numeric date text tells of its writer's order of day and month.
enum class NumericDateForm {
    Dotted,        // "04.03.2026": the locales that write "." put the day first
    TwelveHour,    // "3/4/2026 9:15:07 PM": the usual 12-hour writer puts the month first
    TwentyFourHour // "04/03/2026 21:15:07": the usual 24-hour writers put the day first
};

// The order in which all the date-time texts of one file are read, decided in one place
// from the file's own texts: a numeric date that only one order reads as a valid date (a
// day above 12, or a day its month lacks the other way round) settles it for the whole
// file, the first such text counting. Where no date settles it, the form of the first
// numeric date with a "." or a time does: "." day first, AM/PM month first, a 24-hour
// time day first; but a time in the reader's own form leaves the reader's order, so a
// locale writing day first with AM/PM reads its own files back. Where nothing settles it
// (dates alone, at midnight), the reader's locale's order stands. A later text that only
// the other order reads is then no valid date.
class FileDateOrder {
public:
    // Takes one more of the file's date-time texts, in the file's order.
    void Consider(QStringView text);
    // The order the dates alone settled, if they did.
    std::optional<DayMonthOrder> Settled() const { return settled_; }
    // The order for the file under the reader's locale.
    DayMonthOrder Order(const QLocale& reader) const;

private:
    std::optional<DayMonthOrder> settled_;
    std::optional<NumericDateForm> form_;
};

// The order one text settles alone: a numeric date with a two-digit or four-digit year
// last that exactly one order reads as a valid date. Nothing for any other text.
std::optional<DayMonthOrder> OrderSettledBy(QStringView text);
// The form of a numeric date text with day and month (not the year) first that one order
// or the other reads as a date: "." whatever follows, else whether its time has an AM/PM
// text. Nothing for any other text, and for a date with "/" or "-" and no time.
std::optional<NumericDateForm> NumericDateFormOf(QStringView text);
// True when the text starts as a numeric date: three numbers joined by "/", "." or "-".
bool IsNumericDateText(QStringView text);

// The date-time texts that the files of any of the usual locales hold, read whatever the
// reader's locale (separator and 12/24-hour form as the text shows them):
// - ISO dates, year first ("2026-03-04"), alone or with a 24-hour time "HH:mm" or
//   "HH:mm:ss" after a blank or a "T";
// - dates with the month as a name in English or in the locale's language, short or long
//   ("10 Dec 2026", "December 10, 2026", "10. Dezember 2026", "2026 dic 10"), the year in
//   four digits;
// - numeric dates with "/", "." or "-" between day, month and year ("04/03/2026",
//   "3/4/2026", "04.03.2026"), day and month in the given order, the year last in two or
//   four digits (or first in four, then month and day);
// each alone or with a 24-hour time or a 12-hour one with its AM/PM text (in English or
// the locale's). With timeAlone a time alone is taken too, on the zero date 30 December
// 1899. A text that is none of these gives an invalid date-time.
QDateTime ReadUnmistakableDateTime(QStringView text, const GeneralDateFormat& own,
                                   DayMonthOrder order, bool timeAlone = false);
