/*
 * Gives screen readers the text of a TableTextBox through Qt's accessibility text interface.
 * Offsets count characters with each line end as one; they are turned into box places by PlaceOf
 * and back by OffsetOf, and clamped into int range. pieceAt finds the character, word, line or
 * whole text around an offset. The before and after queries step one piece from there. The factory
 * is installed once, and it answers only for table text boxes.
 */
#include "views/table/table_text_access.h"

#include "views/table/table_text_box.h"

#include <QAccessible>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {
using Place = TableTextBox::Place;

// The box counts in 64 bits and the interface in int, so a text longer than int can hold reports
// the int maximum.
int toInt(qint64 offset) {
    return int(std::clamp<qint64>(offset, 0, std::numeric_limits<int>::max()));
}

bool isBlank(QChar c) {
    return c.isSpace();
}

QAccessibleInterface* makeTableTextAccess(const QString&, QObject* object) {
    // For any other object the factory returns nullptr, which leaves that object to Qt's other
    // factories.
    if (auto* box = qobject_cast<TableTextBox*>(object))
        return new TableTextAccess(box);
    return nullptr;
}
} // namespace

void InstallTableTextAccess() {
    // A function-local static is initialised once, so the factory is installed once however many
    // boxes call this.
    static const bool installed = [] {
        QAccessible::installFactory(&makeTableTextAccess);
        return true;
    }();
    (void)installed;
}

TableTextAccess::TableTextAccess(TableTextBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

TableTextBox* TableTextAccess::box() const {
    return static_cast<TableTextBox*>(widget());
}

void* TableTextAccess::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TableTextAccess::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString TableTextAccess::text(QAccessible::Text t) const {
    // The value a reader speaks at once is the caret's line, not a million rows.
    if (t == QAccessible::Value)
        return box()->LineText(box()->CaretLine());
    return QAccessibleWidget::text(t);
}

void TableTextAccess::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // There is at most one selection, index 0. The outputs are zeroed first so that no selection
    // reads as 0..0.
    if (selectionIndex != 0 || !box()->HasSelection())
        return;
    *startOffset = toInt(box()->OffsetOf(std::min(box()->Anchor(), box()->Caret())));
    *endOffset = toInt(box()->OffsetOf(std::max(box()->Anchor(), box()->Caret())));
}

int TableTextAccess::selectionCount() const {
    return box()->HasSelection() ? 1 : 0;
}

void TableTextAccess::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TableTextAccess::removeSelection(int selectionIndex) {
    // Setting the caret where it already is, without extending, drops the selection.
    if (selectionIndex == 0)
        box()->SetCaret(box()->Caret());
}

void TableTextAccess::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    // The start becomes the anchor and the end extends from it, leaving the caret at the end.
    box()->SetCaret(box()->PlaceOf(startOffset));
    box()->SetCaret(box()->PlaceOf(endOffset), true);
}

int TableTextAccess::cursorPosition() const {
    return toInt(box()->OffsetOf(box()->Caret()));
}

void TableTextAccess::setCursorPosition(int position) {
    box()->SetCaret(box()->PlaceOf(position));
}

QString TableTextAccess::text(int startOffset, int endOffset) const {
    if (endOffset <= startOffset)
        return QString();
    return box()->TextBetween(box()->PlaceOf(startOffset), box()->PlaceOf(endOffset));
}

QString TableTextAccess::pieceAt(int offset, QAccessible::TextBoundaryType boundaryType,
                                 int* startOffset, int* endOffset) const {
    const int count = characterCount();
    // The offset is clamped so that the end of the text maps to a place as well.
    offset = std::clamp(offset, 0, count);
    const Place at = box()->PlaceOf(offset);
    const QString line = box()->LineText(at.line);
    const int lineStart = toInt(box()->OffsetOf(Place{at.line, 0}));
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        *startOffset = offset;
        *endOffset = std::min(offset + 1, count);
        return text(*startOffset, *endOffset);
    case QAccessible::WordBoundary: {
        // A word is a run of characters between blanks, as the table's columns are.
        qint32 start = at.column;
        qint32 end = at.column;
        // A word runs out to the nearest blanks. For example, in the line "  12.5  3.0" at column
        // 3, start goes back to 2 and end forward to 6, giving "12.5". On a blank, start equals
        // end and the word is empty.
        while (start > 0 && !isBlank(line.at(start - 1)))
            --start;
        while (end < line.size() && !isBlank(line.at(end)))
            ++end;
        *startOffset = lineStart + start;
        *endOffset = lineStart + end;
        return line.mid(start, end - start);
    }
    case QAccessible::NoBoundary:
        *startOffset = 0;
        *endOffset = count;
        return text(0, count);
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    default: {
        // A line with its line end, as a text box gives it.
        const bool last = at.line == box()->LineCount() - 1;
        *startOffset = lineStart;
        *endOffset = lineStart + int(line.size()) + (last ? 0 : 1);
        return last ? line : line + u'\n';
    }
    }
}

QString TableTextAccess::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    return pieceAt(offset, boundaryType, startOffset, endOffset);
}

QString TableTextAccess::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    pieceAt(offset, boundaryType, &start, &end);
    // At the start of the text there is no piece before.
    if (start <= 0) {
        *startOffset = *endOffset = 0;
        return QString();
    }
    // The character before the piece's start lies in the previous piece.
    return pieceAt(start - 1, boundaryType, startOffset, endOffset);
}

QString TableTextAccess::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    int start = 0;
    int end = 0;
    pieceAt(offset, boundaryType, &start, &end);
    const int count = characterCount();
    // When no later piece exists, or the piece does not reach past the offset (as with an empty
    // word on a blank), both outputs are set to the end and nothing is returned.
    if (end >= count || end <= offset) {
        *startOffset = *endOffset = count;
        return QString();
    }
    return pieceAt(end, boundaryType, startOffset, endOffset);
}

int TableTextAccess::characterCount() const {
    return toInt(box()->CharacterCount());
}

QRect TableTextAccess::characterRect(int offset) const {
    const Place at = box()->PlaceOf(offset);
    const QRect left = box()->PlaceRect(at);
    const QRect right = box()->PlaceRect(Place{at.line, at.column + 1});
    // The width is the distance to the next column's left edge, and at least 1 pixel.
    const QRect rect(left.topLeft(), QSize(std::max(1, right.left() - left.left()), left.height()));
    // Assistive tools expect screen coordinates, so the rectangle is mapped out of the viewport.
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int TableTextAccess::offsetAtPoint(const QPoint& point) const {
    const QPoint inside = box()->viewport()->mapFromGlobal(point);
    // Points outside the visible text give -1.
    if (!box()->viewport()->rect().contains(inside))
        return -1;
    return toInt(box()->OffsetOf(box()->PlaceAt(inside)));
}

void TableTextAccess::scrollToSubstring(int startIndex, int) {
    // Only the start is used: its line is scrolled into view.
    box()->ShowLine(box()->PlaceOf(startIndex).line);
}

QString TableTextAccess::attributes(int offset, int* startOffset, int* endOffset) const {
    // The text has no attributes of its own: one run over the whole line.
    QString line = pieceAt(offset, QAccessible::LineBoundary, startOffset, endOffset);
    (void)line;
    return QString();
}
