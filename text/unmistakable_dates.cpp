#include "text/unmistakable_dates.h"

#include <QRegularExpression>

#include <optional>

namespace {
// Blanks as the locales write them, the no-break ones included.
const QString BlankClass = QStringLiteral("[\\s\\x{00A0}\\x{202F}\\x{2009}]");

// The month of a name in English or in the locale's language, short or long, in any letter
// case, a closing "." left out; 0 when it is none, or when the two languages name
// different months with it.
int monthOfName(QString word, const QLocale& locale) {
    if (word.endsWith(u'.'))
        word.chop(1);
    if (word.isEmpty())
        return 0;
    const QLocale english = QLocale::c();
    int found = 0;
    for (const QLocale* names : {&english, &locale}) {
        for (int m = 1; m <= 12; ++m) {
            for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (QString name :
                     {names->monthName(m, type), names->standaloneMonthName(m, type)}) {
                    if (name.endsWith(u'.'))
                        name.chop(1);
                    if (name.compare(word, Qt::CaseInsensitive) != 0)
                        continue;
                    if (found != 0 && found != m)
                        return 0;
                    found = m;
                }
            }
        }
    }
    return found;
}

// A date with the month as a name: day, month and year in any of the orders people write
// them (day month year, month day year, year month day), separated by blanks, commas,
// points, hyphens or slashes.
QDate readNamedMonthDate(const QString& text, const QLocale& locale) {
    static const QRegularExpression separators(QStringLiteral("(?:%1|[,./-])+").arg(BlankClass));
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    // A point ends an abbreviated month name; the split took it away.
    if (parts.size() != 3)
        return QDate();
    int monthAt = -1;
    for (int i = 0; i < 3; ++i)
        if (!number.match(parts[i]).hasMatch()) {
            if (monthAt >= 0)
                return QDate();
            monthAt = i;
        }
    if (monthAt < 0)
        return QDate();
    const int month = monthOfName(parts[monthAt], locale);
    if (month == 0)
        return QDate();
    QString day, year;
    if (monthAt == 0) { // December 10, 2026
        day = parts[1];
        year = parts[2];
    } else if (monthAt == 1 && parts[0].size() == 4) { // 2026 Dec 10
        year = parts[0];
        day = parts[2];
    } else if (monthAt == 1) { // 10 Dec 2026
        day = parts[0];
        year = parts[2];
    } else {
        return QDate();
    }
    if (year.size() != 4 || day.size() > 2)
        return QDate();
    return QDate(year.toInt(), month, day.toInt());
}

// The half of the day of an AM/PM text, in English or in the locale's texts; nullopt when
// it is none.
std::optional<bool> afternoonOf(const QString& text, const QLocale& locale) {
    const QString word = text.trimmed();
    for (const auto& [am, pm] : {std::pair{QStringLiteral("AM"), QStringLiteral("PM")},
                                 std::pair{locale.amText(), locale.pmText()}}) {
        if (!am.isEmpty() && word.compare(am, Qt::CaseInsensitive) == 0)
            return false;
        if (!pm.isEmpty() && word.compare(pm, Qt::CaseInsensitive) == 0)
            return true;
    }
    return std::nullopt;
}

// The three numbers of a numeric date: "/", "." or "-" between them, the same twice.
struct NumericDate {
    int year = 0;
    int first = 0;  // day or month, as the order says; the month when the year comes first
    int second = 0; // the other one
    bool yearFirst = false;
    QChar separator;
};

