/*
 * Writes the date and time texts of table rows from seconds since the epoch. The constructor
 * compiles a plain-digit time pattern into literal and field pieces. When every field is two-digit
 * padded and fits FixedTimeBytes, it also lays out a fixed template with each field's offset. Date
 * texts are cached per day number in days_, and the last day's bytes are kept for direct copying.
 * Times the compiled pieces cannot express are written through the pattern's own Text.
 */
#include "text/table_time_text.h"

#include "platform/trapped_error.h"
#include "text/pattern_number.h"

#include <QDate>
#include <QTime>

#include <cstring>

namespace {
constexpr qint64 EpochJulianDay = 2440588; // 1 January 1970

char* writeTwo(char* p, int value) {
    *p++ = static_cast<char>('0' + value / 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}
char* writeNumber(char* p, int value) {
    if (value >= 10)
        *p++ = static_cast<char>('0' + value / 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}
char* writeBytes(char* p, const QByteArray& bytes) {
    std::memcpy(p, bytes.constData(), static_cast<size_t>(bytes.size()));
    return p + bytes.size();
}
} // namespace

RowTimeText::RowTimeText(const QString& datePattern, const QString& timePattern,
                         const QLocale& locale)
    : date_(datePattern, locale), time_(timePattern, locale) {
    // The quick path needs both ASCII digits and a pattern made only of literals, hours, minutes,
    // seconds and day periods.
    quickTime_ = time_.PlainDigits() && compileTime();
    if (quickTime_)
        for (const Piece& piece : pieces_)
            quickRoom_ += piece.field == Field::Literal ? piece.text.size()
                          : piece.field == Field::DayPeriod
                              ? qMax(piece.text.size(), piece.pm.size())
                              : 2;
    fixedTime_ = quickTime_ && compileFixed();
    // When the fixed template is used, its writer is given at least FixedTimeBytes of room.
    if (fixedTime_)
        quickRoom_ = qMax(quickRoom_, FixedTimeBytes);
}

bool RowTimeText::compileTime() {
    pieces_.clear();
    using P = DatePattern::Piece;
    for (const P& piece : time_.Pieces()) {
        // A width of 2 marks a zero-padded field.
        const bool padded = piece.width == 2;
        switch (piece.kind) {
        case P::Literal:
            pieces_.push_back({Field::Literal, piece.text.toUtf8(), {}});
            break;
        case P::Hour:
            pieces_.push_back({piece.twelveHour ? (padded ? Field::Hour12Padded : Field::Hour12)
                                                : (padded ? Field::Hour24Padded : Field::Hour24),
                               {},
                               {}});
            break;
        case P::Minute:
            pieces_.push_back({padded ? Field::MinutePadded : Field::Minute, {}, {}});
            break;
        case P::Second:
            pieces_.push_back({padded ? Field::SecondPadded : Field::Second, {}, {}});
            break;
        case P::DayPeriod:
            pieces_.push_back({Field::DayPeriod, piece.text.toUtf8(), piece.pm.toUtf8()});
            break;
        default:
            return false; // fractions of a second, dates: written by the pattern itself
        }
    }
    return true;
}

// Copies the literals into fixedText_ and records where each two-digit field goes. For example,
// HH:mm:ss gives hourAt_ 0, minuteAt_ 3, secondAt_ 6 and fixedLength_ 8.
bool RowTimeText::compileFixed() {
    qsizetype at = 0;
    for (const Piece& piece : pieces_) {
        qsizetype* field = nullptr;
        switch (piece.field) {
        case Field::Literal:
            if (at + piece.text.size() > FixedTimeBytes)
                return false;
            std::memcpy(fixedText_ + at, piece.text.constData(),
                        static_cast<size_t>(piece.text.size()));
            at += piece.text.size();
            continue;
        case Field::Hour24Padded:
        case Field::Hour12Padded:
            twelveHour_ = piece.field == Field::Hour12Padded;
            field = &hourAt_;
            break;
        case Field::MinutePadded:
            field = &minuteAt_;
            break;
        case Field::SecondPadded:
            field = &secondAt_;
            break;
        default:
            return false; // a field of one or two digits, a day period: lengths that vary
        }
        // An offset that is already zero or more means the field appeared earlier. This relies on
        // the offsets starting below zero.
        if (*field >= 0 || at + 2 > FixedTimeBytes)
            return false; // a field twice
        *field = at;
        at += 2;
    }
    fixedLength_ = at;
    return true;
}

void RowTimeText::AppendTime(TextBuffer& out, int secondOfDay) {
    if (!quickTime_) {
        // The date is arbitrary, because the time pattern writes no date part.
        out.Append(time_
                       .Text(QDate(2000, 1, 1),
                             QTime(secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60))
                       .toUtf8());
        return;
    }
    // Reserves quickRoom_ bytes, writes into them, and then commits only up to the returned end.
    out.Used(writeTime(out.Room(quickRoom_), secondOfDay));
}

char* RowTimeText::writeTime(char* p, int secondOfDay) const {
    return fixedTime_ ? writeFixedTime(p, static_cast<unsigned>(secondOfDay))
                      : writePieces(p, secondOfDay);
}

char* RowTimeText::writePieces(char* p, int secondOfDay) const {
    const int hour = secondOfDay / 3600;
    const int minute = secondOfDay / 60 % 60;
    const int second = secondOfDay % 60;
    // Hour 0 shows as 12 and hour 13 as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    for (const Piece& piece : pieces_) {
        switch (piece.field) {
        case Field::Literal:
            if (piece.text.size() == 1)
                *p++ = piece.text.at(0);
            else
                p = writeBytes(p, piece.text);
            break;
        case Field::Hour24:
            p = writeNumber(p, hour);
            break;
        case Field::Hour24Padded:
            p = writeTwo(p, hour);
            break;
        case Field::Hour12:
            p = writeNumber(p, hour12);
            break;
        case Field::Hour12Padded:
            p = writeTwo(p, hour12);
            break;
        case Field::Minute:
            p = writeNumber(p, minute);
            break;
        case Field::MinutePadded:
            p = writeTwo(p, minute);
            break;
        case Field::Second:
            p = writeNumber(p, second);
            break;
        case Field::SecondPadded:
            p = writeTwo(p, second);
            break;
        case Field::DayPeriod:
            // Hours before 12 take the first day-period text, and the rest take pm.
            p = writeBytes(p, hour < 12 ? piece.text : piece.pm);
            break;
        }
    }
    return p;
}

void RowTimeText::takeDay(qint64 day) {
    auto known = days_.constFind(day);
    if (known == days_.constEnd()) {
        // The day count is relative to 1970. A day outside QDate's range raises the overflow
        // error.
        const QDate date = QDate::fromJulianDay(EpochJulianDay + day);
        if (!date.isValid())
            RaiseError(ErrorNumber::Overflow, QStringLiteral("Overflow"));
        // Each distinct day is formatted once and then served from days_.
        known = days_.insert(day, date_.Text(date).toUtf8());
    }
    lastDay_ = day;
    lastDayStart_ = day * 86400;
    haveLastDay_ = true;
    lastDayText_ = known.value();
    lastDayLength_ = lastDayText_.size();
    // The quick date-and-time path needs both the fixed time template and a day text short enough
    // for lastDayBytes_.
    quickDay_ = fixedTime_ && lastDayLength_ <= QuickDayBytes;
    if (lastDayLength_ <= QuickDayBytes)
        std::memcpy(lastDayBytes_, lastDayText_.constData(), static_cast<size_t>(lastDayLength_));
}

void RowTimeText::AppendDate(TextBuffer& out, qint64 day) {
    if (!haveLastDay_ || day != lastDay_)
        takeDay(day);
    out.Append(lastDayText_);
}

void RowTimeText::appendDateAndTime(TextBuffer& out, qint64 secondsSinceEpoch) {
    qint64 day = 0;
    int second = 0;
    SplitSeconds(secondsSinceEpoch, day, second);
    if (!haveLastDay_ || day != lastDay_)
        takeDay(day);
    if (quickDay_) {
        AppendDateAndTime(out, secondsSinceEpoch);
        return;
    }
    if (quickTime_ && lastDayLength_ <= QuickDayBytes) {
        char* p = out.Room(QuickDayBytes + 1 + quickRoom_);
        // All QuickDayBytes are copied, but p advances only by the real length. Any bytes past
        // that are overwritten by the blank and the time, and the reserved room covers the full
        // copy.
        std::memcpy(p, lastDayBytes_, QuickDayBytes);
        p += lastDayLength_;
        *p++ = ' ';
        out.Used(writeTime(p, second));
        return;
    }
    out.Append(lastDayText_);
    out.Append(' ');
    AppendTime(out, second);
}

void RowTimeText::AppendGeneral(TextBuffer& out, qint64 secondsSinceEpoch) {
    qint64 day = 0;
    int second = 0;
    SplitSeconds(secondsSinceEpoch, day, second);
    AppendDate(out, day);
    // A time of exactly midnight gives the date alone.
    if (second != 0) {
        out.Append(' ');
        AppendTime(out, second);
    }
}
