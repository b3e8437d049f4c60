/*
 * Shows the rows of a shared TableRows as read-only text lines in a scroll area, and paints only
 * the lines from the vertical scroll value down to the bottom of the viewport. The vertical scroll
 * bar counts lines, so its value is the first line shown; the horizontal one counts pixels. The
 * caret and the anchor are Places. Keys and the mouse move them through SetCaret or moveCaret,
 * which clamp the place, scroll the caret into view, restart the blink, repaint and report to
 * assistive tools. Character offsets for those tools come from a LineOffsets that is built on
 * first use and dropped whenever the rows change.
 */
#include "views/table/table_text_box.h"

#include "core/language.h"
#include "views/table/line_offsets.h"
#include "views/table/table_rows.h"
#include "views/table/table_text_access.h"

#include <QAccessible>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Blank space around the text, as a text box leaves it.
constexpr int Margin = 4;

// Word edges for Ctrl+Left/Right and double click; QChar::isSpace also counts tabs and other
// Unicode spaces as blanks.
bool isBlank(QChar c) {
    return c.isSpace();
}
} // namespace

TableTextBox::TableTextBox(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallTableTextAccess();
    // Line height, column widths and hit testing are all measured with this font, so changing it
    // later changes every width computed afterwards.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // The copy and select-all keys are this box's while it has the focus.
    setProperty("takesEditingKeys", true);
    // With no rows yet, LineCount is 1, so the vertical range comes out as 0 to 0.
    updateScrollBars();
}

TableTextBox::~TableTextBox() = default;

// Everything derived from the old rows is reset here: the lazily built offsets, the marked line,
// the preferred x of the up and down keys, and the widest width.
void TableTextBox::SetRows(std::shared_ptr<const TableRows> rows) {
    rows_ = std::move(rows);
    offsets_.reset();
    caret_ = anchor_ = Place{};
    marked_ = -1;
    preferredX_ = -1;
    widest_ = 0;
    const QFontMetricsF metrics(font());
    // The widest line is found as lines come on screen; the header and the first and last
    // rows give the usual width from the start.
    const qint32 count = LineCount();
    for (qint32 line = 0; line < count; ++line) {
        if (rows_ && line >= rows_->HeaderOffset() + 1 && line < count - 2)
            line = count - 2;
        widest_ = std::max(widest_, int(std::ceil(metrics.horizontalAdvance(LineText(line)))));
    }
    // The scroll bars return to the top before their ranges are recomputed for the new line count.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    tellAssistiveTools();
}

// Without rows there is still one empty line, so the caret always has a valid place.
qint32 TableTextBox::LineCount() const {
    return rows_ ? rows_->LineCount() : 1;
}

QString TableTextBox::LineText(qint32 line) const {
    return rows_ ? rows_->Line(line) : QString();
}

qint32 TableTextBox::LineLength(qint32 line) const {
    if (!rows_)
        return line == 0 ? 0 : -1;
    return rows_->LineLength(line);
}

QString TableTextBox::toPlainText() const {
    QString text;
    const qint32 count = LineCount();
    for (qint32 line = 0; line < count; ++line) {
        if (line > 0)
            text += u'\n';
        text += LineText(line);
    }
    return text;
}

QString TableTextBox::SelectedText() const {
    return TextBetween(std::min(anchor_, caret_), std::max(anchor_, caret_));
}

// Expects from <= to. For example, from {0,3} to {1,2} over "abcdef" and "xyz" gives "def\nxy".
QString TableTextBox::TextBetween(Place from, Place to) const {
    QString text;
    for (qint32 line = from.line; line <= to.line; ++line) {
        const QString whole = LineText(line);
        const qint32 first = line == from.line ? from.column : 0;
        const qint32 last = line == to.line ? to.column : qint32(whole.size());
        text += whole.mid(first, last - first);
        if (line < to.line)
            text += u'\n';
    }
    return text;
}

