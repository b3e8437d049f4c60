#pragma once

#include "text/pattern_number.h"

// The four value columns of a sample's row, as the data table shows them and the
// tab-separated export writes them: x with "#0.00", then y, z and the resultant with
// "  #0.00", each blank-padded on the left to 8 characters; ASCII digits and the given
// decimal separator. The table puts them straight after the time, the export puts a tab
// before each. Millions of rows go through here, so the usual row is written in line.

// Room WriteSampleColumns needs at its pointer (it may write past the end it returns).
inline constexpr int SampleColumnsRoom = 4 * (PatternNumberRoom + 3);

namespace sample_columns_detail {
inline constexpr int ColumnWidth = 8;

// Two blanks before a number, padded to 8, are the number padded to 8 with at least two
// blanks.
template <int Digits, bool TwoBlanks>
[[gnu::always_inline]] inline char* writeColumn(char* p, double value, char decimal) {
    return WritePatternNumberAs<Digits, 2>(p, value, true, decimal, ColumnWidth, TwoBlanks ? 2 : 0);
}
} // namespace sample_columns_detail

template <bool Tabs>
[[gnu::always_inline]] inline char* WriteSampleColumns(char* p, float x, float y, float z,
                                                       double res, char decimal) {
    using namespace sample_columns_detail;
    if (Tabs)
        *p++ = '\t';
    p = writeColumn<SingleDigits, false>(p, x, decimal);
    if (Tabs)
        *p++ = '\t';
    p = writeColumn<SingleDigits, true>(p, y, decimal);
    if (Tabs)
        *p++ = '\t';
    p = writeColumn<SingleDigits, true>(p, z, decimal);
    if (Tabs)
        *p++ = '\t';
    return writeColumn<DoubleDigits, true>(p, res, decimal);
}
