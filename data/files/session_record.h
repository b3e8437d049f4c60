#pragma once

#include "text/file_text_locale.h"
#include "text/pattern_number.h"

#include <cstring>

// A sample's record as the session log and the real-time log hold it: the three values
// with two decimals ("#0.00", ASCII digits, the file's decimal separator), separated by
// one blank, then two blanks and 0, all in quotes, then CR LF. A save writes one for every
// sample, so the usual record is put together in line.

// Room a record needs at its pointer (the writer may write past the end it returns).
inline constexpr int SessionRecordRoom = 3 * TwoDecimalsMaxLength + 16;

inline char* WriteSessionRecord(char* p, float x, float y, float z, char decimal) {
    *p++ = '"';
    p = WritePatternNumberAs<SingleDigits, 2>(p, x, true, decimal);
    *p++ = ' ';
    p = WritePatternNumberAs<SingleDigits, 2>(p, y, true, decimal);
    *p++ = ' ';
    p = WritePatternNumberAs<SingleDigits, 2>(p, z, true, decimal);
    std::memcpy(p, "  0\"\r\n", 6);
    return p + 6;
}
