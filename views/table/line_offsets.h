#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// Where each line of a text made line by line starts, a line end counting as one
// character. The starts are found only as far as they are asked for, and kept for every
// block of lines, so that a text of a million lines is measured up to the line asked
// about, once, and holds no copy of its text.
class LineOffsets {
public:
    using LengthOf = std::function<qint32(qint32 line)>;

    LineOffsets(qint32 lineCount, LengthOf length);

    qint32 LineCount() const { return count_; }
    // The offset of a line's first character (lines outside are kept inside the text).
    qint64 Start(qint32 line);
    // The line that holds an offset; an offset on a line end belongs to that line, one at
    // or past the end of the text to the last line.
    qint32 LineAt(qint64 offset);
    // Characters of the whole text, with the line ends between its lines.
    qint64 Total();

    static constexpr qint32 BlockLines = 256;

private:
    // Knows the start of block b and of those before it.
    void reach(qint32 block);

    qint32 count_;
    LengthOf length_;
    std::vector<qint64> blockStarts_; // the start of lines 0, 256, 512, ...
};
