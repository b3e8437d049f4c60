#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QSizeGrip;
class QToolButton;
class QTreeWidget;

// The warnings pane: one line per remark of the warnings summary, each with its picture.
// It floats inside the main window, over its work area, with a caption bar of its own to
// move it by and a grip to size it; its close box only hides it, and only the program's
// own unload at shutdown destroys it. Its rows stay until the next data set replaces them
// (Events().DataSetReplaced).
class frmWarnings : public QFrame {
    Q_OBJECT
public:
    explicit frmWarnings(QWidget* mainWindow = nullptr);

    QTreeWidget* trwWarning() const { return trwWarning_; }
    // Adds a row with that caption and picture number (1..WarningPictureCount); a picture
    // number outside the list goes to the error report and adds nothing.
    void AddString(const QString& text, int image);
    void Clear();
    // The rows of the current data set's summary against the options' threshold, in place
    // of the earlier ones: what the pane does for every new data set.
    void ShowSummary();
    // The width that shows every row whole: the widest row with its picture, the tree's
    // frame and a vertical scroll bar.
    int RowsWidth() const;
    // The program's own unload at shutdown.
    void Unload();

signals:
    // The user closed the pane: it is hidden and its toolbar button shows raised.
    void ClosedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Widens a pane narrower than its rows, as far as the work area allows.
    void fitRows();
    // The main window's work area in the parent's coordinates (the whole parent when it
    // has none).
    QRect workArea() const;
    // Placed at the work area's corner until the user moves or sizes it, then kept inside.
    void place();

    QWidget* caption_;
    QLabel* title_;
    QToolButton* closeButton_;
    QTreeWidget* trwWarning_;
    QSizeGrip* grip_;
    QPointer<QWidget> workAreaWidget_;
    QPoint dragFrom_;
    bool dragging_ = false;
    bool userPlaced_ = false;
    bool placing_ = false;
    bool unloading_ = false;
};

// The main window loads the pane once, at its own load.
frmWarnings* LoadWarningsPane(QWidget* mainWindow);
// The loaded pane, or null before the main window has loaded it (or after shutdown).
frmWarnings* WarningsWindow();
// Adds a row to the loaded pane; does nothing while none is loaded.
void AddString(const QString& text, int image);
