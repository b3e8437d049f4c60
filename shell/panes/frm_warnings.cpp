/*
 * Implements the warnings pane as a framed child of the main window with a caption bar of its own.
 * Dragging that bar moves the pane, and a size grip sits in its corner. Event filters on the work
 * area re-place the pane whenever that area moves or resizes. The placing_ flag separates the
 * pane's own geometry changes from the user's, and only the user's set userPlaced_, after which
 * the pane keeps its place. A DataSetReplaced signal rebuilds the list through ShowSummary and
 * AddString. Closing hides the pane and emits ClosedByUser, and only Unload or application
 * shutdown destroys it.
 */
#include "shell/panes/frm_warnings.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/options.h"
#include "core/program_events.h"
#include "data/dataset.h"
#include "data/warnings/warning_rows.h"
#include "shell/main/frm_main.h"
#include "shell/panes/pane_pictures.h"
#include "shell/panes/warnings_place.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QPointer<frmWarnings>& current() {
    static QPointer<frmWarnings> pane;
    return pane;
}
} // namespace

// With the SubWindow flag and the main window as parent, the pane lies inside the main window
// rather than being a window of its own.
frmWarnings::frmWarnings(QWidget* mainWindow) : QFrame(mainWindow, Qt::SubWindow) {
    setObjectName(QStringLiteral("frmWarnings"));
    SetTextId(this, 4089);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    // The caption bar: the pane's title, the bar to drag it by, and its close box.
    caption_ = new QWidget(this);
    caption_->setObjectName(QStringLiteral("frmWarningsCaption"));
    caption_->setAutoFillBackground(true);
    caption_->setBackgroundRole(QPalette::Highlight);
    caption_->setCursor(Qt::SizeAllCursor);
    title_ = new QLabel(caption_);
    title_->setObjectName(QStringLiteral("frmWarningsTitle"));
    title_->setForegroundRole(QPalette::HighlightedText);
    title_->setContentsMargins(4, 0, 0, 0);
    closeButton_ = new QToolButton(caption_);
    closeButton_->setObjectName(QStringLiteral("frmWarningsClose"));
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton_->setAutoRaise(true);
    closeButton_->setFocusPolicy(Qt::TabFocus);
    // The button goes through close(), so closeEvent hides the pane instead of deleting it.
    connect(closeButton_, &QToolButton::clicked, this, [this] { close(); });
    auto* captionLayout = new QHBoxLayout(caption_);
    captionLayout->setContentsMargins(0, 1, 1, 1);
    captionLayout->setSpacing(2);
    captionLayout->addWidget(title_, 1);
    captionLayout->addWidget(closeButton_);
    // Presses on the caption or the title start a drag. The close button is not filtered, so its
    // clicks reach it.
    caption_->installEventFilter(this);
    title_->installEventFilter(this);

    trwWarning_ = new QTreeWidget(this);
    trwWarning_->setObjectName(QStringLiteral("trwWarning"));
    trwWarning_->setColumnCount(1);
    trwWarning_->setHeaderHidden(true);
    trwWarning_->setRootIsDecorated(false);
    trwWarning_->setIconSize(QSize(16, 16));
    trwWarning_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(caption_);
    layout->addWidget(trwWarning_, 1);
    // The grip lies over the tree's corner, as a window's sizing corner does.
    grip_ = new QSizeGrip(this);
    grip_->setObjectName(QStringLiteral("frmWarningsGrip"));
    SetUpForm(this);
    // The pane is not visible yet, so this resize does not count as the user's.
    resize(420, 200);

    // The work area's own changes (the main window resized, the information pane docked
    // or undocked) keep the pane inside it.
    if (auto* frame = qobject_cast<frmMain*>(mainWindow))
        workAreaWidget_ = frame->MdiArea();
    else
        workAreaWidget_ = mainWindow;
    if (workAreaWidget_)
        workAreaWidget_->installEventFilter(this);
    // Every replaced data set rebuilds the list.
    connect(&Events(), &ProgramEvents::DataSetReplaced, this, [this] { ShowSummary(); });
}

void frmWarnings::ShowSummary() {
    Trapped("GenerateWarnings", [this] {
        const std::vector<WarningRow> rows = BuildWarnings(CurrentData(), Options().Threshold);
        Clear();
        for (const WarningRow& row : rows)
            AddString(row.Text, static_cast<int>(row.Level));
    });
}

QRect frmWarnings::workArea() const {
    // The rectangle is in the parent's coordinates. Without a parent, the pane's own geometry
    // stands in for the area.
    if (!parentWidget())
        return geometry();
    if (workAreaWidget_ && workAreaWidget_ != parentWidget())
        return QRect(workAreaWidget_->mapTo(parentWidget(), QPoint(0, 0)), workAreaWidget_->size());
    return parentWidget()->rect();
}

