#include "views/table/line_offsets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Lines of varied lengths, some empty, across several blocks.
std::vector<qint32> lengths(qint32 count) {
    std::vector<qint32> out;
    for (qint32 i = 0; i < count; ++i)
        out.push_back(i % 13 == 0 ? 0 : 20 + i % 9);
    return out;
}
} // namespace

// Every line's start, and every offset's line, agree with counting the text straight
// through, in one block, across block edges and in the last, partial block.
TEST(LineOffsetsTest, StartsAndLinesAgreeWithCountingStraightThrough) {
    for (qint32 count : {1, 7, LineOffsets::BlockLines, LineOffsets::BlockLines + 1, 1000}) {
        SCOPED_TRACE(count);
        const std::vector<qint32> length = lengths(count);
        LineOffsets offsets(count, [&](qint32 line) {
            return line >= 0 && line < count ? length[size_t(line)] : -1;
        });
        std::vector<qint64> starts;
        qint64 at = 0;
        for (qint32 line = 0; line < count; ++line) {
            starts.push_back(at);
            at += length[size_t(line)] + 1;
        }
        const qint64 total = at - 1;
        // Asked from the end first, then from the start: the same answers either way.
        for (qint32 line = count - 1; line >= 0; line -= 37)
            EXPECT_EQ(offsets.Start(line), starts[size_t(line)]) << line;
        for (qint32 line = 0; line < count; ++line) {
            ASSERT_EQ(offsets.Start(line), starts[size_t(line)]) << line;
            const qint64 lineEnd = starts[size_t(line)] + length[size_t(line)];
            EXPECT_EQ(offsets.LineAt(starts[size_t(line)]), line);
            EXPECT_EQ(offsets.LineAt(lineEnd), line) << "a line end belongs to its line";
        }
        EXPECT_EQ(offsets.Total(), total);
        EXPECT_EQ(offsets.LineAt(total + 50), count - 1);
        EXPECT_EQ(offsets.LineAt(-3), 0);
        EXPECT_EQ(offsets.Start(count + 5), starts.back());
    }
}

// A line near the start of a million lines is found without measuring the rest.
TEST(LineOffsetsTest, MeasuresOnlyAsFarAsItIsAsked) {
    qint64 measured = 0;
    LineOffsets offsets(1'000'000, [&](qint32) { return ++measured, qint32(60); });
    EXPECT_EQ(offsets.Start(300), 300 * 61);
    EXPECT_EQ(offsets.LineAt(61 * 1000 + 5), 1000);
    // Four blocks and the lines of the fifth up to the line asked about.
    EXPECT_LE(measured, 5 * LineOffsets::BlockLines + 300 % LineOffsets::BlockLines);
    measured = 0;
    EXPECT_EQ(offsets.Start(900), 900 * 61);
    EXPECT_LT(measured, LineOffsets::BlockLines) << "the blocks already measured are kept";
}
