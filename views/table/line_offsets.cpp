#include "views/table/line_offsets.h"

#include <algorithm>

LineOffsets::LineOffsets(qint32 lineCount, LengthOf length)
    : count_(std::max<qint32>(lineCount, 1)), length_(std::move(length)), blockStarts_{0} {}

void LineOffsets::reach(qint32 block) {
    while (qint32(blockStarts_.size()) <= block) {
        const qint32 first = (qint32(blockStarts_.size()) - 1) * BlockLines;
        qint64 start = blockStarts_.back();
        for (qint32 line = first; line < std::min(first + BlockLines, count_); ++line)
            start += std::max<qint32>(length_(line), 0) + 1;
        blockStarts_.push_back(start);
    }
}

qint64 LineOffsets::Start(qint32 line) {
    line = std::clamp(line, 0, count_ - 1);
    const qint32 block = line / BlockLines;
    reach(block);
    qint64 start = blockStarts_[size_t(block)];
    for (qint32 l = block * BlockLines; l < line; ++l)
        start += std::max<qint32>(length_(l), 0) + 1;
    return start;
}

qint32 LineOffsets::LineAt(qint64 offset) {
    if (offset <= 0)
        return 0;
    const qint32 lastBlock = (count_ - 1) / BlockLines;
    // The blocks known so far, then further ones until one starts past the offset.
    while (qint32(blockStarts_.size()) - 1 < lastBlock && blockStarts_.back() <= offset)
        reach(qint32(blockStarts_.size()));
    const auto after = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), offset);
    const qint32 block = std::min<qint32>(qint32(after - blockStarts_.begin()) - 1, lastBlock);
    qint64 start = blockStarts_[size_t(block)];
    const qint32 end = std::min(count_, (block + 1) * BlockLines);
    for (qint32 line = block * BlockLines; line < end; ++line) {
        const qint64 next = start + std::max<qint32>(length_(line), 0) + 1;
        // An offset on the line end is below next, so it stays on that line. Any offset beyond the
        // text stops at the last line.
        if (offset < next || line == count_ - 1)
            return line;
        start = next;
    }
    return end - 1;
}

qint64 LineOffsets::Total() {
    const qint32 last = count_ - 1;
    // The last line has no line end, so two lines of 3 characters give 4 + 3 = 7.
    return Start(last) + std::max<qint32>(length_(last), 0);
}
