// What a screen reader gets from the table's text box.
#include "tests/views/table/table_fixture.h"
#include "views/table/table_rows.h"
#include "views/table/table_text_box.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
using Place = TableTextBox::Place;

class TableTextAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = MakeVariedData(300);
        box.resize(520, 300);
        box.SetRows(std::make_shared<const TableRows>(data, TableOrder::Time));
        box.show();
        box.setFocus();
        QCoreApplication::processEvents();
        face = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(face, nullptr);
        text = face->textInterface();
    }
    TaggedLanguage language;
    DataSet data;
    TableTextBox box;
    QAccessibleInterface* face = nullptr;
    QAccessibleTextInterface* text = nullptr;
};
} // namespace

// The box is read-only text with every line of the table, read where the caret is.
TEST_F(TableTextAccessTest, AReaderReadsTheRowsAndTheCaretsLine) {
    ASSERT_NE(text, nullptr) << "the table exposes no text";
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_TRUE(face->state().multiLine);
    const QString whole = box.toPlainText();
    ASSERT_EQ(text->characterCount(), whole.size());
    EXPECT_EQ(text->text(0, text->characterCount()), whole);
    EXPECT_EQ(text->text(10, 300), whole.mid(10, 290));

    const qint32 row = box.Rows()->HeaderOffset() + 120;
    box.SetCaret(Place{row, 3});
    const int caret = text->cursorPosition();
    EXPECT_EQ(whole.left(caret).count(u'\n'), row);
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end),
              box.LineText(row) + u'\n');
    EXPECT_EQ(whole.mid(start, end - start), box.LineText(row) + u'\n');
    EXPECT_EQ(face->text(QAccessible::Value), box.LineText(row));
    EXPECT_EQ(text->textAfterOffset(caret, QAccessible::LineBoundary, &start, &end),
              box.LineText(row + 1) + u'\n');
    EXPECT_EQ(text->textBeforeOffset(caret, QAccessible::LineBoundary, &start, &end),
              box.LineText(row - 1) + u'\n');
    // The first column of the row is its date, a word of its own.
    const QString date = box.LineText(row).section(u' ', 0, 0);
    EXPECT_EQ(text->textAtOffset(caret - 3, QAccessible::WordBoundary, &start, &end), date);
    // The last line has no line end after it.
    const qint32 last = box.LineCount() - 1;
    EXPECT_EQ(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end),
              box.LineText(last));
}

// A reader moves the caret and selects, and follows the caret the keys move.
TEST_F(TableTextAccessTest, TheCaretAndTheSelectionGoBothWays) {
    ASSERT_NE(text, nullptr);
    const qint32 row = box.Rows()->HeaderOffset() + 4;
    box.SelectLine(row);
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), box.LineText(row));

    text->setCursorPosition(start + 2);
    EXPECT_EQ(box.Caret(), (Place{row, 2}));
    EXPECT_EQ(text->selectionCount(), 0);
    text->setSelection(0, start, start + 5);
    EXPECT_EQ(box.SelectedText(), box.LineText(row).left(5));
    text->removeSelection(0);
    EXPECT_FALSE(box.HasSelection());

    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(text->cursorPosition(), box.OffsetOf(box.Caret()));
    EXPECT_EQ(box.Caret().line, row + 1);
    // A point on a line's text is an offset on that line.
    const QRect where = text->characterRect(text->cursorPosition());
    EXPECT_EQ(box.PlaceOf(text->offsetAtPoint(where.center())).line, row + 1);
}
