#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

// The instrument's five-byte BCD time stamp: second, minute, hour, day (bits 0-5 BCD day,
// bits 6-7 the year), month. The instrument has only two bits for the year: they hold
// (year - 2012) mod 4, and a reader takes the latest date not after "now" whose bits match:
// a stamp of a day later in the year than today is from four years back, never ahead.
using InstrumentStamp = std::array<quint8, 5>;

// 0..99 as two BCD digits.
quint8 ToBcd(int value);
// Two BCD digits read as decimal; a digit above 9 ends the number (0x1F is 1, 0xF1 is 0).
int FromBcd(quint8 bcd);

InstrumentStamp EncodeStamp(const QDateTime& when);
// The date-time of a stamp, the latest not after now; nothing when a field is out of range
// or the day does not exist.
std::optional<QDateTime> DecodeStamp(const quint8* bytes, const QDateTime& now);
// The latest date-time not after now that at(year) gives for a year whose two low bits
// (year - 2012) mod 4 are yearBits. at may give an invalid date-time for a year that lacks
// the stamp's day; invalid when no year gives one.
QDateTime LatestStampTime(int yearBits, const QDateTime& now,
                          const std::function<QDateTime(int year)>& at);