qint32 TableTextBox::SelectionLength() const {
    const Place from = std::min(anchor_, caret_);
    const Place to = std::max(anchor_, caret_);
    if (from.line == to.line)
        return to.column - from.column;
    // Accumulated in 64 bits and capped at the qint32 maximum. For example, from {0,3} to {2,1}
    // with line lengths 6 and 4 gives (6−3+1) + (4+1) + 1 = 10.
    qint64 length = LineLength(from.line) - from.column + 1;
    for (qint32 line = from.line + 1; line < to.line; ++line)
        length += LineLength(line) + 1;
    length += to.column;
    return qint32(std::min<qint64>(length, std::numeric_limits<qint32>::max()));
}

TableTextBox::Place TableTextBox::clamped(Place place) const {
    place.line = std::clamp(place.line, 0, LineCount() - 1);
    // The max with 0 turns the −1 length of a missing line into column 0.
    place.column = std::clamp(place.column, 0, std::max(LineLength(place.line), 0));
    return place;
}

// Leaves preferredX_ alone, so repeated up and down moves keep their column; SetCaret clears it
// for every other kind of move.
void TableTextBox::moveCaret(Place place, bool keepAnchor) {
    caret_ = clamped(place);
    if (!keepAnchor)
        anchor_ = caret_;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    tellAssistiveTools();
}

void TableTextBox::SetCaret(Place place, bool keepAnchor) {
    preferredX_ = -1;
    moveCaret(place, keepAnchor);
}

void TableTextBox::SelectAll() {
    const qint32 last = LineCount() - 1;
    anchor_ = Place{};
    // Sets the places directly rather than through moveCaret, so the view does not scroll to the
    // end and the blink is not restarted.
    caret_ = Place{last, std::max(LineLength(last), 0)};
    viewport()->update();
    tellAssistiveTools();
}

void TableTextBox::Copy() const {
    if (HasSelection())
        QGuiApplication::clipboard()->setText(SelectedText());
}

void TableTextBox::SelectLine(qint32 line) {
    if (line < 0 || line >= LineCount())
        return;
    preferredX_ = -1;
    anchor_ = Place{line, 0};
    // The anchor is set first and kept, so the whole line becomes selected and the view scrolls to
    // the line's end.
    moveCaret(Place{line, LineLength(line)}, true);
}

bool TableTextBox::MarkLine(qint32 line) {
    if (line < 0 || line >= LineCount())
        return false;
    // fontOf makes this line bold and paintEvent draws it in red; SetCaret then collapses any
    // selection.
    marked_ = line;
    SetCaret(Place{line, 0});
    return true;
}

LineOffsets& TableTextBox::offsets() const {
    // The lambda captures this, so LineOffsets reads lengths from the current rows. SetRows resets
    // the pointer so that the next call measures the new rows.
    if (!offsets_)
        offsets_ = std::make_unique<LineOffsets>(LineCount(),
                                                 [this](qint32 line) { return LineLength(line); });
    return *offsets_;
}

qint64 TableTextBox::CharacterCount() const {
    return offsets().Total();
}

qint64 TableTextBox::OffsetOf(Place place) const {
    place = clamped(place);
    // The place is clamped first, so a column past the line end counts as the line end.
    return offsets().Start(place.line) + place.column;
}

TableTextBox::Place TableTextBox::PlaceOf(qint64 offset) const {
    // An offset that falls on a line end maps to that line's last column, because the column is
    // clamped to the line length.
    const qint32 line = offsets().LineAt(offset);
    const qint64 column = offset - offsets().Start(line);
    return clamped(Place{line, qint32(std::clamp<qint64>(column, 0, LineLength(line)))});
}

void TableTextBox::ShowLine(qint32 line) {
    QScrollBar* vertical = verticalScrollBar();
    // Only scrolls when the line lies outside the visible range, and then puts it at the top.
    if (line < vertical->value() || line >= vertical->value() + visibleLines())
        vertical->setValue(line);
}

