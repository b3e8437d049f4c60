#pragma once

#include <QAccessibleWidget>

class TableTextBox;

// What a screen reader reads of the table's text box: its text, line by line as the rows
// are made, the caret and the selection, through the text interface of assistive tools.
class TableTextAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TableTextAccess(TableTextBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleTextInterface: offsets count characters, each line end as one.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TableTextBox* box() const;
    // The piece of the given kind around an offset: its text, start and end.
    QString pieceAt(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                    int* endOffset) const;
};

// Makes the interface above for every table text box; installed once, on the first box.
void InstallTableTextAccess();