void frmWarnings::place() {
    if (!parentWidget())
        return;
    const QRect area = workArea();
    const QFontMetrics fm(font());
    // The minimum is 32 average characters wide and five rows high. For example, a character width
    // of 7 and a line height of 16 give 224 by 100.
    const QSize minimum(fm.averageCharWidth() * 32, (fm.height() + 4) * 5);
    const QSize pane(std::max(width(), RowsWidth()), height());
    // placing_ keeps the resize that setGeometry triggers from being taken as the user's.
    placing_ = true;
    setGeometry(userPlaced_ ? KeepInWorkArea(area, geometry())
                            : PlaceWarningsPane(area, pane, minimum));
    placing_ = false;
    raise();
}

bool frmWarnings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == workAreaWidget_) {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && isVisible())
            place();
        // Returning false lets the work area handle its own events as usual.
        return false;
    }
    if (watched != caption_ && watched != title_)
        return false;
    // Dragging the caption moves the pane within the work area.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        // This is the cursor's offset from the pane's position. Each move subtracts it, so the
        // pane keeps the same spot under the cursor.
        dragFrom_ = mouse->globalPosition().toPoint() - pos();
        raise();
        // Consuming the press keeps the caption widgets from handling it.
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            userPlaced_ = true;
            placing_ = true;
            setGeometry(KeepInWorkArea(
                workArea(), QRect(mouse->globalPosition().toPoint() - dragFrom_, size())));
            placing_ = false;
            return true;
        }
        return false;
    // The release is not consumed.
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        return false;
    default:
        return false;
    }
}

void frmWarnings::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const QSize grip = grip_->sizeHint();
    grip_->setGeometry(QRect(
        contentsRect().bottomRight() - QPoint(grip.width(), grip.height()) + QPoint(1, 1), grip));
    // Raising the grip keeps it above the tree, which lies under the same corner.
    grip_->raise();
    // Sized by the user with the grip: from now on it keeps its size and place.
    if (!placing_ && isVisible())
        userPlaced_ = true;
}

void frmWarnings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange) {
        // The frame draws no title of its own, so every title change is copied into the caption
        // label and the accessible name.
        title_->setText(windowTitle());
        closeButton_->setToolTip(ResString(4144));
        closeButton_->setAccessibleName(ResString(4144));
        setAccessibleName(windowTitle());
    }
    QFrame::changeEvent(event);
}

void frmWarnings::AddString(const QString& text, int image) {
    Trapped("AddString", [&] {
        // An out-of-range picture number goes to RaiseError before any item is made.
        if (image < 1 || image > WarningPictureCount)
            RaiseError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Index out of bounds"));
        auto* item = new QTreeWidgetItem(trwWarning_, {text});
        item->setIcon(0, QIcon(WarningPicture(image)));
        // The picture number is stored with the row under UserRole.
        item->setData(0, Qt::UserRole, image);
    });
    // A hidden pane is fitted later, in showEvent.
    if (isVisible())
        fitRows();
}

int frmWarnings::RowsWidth() const {
    // The scroll bar's width is counted even when the bar is hidden, so the widest row still fits
    // once the bar appears.
    const int frame = 2 * trwWarning_->frameWidth();
    const int bar = trwWarning_->verticalScrollBar()->sizeHint().width();
    // The tree hides its own measure of a column; the view it is gives it.
    const QAbstractItemView* view = trwWarning_;
    return view->sizeHintForColumn(0) + frame + bar;
}

void frmWarnings::fitRows() {
    // Without a parent, the cap is the rows' own width.
    const int widest = parentWidget() ? workArea().width() : RowsWidth();
    // The rows' width plus the pane's frame on both sides plus 4 for the layout margins, capped at
    // the work area. For example, rows of 300 and a frame width of 2 give 308.
    const int wanted = std::min(RowsWidth() + 2 * frameWidth() + 4, widest);
    // The pane only ever widens.
    if (width() >= wanted)
        return;
    placing_ = true;
    QRect wider = geometry();
    wider.setLeft(wider.right() - wanted + 1); // widens to the left: it stands at the right
    setGeometry(parentWidget() ? KeepInWorkArea(workArea(), wider) : wider);
    placing_ = false;
}

void frmWarnings::Clear() {
    trwWarning_->clear();
}

void frmWarnings::Unload() {
    unloading_ = true;
    close();
}

void frmWarnings::closeEvent(QCloseEvent* event) {
    if (unloading_ || QCoreApplication::closingDown()) {
        event->accept();
        return;
    }
    // Ignoring the event keeps the pane alive for a later show.
    event->ignore();
    hide();
    emit ClosedByUser();
}

void frmWarnings::showEvent(QShowEvent* event) {
    // It opens at the work area's corner, inside the main window: never over the toolbar
    // or the information pane; once the user has moved it, it stays where it was left.
    place();
    // fitRows runs after place, so it widens the geometry that place has just chosen.
    fitRows();
    QFrame::showEvent(event);
}

frmWarnings* LoadWarningsPane(QWidget* mainWindow) {
    // Later calls return the existing pane and ignore their argument.
    if (!current()) {
        current() = new frmWarnings(mainWindow);
        current()->setAttribute(Qt::WA_DeleteOnClose);
    }
    return current();
}

frmWarnings* WarningsWindow() {
    return current().data();
}

// Does nothing while no pane exists.
void AddString(const QString& text, int image) {
    if (frmWarnings* pane = current())
        pane->AddString(text, image);
}