void TableTextBox::tellAssistiveTools() {
    // Without a listener the offsets, which a table of a million rows measures once and
    // slowly, are not asked for.
    if (!QAccessible::isActive())
        return;
    auto offset = [this](Place place) {
        // Qt's accessibility events take int positions, so offsets past that range are capped.
        return int(std::min<qint64>(OffsetOf(place), std::numeric_limits<int>::max()));
    };
    const int caret = offset(caret_);
    // A selection event is also sent once after the selection disappears, so that the tool hears
    // it is now empty; toldSelection_ records whether the last report had one.
    if (HasSelection() || toldSelection_) {
        QAccessibleTextSelectionEvent selection(this, offset(std::min(anchor_, caret_)),
                                                offset(std::max(anchor_, caret_)));
        selection.setCursorPosition(caret);
        QAccessible::updateAccessibility(&selection);
        toldSelection_ = HasSelection();
    }
    QAccessibleTextCursorEvent moved(this, caret);
    QAccessible::updateAccessibility(&moved);
}

QFont TableTextBox::fontOf(qint32 line) const {
    QFont f = font();
    // Bold changes widths, so every width on the marked line must be measured with this font
    // rather than font().
    if (line == marked_)
        f.setBold(true);
    return f;
}

int TableTextBox::lineHeight() const {
    return std::max(1, QFontMetrics(font()).lineSpacing());
}

int TableTextBox::visibleLines() const {
    // Counts whole lines that fit inside the margins. For example, a height of 208 with a line
    // height of 20 gives (208−8)/20 = 10.
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight());
}

qreal TableTextBox::xOf(qint32 line, qint32 column) const {
    // Width in pixels of the first column characters, without the margin or the scroll offset.
    return QFontMetricsF(fontOf(line)).horizontalAdvance(LineText(line).left(column));
}

QRect TableTextBox::PlaceRect(Place place) const {
    // Can be negative or below the viewport for lines that are off screen; callers check that
    // before painting.
    const int top = Margin + (place.line - verticalScrollBar()->value()) * lineHeight();
    const int x = Margin - horizontalScrollBar()->value() + int(xOf(place.line, place.column));
    return QRect(x, top, 1, lineHeight());
}

TableTextBox::Place TableTextBox::placeAt(QPoint point) const {
    const int first = verticalScrollBar()->value();
    const qint32 line =
        std::clamp(first + (point.y() - Margin) / lineHeight() - (point.y() < Margin ? 1 : 0), 0,
                   LineCount() - 1);
    const qreal x = point.x() - Margin + horizontalScrollBar()->value();
    const QString text = LineText(line);
    const QFontMetricsF metrics(fontOf(line));
    // The boundary between characters nearest to the point.
    qint32 best = 0;
    qreal bestDistance = std::abs(x);
    // Measures the prefix up to every column boundary, so the cost grows with the square of the
    // line length. On a tie the earlier column wins because the comparison is strict.
    for (qint32 column = 1; column <= text.size(); ++column) {
        const qreal distance = std::abs(metrics.horizontalAdvance(text.left(column)) - x);
        if (distance < bestDistance) {
            best = column;
            bestDistance = distance;
        }
    }
    return Place{line, best};
}

void TableTextBox::ensureCaretVisible() {
    QScrollBar* vertical = verticalScrollBar();
    if (caret_.line < vertical->value())
        vertical->setValue(caret_.line);
    else if (caret_.line >= vertical->value() + visibleLines())
        vertical->setValue(caret_.line - visibleLines() + 1);
    QScrollBar* horizontal = horizontalScrollBar();
    const int x = int(xOf(caret_.line, caret_.column));
    const int width = viewport()->width() - 2 * Margin;
    // Horizontal values are pixels of text without the margin, compared against the viewport width
    // minus both margins.
    if (x < horizontal->value())
        horizontal->setValue(x);
    else if (x > horizontal->value() + width)
        horizontal->setValue(x - width);
}

void TableTextBox::updateScrollBars() {
    const int lines = visibleLines();
    verticalScrollBar()->setRange(0, std::max(0, LineCount() - lines));
    verticalScrollBar()->setPageStep(lines);
    verticalScrollBar()->setSingleStep(1);
    const int width = viewport()->width();
    // Scrolls just far enough to show the widest line measured so far plus both margins; widest_
    // grows in paintEvent, so this range can widen while scrolling.
    horizontalScrollBar()->setRange(0, std::max(0, widest_ + 2 * Margin - width));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(QFontMetrics(font()).averageCharWidth());
}

