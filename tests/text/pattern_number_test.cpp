// The quick layout of numbers by format pattern that files and the table use, against its
// long way.
#include "text/pattern_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>

namespace {
// Writes one value by the runtime form of the writer into a PatternNumberRoom buffer and returns
// the text as a string.
std::string pattern(double value, int digits, int decimals, bool integerDigit, char point = '.') {
    char text[PatternNumberRoom];
    return std::string(text,
                       WritePatternNumber(text, value, digits, decimals, integerDigit, point));
}

// The same through the layouts fixed beforehand.
std::string patternAs(double value, int digits, int decimals, bool integerDigit) {
    char text[PatternNumberRoom];
    // Only four layouts are built. digits is either SingleDigits or otherwise taken as
    // DoubleDigits, and any decimals other than 2 are taken as 4, so callers must pass 2 or 4.
    const bool single = digits == SingleDigits;
    char* end =
        decimals == 2
            ? (single ? WritePatternNumberAs<SingleDigits, 2>(text, value, integerDigit, '.')
                      : WritePatternNumberAs<DoubleDigits, 2>(text, value, integerDigit, '.'))
            : (single ? WritePatternNumberAs<SingleDigits, 4>(text, value, integerDigit, '.')
                      : WritePatternNumberAs<DoubleDigits, 4>(text, value, integerDigit, '.'));
    return std::string(text, end);
}
} // namespace

// Without integerDigit, no zero is written before the point (".5000", "-.5000"); with it, "0.13".
// A negative value that rounds to zero loses its sign. 2.675f gives "2.68" with SingleDigits, read
// at seven digits as 2.675000, but "2.67" with DoubleDigits, which sees its exact value just below
// the half.
TEST(PatternNumber, LaysOutTheFormatPatterns) {
    const struct {
        double value;
        int digits, decimals;
        bool integerDigit;
        const char* text;
    } cases[] = {
        {0.5, SingleDigits, 4, false, ".5000"},
        {0.0, SingleDigits, 4, false, ".0000"},
        {-1.0, SingleDigits, 4, false, "-1.0000"},
        {-0.5, SingleDigits, 4, false, "-.5000"},
        {-0.00004, DoubleDigits, 4, false, ".0000"},
        {0.00005, DoubleDigits, 4, false, ".0001"},
        {1234.5, SingleDigits, 4, false, "1234.5000"},
        // Seven significant digits of a single-precision value, then the rounding.
        {double(1234.5678f), SingleDigits, 4, false, "1234.5680"},
        {double(2.675f), SingleDigits, 2, true, "2.68"},
        {double(0.125f), SingleDigits, 2, true, "0.13"},
        {double(2.675f), DoubleDigits, 2, true, "2.67"},
        {99.995, DoubleDigits, 2, true, "100.00"},
        {0.0, SingleDigits, 2, true, "0.00"},
        {-0.001, SingleDigits, 2, true, "0.00"},
        {1.0e20, DoubleDigits, 2, true, "100000000000000000000.00"},
        {9.99995, DoubleDigits, 4, false, "10.0000"},
    };
    // The runtime writer and the writer fixed at compile time must give the same text for every
    // case.
    for (const auto& c : cases) {
        EXPECT_EQ(pattern(c.value, c.digits, c.decimals, c.integerDigit), c.text) << c.value;
        EXPECT_EQ(patternAs(c.value, c.digits, c.decimals, c.integerDigit), c.text) << c.value;
    }
    // The point argument changes only the separator character.
    EXPECT_EQ(pattern(0.5, SingleDigits, 4, false, ','), ",5000");
}

