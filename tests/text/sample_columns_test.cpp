/*
 * Tests the writer of one table row of four sample columns against a slow build of the same text.
 * The slow build formats each value with the pattern "#0.00" under the C locale, swaps in the
 * decimal, and pads the x column to 8 characters. It gives y, z and the resultant two blanks and
 * pads them to 6, so a wide number still keeps its two blanks. The tab form puts a tab before each
 * column. The fixed set includes ties, large magnitudes, -1, infinity and NaN; random ties and
 * powers of two are added to it.
 */
#include "text/sample_columns.h"

#include "text/format_pattern.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {
// A column the long way: the windows' number text of the value's type, the two blanks,
// the padding to 8 characters.
template <class T> std::string column(T value, bool twoBlanks, char decimal) {
    // The C locale fixes '.' in the formatted text, so swapping that character is the only change
    // the decimal needs.
    std::string number = FormatPattern(value, u"#0.00", QLocale::c()).toStdString();
    for (char& c : number)
        if (c == '.')
            c = decimal;
    std::string text = twoBlanks ? "  " : "";
    // x is padded to 8 with no forced blanks; the others get two blanks, then padding to 6, so
    // each column is at least 8 characters.
    const size_t width = twoBlanks ? 6 : 8;
    if (number.size() < width)
        text.append(width - number.size(), ' ');
    return text + number;
}

std::string columns(float x, float y, float z, double res, char decimal, bool tabs) {
    std::string text;
    const std::string separator = tabs ? "\t" : "";
    text += separator + column(x, false, decimal);
    text += separator + column(y, true, decimal);
    text += separator + column(z, true, decimal);
    text += separator + column(res, true, decimal);
    return text;
}

std::string written(float x, float y, float z, double res, char decimal, bool tabs) {
    // SampleColumnsRoom is the room the writer needs for a row; the template argument picks the
    // tab form.
    std::vector<char> room(SampleColumnsRoom);
    char* end = tabs ? WriteSampleColumns<true>(room.data(), x, y, z, res, decimal)
                     : WriteSampleColumns<false>(room.data(), x, y, z, res, decimal);
    return std::string(room.data(), end);
}

// Values on, next to and between the halves of a hundredth, at every magnitude, with the
// -1 of a sample that is not available and values that are no number.
std::vector<double> values() {
    std::vector<double> v = {0,
                             0.125,
                             2.675,
                             0.005,
                             0.015,
                             99.995,
                             1234.5,
                             9999.995,
                             12345.67,
                             1e7 + 0.005,
                             1e13,
                             1e15,
                             1e15 + 0.5,
                             1e20,
                             3.4e38,
                             -1,
                             -0.125,
                             -2.675,
                             -0.004,
                             -1e15,
                             0.3,
                             123.45,
                             std::numeric_limits<double>::infinity(),
                             std::nan("")};
    // The fixed seed makes every run see the same 120000 added values.
    std::mt19937_64 random(720);
    for (int i = 0; i < 60000; ++i) {
        const double offsets[] = {0.5, 0.4999, 0.5001, 0.45, 0.55, 0.0};
        // A whole number of cents below 2000000 plus an offset gives values on or next to a half
        // hundredth, and every seventh one is made negative.
        const double cents = double(random() % 2000000) + offsets[random() % 6];
        v.push_back((i % 7 == 0 ? -cents : cents) / 100.0);
        // Powers of two from 2^-10 to 2^49 times a mantissa between 1 and 2 spread the values over
        // many magnitudes.
        v.push_back(std::ldexp(double(random() % 1000000) / 1e6 + 1.0, int(random() % 60) - 10));
    }
    return v;
}
} // namespace

TEST(SampleColumns, AgreeWithTheWindowsNumberTextsAtAndNearEveryHalf) {
    const std::vector<double> all = values();
    // The long way's columns of every value, made once: x's, the others' as singles, the
    // resultant's as a double.
    std::vector<std::string> first, single, twice;
    // Each value's three slow columns are built once, so each sliding window of four only joins
    // strings.
    for (const double v : all) {
        first.push_back(column(float(v), false, '.'));
        single.push_back(column(float(v), true, '.'));
        twice.push_back(column(v, true, '.'));
    }
    // Each window of four consecutive values gives one row, so a value is tried as x, y, z and
    // resultant in turn.
    for (size_t i = 0; i + 3 < all.size(); ++i) {
        const float x = float(all[i]), y = float(all[i + 1]), z = float(all[i + 2]);
        const double res = all[i + 3];
        // x is a float with no forced blanks, y and z are floats with two blanks, and the
        // resultant is a double, matching the writer's argument types.
        const std::string row = first[i] + single[i + 1] + single[i + 2] + twice[i + 3];
        ASSERT_EQ(written(x, y, z, res, '.', false), row)
            << all[i] << ' ' << all[i + 1] << ' ' << all[i + 2] << ' ' << res;
        // One window in five also checks the comma and tab form against the column-by-column
        // build.
        if (i % 5 == 0) {
            ASSERT_EQ(written(x, y, z, res, ',', true), columns(x, y, z, res, ',', true))
                << all[i] << ' ' << all[i + 1] << ' ' << all[i + 2] << ' ' << res;
        }
    }
}

TEST(SampleColumns, LayOutTheTableRow) {
    // With 123456.7f, x is 9 characters and gets no padding; 1234.50 is wider than 6, so it gets
    // only its two blanks.
    EXPECT_EQ(written(1.23f, 4.56f, 7.89f, 9.25, '.', false), "    1.23    4.56    7.89    9.25");
    EXPECT_EQ(written(123456.7f, 1234.5f, 0.125f, 2.675, ',', false),
              "123456,70  1234,50    0,13    2,68");
    // -1, the value of a sample that is not available, is written like any other number, after a
    // tab in each column.
    EXPECT_EQ(written(-1, -1, -1, -1, '.', true), "\t   -1.00\t   -1.00\t   -1.00\t   -1.00");
}