void TableTextBox::restartBlink() {
    // The caret shows at once after every move. The timer toggles it every half flash time, and a
    // flash time of 0 stops the timer and leaves it on.
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void TableTextBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = lineHeight();
    const int first = verticalScrollBar()->value();
    const int left = Margin - horizontalScrollBar()->value();
    const Place from = std::min(anchor_, caret_);
    const Place to = std::max(anchor_, caret_);
    const QPalette& colours = palette();
    // Collects widths of the lines painted now; compared with widest_ at the end.
    int widest = widest_;
    for (qint32 line = first; line < LineCount(); ++line) {
        const int top = Margin + (line - first) * height;
        // Painting stops at the first line whose top is below the viewport, which is what keeps
        // huge tables fast.
        if (top >= viewport()->height())
            break;
        const QString text = LineText(line);
        const QFont lineFont = fontOf(line);
        const QFontMetricsF metrics(lineFont);
        painter.setFont(lineFont);
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(text))));
        // TextDontClip together with a box at least as wide as the viewport keeps long lines from
        // being cut short before the scroll offset applies.
        const QRectF box(left, top, std::max<qreal>(viewport()->width(), widest_ + Margin), height);
        const QColor ink = line == marked_ ? QColor(Qt::red) : colours.color(QPalette::Text);
        painter.setPen(ink);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
        if (HasSelection() && line >= from.line && line <= to.line) {
            const qint32 start = line == from.line ? from.column : 0;
            const qint32 end = line == to.line ? to.column : qint32(text.size());
            const qreal x0 = metrics.horizontalAdvance(text.left(start));
            // A selected line end shows as the width of a blank.
            const qreal x1 = metrics.horizontalAdvance(text.left(end)) +
                             (line < to.line ? metrics.horizontalAdvance(u' ') : 0);
            const QRectF selected(left + x0, top, x1 - x0, height);
            // The highlight is filled over the text already drawn, then the same text is drawn
            // again in the highlighted colour, clipped to the selected rectangle.
            painter.fillRect(selected, colours.brush(QPalette::Highlight));
            painter.save();
            painter.setClipRect(selected);
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
            painter.restore();
        }
    }
    if (hasFocus() && caretOn_) {
        const QRect caret = PlaceRect(caret_);
        if (caret.bottom() >= 0 && caret.top() < viewport()->height())
            painter.fillRect(caret, colours.color(QPalette::Text));
    }
    // The range update is queued to run after this paint returns, rather than changing the scroll
    // bars in the middle of painting.
    if (widest > widest_) {
        widest_ = widest;
        QMetaObject::invokeMethod(
            this, [this] { updateScrollBars(); }, Qt::QueuedConnection);
    }
}

void TableTextBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Both the number of visible lines and the viewport width depend on the size.
    updateScrollBars();
}

// Ignores the deltas and repaints everything, since paintEvent reads the scroll values directly.
void TableTextBox::scrollContentsBy(int, int) {
    viewport()->update();
}