// Entry n of the table holds the four characters of n padded with zeros, first character in the
// lowest byte. So entry 42 must decode to "0042", checked against snprintf for all 10000 entries.
TEST(PatternNumber, FourDigitsOfEveryValueBelowTenThousand) {
    for (std::uint32_t n = 0; n < 10000; ++n) {
        const std::uint32_t bits = pattern_number_detail::FourDigits.digits[n];
        // The fifth byte stays zero and ends the string for ASSERT_STREQ.
        char text[5] = {};
        for (int i = 0; i < 4; ++i)
            text[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%04u", n);
        ASSERT_STREQ(text, expected);
    }
}

TEST(PatternNumber, FixedLayoutsPadToTheirWidth) {
    const struct {
        double value;
        int width, leastBlanks;
        const char* text;
    } cases[] = {
        {1.5, 8, 0, "    1.50"},
        {-1.0, 6, 0, " -1.00"},
        {1234.5, 8, 0, " 1234.50"},
        {1234.5, 6, 0, "1234.50"},
        {1234.5, 8, 2, "  1234.50"},
        {1.5, 8, 2, "    1.50"},
        {12345.5, 8, 0, "12345.50"},
        {12345.5, 8, 2, "  12345.50"}, // past 10^4: the long way, padded the same
        {-12345.5, 8, 0, "-12345.50"},
        {0.004, 8, 0, "    0.00"},
        {1e20, 8, 0, "100000000000000000000.00"},
        {2.675, 0, 0, "2.68"}, // past the quick way's half: the long way
        {2.675, 6, 0, "  2.68"},
        {2.675, 0, 2, "  2.68"},
    };
    for (const auto& c : cases) {
        char text[PatternNumberRoom];
        // Narrowing through float gives the single-precision value that SingleDigits expects.
        const char* end = WritePatternNumberAs<SingleDigits, 2>(text, double(float(c.value)), true,
                                                                '.', c.width, c.leastBlanks);
        EXPECT_EQ(std::string(static_cast<const char*>(text), end), c.text)
            << c.value << ' ' << c.width << ' ' << c.leastBlanks;
    }
}

// About 570000 values of k, each with six offsets, two decimal counts and two precisions, give
// roughly 13.7 million comparisons with the writer that goes by significant digits.
TEST(PatternNumber, ShortWayAgreesWithTheSignificantDigits) {
    // Values on, and next to, every rounding tie of 2 and 4 decimals, in both precisions.
    for (int k = -2000000; k <= 2000000; k += 7) {
        for (double offset : {0.0, 0.5, 0.4999, 0.5001, 0.45, 0.55}) {
            for (int decimals : {2, 4}) {
                // For example, k = 267 with offset 0.5 and 2 decimals gives 2.675, a tie; 0.4999
                // and 0.5001 land just either side of it.
                const double exact = (k + offset) / (decimals == 2 ? 100.0 : 10000.0);
                for (int digits : {SingleDigits, DoubleDigits}) {
                    // For SingleDigits the value is first narrowed to float, so both writers see a
                    // value that a float can hold.
                    const double v = digits == SingleDigits ? double(float(exact)) : exact;
                    char slow[PatternNumberRoom];
                    const std::string b(slow, WritePatternNumberBySignificantDigits(
                                                  slow, v, digits, decimals, false, '.'));
                    ASSERT_EQ(pattern(v, digits, decimals, false), b) << v;
                }
            }
        }
    }
}

TEST(PatternNumber, ShortWayAgreesAtEveryMagnitude) {
    // Values of every size from 10^-6 to 10^17, and values on and next to the ties of the
    // last decimal up to 10^13, in both precisions and with both the exports' decimals.
    std::mt19937_64 random(720);
    for (int i = 0; i < 200000; ++i) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        // Exponents from -6 to 17 and mantissas from 1 up to just under 10 cover every size from
        // 10^-6 to 10^17.
        const int exponent = static_cast<int>(random() % 24) - 6;
        const double mantissa = 1.0 + static_cast<double>(random() % 9000000000) / 1e9;
        const double offsets[] = {0.5, 0.45, 0.55, 0.4999, 0.5001, 0.0};
        const double offset = offsets[random() % std::size(offsets)];
        // whole is below 10^13. Divided by 10^decimals with an offset, it puts values on or near a
        // tie of the last decimal.
        const auto whole = static_cast<double>(random() % 10000000000000);
        for (int decimals : {2, 4}) {
            const double values[] = {sign * mantissa * std::pow(10.0, exponent),
                                     sign * (whole + offset) / std::pow(10.0, decimals)};
            for (const double exact : values) {
                for (int digits : {SingleDigits, DoubleDigits}) {
                    const double v = digits == SingleDigits ? double(float(exact)) : exact;
                    char slow[PatternNumberRoom];
                    const std::string b(slow, WritePatternNumberBySignificantDigits(
                                                  slow, v, digits, decimals, false, '.'));
                    ASSERT_EQ(pattern(v, digits, decimals, false), b) << v;
                    // The fixed layouts are checked against the same slow text as the runtime
                    // writer.
                    ASSERT_EQ(patternAs(v, digits, decimals, false), b) << v;
                }
            }
        }
    }
}
