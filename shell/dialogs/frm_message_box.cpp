/*
 * Lays out and runs the modal message box. Prepare maps a request's icon kind, button kind and
 * captions onto three buttons that always exist. It measures the message, asks PlaceMessageBox for
 * positions, sets every child's geometry by hand and fixes the window size. Ask runs the box with
 * exec and returns answer_, which the buttons, Escape and the close box each set before the dialog
 * ends. Button kind 1 shows OK alone, kind 3 shows all three buttons and any other kind shows two;
 * in kind 0 the second button means No.
 */
#include "shell/dialogs/frm_message_box.h"

#include "shell/dialogs/message_box_layout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
// The three pictures, one per icon kind: kind 0 (the default) tells of a failure, kind 1
// warns before something is done, kind 2 asks a question.
QPixmap iconPicture(const QWidget* window, int kind) {
    // Indexed by the kind, which Prepare clamps to 0..2 before calling.
    static const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion};
    const int size = window->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, window);
    return window->style()->standardIcon(pictures[kind], nullptr, window).pixmap(size, size);
}
} // namespace

// The Cancel caption given here is replaced by the request's caption in Prepare.
frmMessageBox::frmMessageBox(QWidget* owner)
    : QDialog(owner), imgIcona_(new QLabel(this)), lblMessage_(new QLabel(this)),
      btnOk_(new QPushButton(this)), btnNo_(new QPushButton(this)),
      btnCancel_(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("frmMessageBox"));
    imgIcona_->setObjectName(QStringLiteral("imgIcona"));
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    btnOk_->setObjectName(QStringLiteral("btnOk"));
    btnNo_->setObjectName(QStringLiteral("btnNo"));
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    // Plain text, so a message is shown literally and never read as markup.
    lblMessage_->setTextFormat(Qt::PlainText);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // Neither button is the default: Enter presses the one with the focus.
    btnOk_->setAutoDefault(true);
    btnNo_->setAutoDefault(true);
    btnCancel_->setAutoDefault(true);
    // Tab order runs through the buttons left to right.
    setTabOrder(btnOk_, btnNo_);
    setTabOrder(btnNo_, btnCancel_);
    // No stays hidden until a three-button request shows it.
    btnNo_->hide();
    connect(btnOk_, &QPushButton::clicked, this, &frmMessageBox::btnOk_Click);
    connect(btnNo_, &QPushButton::clicked, this, &frmMessageBox::btnNo_Click);
    connect(btnCancel_, &QPushButton::clicked, this, &frmMessageBox::btnCancel_Click);
}

void frmMessageBox::Prepare(const MessageBoxRequest& request) {
    // Out-of-range kinds fall to the nearest picture: 5 gives 2 and -1 gives 0.
    iconKind_ = qBound(0, request.iconKind, 2);
    imgIcona_->setPixmap(iconPicture(this, iconKind_));
    buttonKind_ = request.buttonKind;
    const bool single = request.buttonKind == 1;
    const bool three = request.buttonKind == 3;
    btnOk_->setText(request.okCaption);
    btnNo_->setText(request.noCaption);
    btnCancel_->setText(request.cancelCaption);
    btnNo_->setVisible(three);
    btnCancel_->setVisible(!single);
    // Accessible names are taken after the captions are set, so they match what is shown.
    for (QPushButton* button : {btnOk_, btnNo_, btnCancel_})
        button->setAccessibleName(button->text());
    setWindowTitle(request.title);
    lblMessage_->setText(request.message);

    MessageBoxMetrics metrics;
    metrics.icon = imgIcona_->pixmap().deviceIndependentSize().toSize();
    // All buttons share one size: the largest hint among the visible ones, at least 90 px wide.
    // Hints 75 and 82 wide give 90.
    QSize hint = btnOk_->sizeHint().expandedTo(btnCancel_->sizeHint());
    if (three)
        hint = hint.expandedTo(btnNo_->sizeHint());
    metrics.button = QSize(std::max(90, hint.width()), hint.height());
    metrics.singleButton = single;
    metrics.threeButtons = three;
    // Wider for long lines, up to a limit beyond which the message wraps.
    const QFontMetrics fm(lblMessage_->font());
    int widest = 0;
    // Each line of an explicit break is measured on its own, since only the longest sets the
    // width.
    for (const QString& line : request.message.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Three buttons and their gaps fit with the margins.
    metrics.innerWidth =
        std::max(400, 3 * metrics.button.width() + 2 * MessageBoxGap + 2 * MessageBoxMargin);
    // room is the label width left at the current inner width.
    const int room = MessageLabelWidth(metrics);
    // For example, widest 520 and room 330 widen the box by 194 px, capped at 640; past the cap
    // the message wraps.
    if (widest > room)
        metrics.innerWidth = std::min(640, metrics.innerWidth + widest - room + 4);
    metrics.messageHeight =
        std::max(fm.height(), lblMessage_->heightForWidth(MessageLabelWidth(metrics)));
    const MessageBoxPlacement place = PlaceMessageBox(metrics);
    imgIcona_->setGeometry(place.icon);
    lblMessage_->setGeometry(place.message);
    btnOk_->setGeometry(place.ok);
    if (three)
        btnNo_->setGeometry(place.no);
    if (!single)
        btnCancel_->setGeometry(place.cancel);
    setFixedSize(place.innerSize);
    // The first button has the focus, so Enter and space press it.
    btnOk_->setFocus();
}

bool frmMessageBox::MessBox(const MessageBoxRequest& request) {
    return Ask(request) == BoxAnswer::Yes;
}

BoxAnswer frmMessageBox::Ask(const MessageBoxRequest& request) {
    Prepare(request);
    // Reset before every run, so an answer from an earlier message never carries over.
    answer_ = BoxAnswer::Cancel;
    exec();
    return answer_;
}

void frmMessageBox::answer(BoxAnswer answer, int code) {
    // answer_ is set before done(), so Ask reads it as soon as exec returns.
    answer_ = answer;
    hide();
    done(code);
}

void frmMessageBox::btnOk_Click() {
    answer(BoxAnswer::Yes, Accepted);
}

void frmMessageBox::btnNo_Click() {
    answer(BoxAnswer::No, Rejected);
}

void frmMessageBox::btnCancel_Click() {
    // The second button of Yes/No is No.
    answer(buttonKind_ == 0 ? BoxAnswer::No : BoxAnswer::Cancel, Rejected);
}

void frmMessageBox::keyPressEvent(QKeyEvent* event) {
    // Escape answers as the close box does: Cancel, or No where the box has no Cancel.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // close() raises closeEvent, which sets the answer.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMessageBox::closeEvent(QCloseEvent* event) {
    // Buttons end the box with done(), which does not raise this event, so their answer is not
    // overwritten here.
    answer_ = buttonKind_ == 0 ? BoxAnswer::No : BoxAnswer::Cancel;
    QDialog::closeEvent(event);
}