std::optional<NumericDate> numericDate(const QString& text) {
    static const QRegularExpression shape(
        QStringLiteral("^([0-9]{1,4})([./-])([0-9]{1,2})\\2([0-9]{1,4})$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    NumericDate date;
    date.separator = m.captured(2).at(0);
    if (m.capturedLength(1) == 4) { // 2026/03/04: year, month, day
        if (m.capturedLength(4) > 2)
            return std::nullopt;
        date.yearFirst = true;
        date.year = m.captured(1).toInt();
        date.first = m.captured(3).toInt();
        date.second = m.captured(4).toInt();
        return date;
    }
    const qsizetype yearDigits = m.capturedLength(4);
    if (m.capturedLength(1) > 2 || (yearDigits != 2 && yearDigits != 4))
        return std::nullopt;
    date.year = m.captured(4).toInt();
    if (yearDigits == 2)
        date.year += date.year < 30 ? 2000 : 1900; // the window of two-digit years
    date.first = m.captured(1).toInt();
    date.second = m.captured(3).toInt();
    return date;
}

QDate dateInOrder(const NumericDate& d, DayMonthOrder order) {
    if (d.yearFirst)
        return QDate(d.year, d.first, d.second);
    return order == DayMonthOrder::DayFirst ? QDate(d.year, d.second, d.first)
                                            : QDate(d.year, d.first, d.second);
}

// A date-time text cut into its date and its time at the end (hours, minutes, maybe
// seconds, maybe the text of a half of the day).
struct DateAndTime {
    QString date;
    bool hasTime = false;
    bool halfOfDay = false; // a text after the time, such as "PM"
    QTime time = QTime(0, 0);
    bool valid = true; // false: a time that is none (hour 25, an unknown half of the day)
};

DateAndTime splitTime(const QString& body, const QLocale& locale) {
    static const QRegularExpression timeAtEnd(
        QStringLiteral("^(?:(.*?)(?:%1|,)+)?([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?"
                       "%1*([^0-9:\\s][^0-9:]*)?$")
            .arg(BlankClass));
    DateAndTime parts;
    parts.date = body;
    const QRegularExpressionMatch m = timeAtEnd.match(body);
    if (!m.hasMatch())
        return parts;
    parts.date = m.captured(1);
    parts.hasTime = true;
    int hour = m.captured(2).toInt();
    parts.halfOfDay = m.capturedLength(5) > 0;
    if (parts.halfOfDay) {
        const std::optional<bool> afternoon = afternoonOf(m.captured(5), locale);
        if (!afternoon || hour < 1 || hour > 12) {
            parts.valid = false;
            return parts;
        }
        hour = hour % 12 + (*afternoon ? 12 : 0);
    }
    parts.time = QTime(hour, m.captured(3).toInt(), m.captured(4).toInt());
    parts.valid = parts.time.isValid();
    return parts;
}

QString withoutOuterBlanks(QStringView text) {
    static const QRegularExpression blanks(QStringLiteral("^%1+|%1+$").arg(BlankClass));
    return text.toString().remove(blanks);
}
} // namespace

DayMonthOrder LocaleDayMonthOrder(const QLocale& locale) {
    for (const DatePattern::Piece& piece : GeneralFormatOf(locale).Date().Pieces()) {
        if (piece.kind == DatePattern::Piece::Day)
            return DayMonthOrder::DayFirst;
        if (piece.kind == DatePattern::Piece::Month || piece.kind == DatePattern::Piece::MonthName)
            return DayMonthOrder::MonthFirst;
    }
    return DayMonthOrder::DayFirst;
}

bool LocaleWritesTwelveHour(const QLocale& locale) {
    for (const DatePattern::Piece& piece : GeneralFormatOf(locale).Time().Pieces())
        if (piece.kind == DatePattern::Piece::DayPeriod ||
            (piece.kind == DatePattern::Piece::Hour && piece.twelveHour))
            return true;
    return false;
}

bool IsNumericDateText(QStringView text) {
    static const QRegularExpression start(
        QStringLiteral("^%1*[0-9]{1,4}([./-])[0-9]{1,2}\\1[0-9]").arg(BlankClass));
    return start.match(text).hasMatch();
}

std::optional<DayMonthOrder> OrderSettledBy(QStringView text) {
    const DateAndTime parts = splitTime(withoutOuterBlanks(text), QLocale::c());
    const std::optional<NumericDate> date = numericDate(parts.date);
    if (!date || date->yearFirst)
        return std::nullopt;
    const bool dayFirst = dateInOrder(*date, DayMonthOrder::DayFirst).isValid();
    const bool monthFirst = dateInOrder(*date, DayMonthOrder::MonthFirst).isValid();
    if (dayFirst == monthFirst)
        return std::nullopt;
    return dayFirst ? DayMonthOrder::DayFirst : DayMonthOrder::MonthFirst;
}

std::optional<NumericDateForm> NumericDateFormOf(QStringView text) {
    const DateAndTime parts = splitTime(withoutOuterBlanks(text), QLocale::c());
    const std::optional<NumericDate> date = numericDate(parts.date);
    // A text no order reads as a date (a time with points, "15.30.00") tells nothing.
    if (!date || date->yearFirst ||
        (!dateInOrder(*date, DayMonthOrder::DayFirst).isValid() &&
         !dateInOrder(*date, DayMonthOrder::MonthFirst).isValid()))
        return std::nullopt;
    if (date->separator == u'.')
        return NumericDateForm::Dotted;
    if (!parts.hasTime)
        return std::nullopt;
    return parts.halfOfDay ? NumericDateForm::TwelveHour : NumericDateForm::TwentyFourHour;
}

void FileDateOrder::Consider(QStringView text) {
    if (!settled_)
        settled_ = OrderSettledBy(text);
    if (!form_)
        form_ = NumericDateFormOf(text);
}

DayMonthOrder FileDateOrder::Order(const QLocale& reader) const {
    if (settled_)
        return *settled_;
    const DayMonthOrder own = LocaleDayMonthOrder(reader);
    if (!form_)
        return own;
    if (*form_ == NumericDateForm::Dotted)
        return DayMonthOrder::DayFirst;
    const bool twelveHour = *form_ == NumericDateForm::TwelveHour;
    if (twelveHour == LocaleWritesTwelveHour(reader))
        return own;
    return twelveHour ? DayMonthOrder::MonthFirst : DayMonthOrder::DayFirst;
}

QDateTime ReadUnmistakableDateTime(QStringView text, const GeneralDateFormat& own,
                                   DayMonthOrder order, bool timeAlone) {
    const QString body = withoutOuterBlanks(text);
    if (body.isEmpty())
        return QDateTime();

    static const QRegularExpression iso(
        QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})"
                       "(?:(?:T|%1+)([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$")
            .arg(BlankClass));
    if (const QRegularExpressionMatch m = iso.match(body); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time =
            m.capturedLength(4) > 0
                ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                : QTime(0, 0);
        if (!date.isValid() || !time.isValid())
            return QDateTime();
        return QDateTime(date, time, Qt::UTC);
    }

    const DateAndTime parts = splitTime(body, own.Locale());
    if (!parts.valid)
        return QDateTime();
    if (parts.date.isEmpty()) {
        if (timeAlone && parts.hasTime)
            return QDateTime(QDate(1899, 12, 30), parts.time, Qt::UTC);
        return QDateTime();
    }
    QDate date;
    if (const std::optional<NumericDate> numeric = numericDate(parts.date))
        date = dateInOrder(*numeric, order);
    else
        date = readNamedMonthDate(parts.date, own.Locale());
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, parts.time, Qt::UTC);
}