bool TableTextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override keeps window-level shortcuts from taking these keys, so they
        // arrive at keyPressEvent instead.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TableTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const Place from = std::min(anchor_, caret_);
    const Place to = std::max(anchor_, caret_);
    const qint32 last = LineCount() - 1;
    auto vertical = [&](qint32 lines) {
        // The x is taken from the caret only on the first vertical move, so passing through a
        // short line and back returns to the original column.
        if (preferredX_ < 0)
            preferredX_ = xOf(caret_.line, caret_.column);
        const qint32 line = std::clamp(caret_.line + lines, 0, last);
        const QString text = LineText(line);
        const QFontMetricsF metrics(fontOf(line));
        qint32 column = 0;
        // Column 0 sits at x 0, so its distance is preferredX_ itself.
        qreal distance = preferredX_;
        for (qint32 c = 1; c <= text.size(); ++c) {
            const qreal d = std::abs(metrics.horizontalAdvance(text.left(c)) - preferredX_);
            if (d < distance) {
                distance = d;
                column = c;
            }
        }
        moveCaret(Place{line, column}, shift);
    };
    // Forward skips the rest of the word and then the blanks, landing on the next word's start; at
    // a line end it goes to the next line's start. Backward mirrors this.
    auto word = [&](bool forward) {
        Place at = caret_;
        const QString text = LineText(at.line);
        if (forward) {
            if (at.column >= text.size() && at.line < last)
                return Place{at.line + 1, 0};
            while (at.column < text.size() && !isBlank(text.at(at.column)))
                ++at.column;
            while (at.column < text.size() && isBlank(text.at(at.column)))
                ++at.column;
        } else {
            if (at.column == 0 && at.line > 0)
                return Place{at.line - 1, qint32(LineText(at.line - 1).size())};
            while (at.column > 0 && isBlank(text.at(at.column - 1)))
                --at.column;
            while (at.column > 0 && !isBlank(text.at(at.column - 1)))
                --at.column;
        }
        return at;
    };
    switch (event->key()) {
    case Qt::Key_Up:
        vertical(-1);
        break;
    case Qt::Key_Down:
        vertical(1);
        break;
    case Qt::Key_PageUp:
        vertical(-visibleLines());
        break;
    case Qt::Key_PageDown:
        vertical(visibleLines());
        break;
    case Qt::Key_Left:
        if (control)
            SetCaret(word(false), shift);
        else if (HasSelection() && !shift)
            SetCaret(from);
        else if (caret_.column > 0)
            SetCaret(Place{caret_.line, caret_.column - 1}, shift);
        else if (caret_.line > 0)
            SetCaret(Place{caret_.line - 1, LineLength(caret_.line - 1)}, shift);
        break;
    case Qt::Key_Right:
        if (control)
            SetCaret(word(true), shift);
        else if (HasSelection() && !shift)
            SetCaret(to);
        else if (caret_.column < LineLength(caret_.line))
            SetCaret(Place{caret_.line, caret_.column + 1}, shift);
        else if (caret_.line < last)
            SetCaret(Place{caret_.line + 1, 0}, shift);
        break;
    case Qt::Key_Home:
        SetCaret(control ? Place{} : Place{caret_.line, 0}, shift);
        break;
    case Qt::Key_End:
        SetCaret(control ? Place{last, LineLength(last)}
                         : Place{caret_.line, LineLength(caret_.line)},
                 shift);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Only the single-line arrows report here; page, home, end and word moves do not emit
    // CaretMoved.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        emit CaretMoved();
}

void TableTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // Shift extends from the existing anchor instead of starting a new selection.
    SetCaret(placeAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TableTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Extends from the anchor set by the press or by a double click.
    SetCaret(placeAt(event->position().toPoint()), true);
}

void TableTextBox::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
    // Emitted on release of any button, after the press has placed the caret.
    emit CaretMoved();
}

void TableTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the pointer: the run of characters between blanks.
    const Place at = placeAt(event->position().toPoint());
    const QString text = LineText(at.line);
    qint32 start = at.column;
    qint32 end = at.column;
    // On a blank, start and end stay equal and nothing is selected.
    while (start > 0 && !isBlank(text.at(start - 1)))
        --start;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    anchor_ = Place{at.line, start};
    moveCaret(Place{at.line, end}, true);
    // Keeps dragging on, so moving with the button still down extends the selection from the
    // word's start.
    dragging_ = true;
}

void TableTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Labels come from ResString. The shortcuts are only displayed here; the keys themselves are
    // handled in keyPressEvent.
    QAction* copy = menu.addAction(ResString(3950), this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    // Copy is enabled only while there is a selection.
    copy->setEnabled(HasSelection());
    QAction* all = menu.addAction(ResString(3951), this, [this] { SelectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void TableTextBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Restarts the blink now that hasFocus is true, so the caret appears.
    restartBlink();
    viewport()->update();
}

void TableTextBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // paintEvent draws the caret only with focus, so this repaint hides it.
    blink_.stop();
    viewport()->update();
}

void TableTextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    // Repaints only the caret's rectangle, widened by a pixel on each side to cover rounding.
    viewport()->update(PlaceRect(caret_).adjusted(-1, 0, 1, 0));
}
