/*
 * Implements the start-date dialog. The constructor builds and wires the widgets, and Form_Load
 * fills texts, sizes and the current date and time. The click handlers move a picked date from the
 * calendar into the date label, whose text is the date the dialog answers with. OK parses that
 * label back and joins it with the time box into startDate_; Annulla, Escape and the close box all
 * pass through reject, which resets it. AskDateAndTime loads the single window, runs it modally
 * under the owner, copies the answer and unloads it.
 */
#include "shell/dialogs/frm_date.h"

#include "core/language.h"
#include "data/upload/upload_hooks.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "text/date_pattern.h"
#include "text/typed_date.h"
#include "views/windows/month_calendar.h"
#include "views/windows/single_window.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
enum TextId {
    Caption = 3827,
    DateText = 3828,
    TimeText = 3829,
    CalendarButton = 3830,
    Calendar = 3831,
    Reason = 3991,
};

// The question's width in average characters: a short paragraph, and room for the title.
constexpr int ReasonWidthChars = 48;
} // namespace

// Either part invalid, for example an empty label or text that is no date, gives NoDateAnswer()
// rather than a half-filled value. The result is marked UTC, so the clock time typed is stored
// unchanged, without any local-zone conversion.
QDateTime DateDialogAnswer(const QString& dateLabel, QTime time, const QLocale& locale) {
    const QDate date = ReadTypedDate(dateLabel, locale);
    if (!date.isValid() || !time.isValid())
        return NoDateAnswer();
    return QDateTime(date, time, Qt::UTC);
}

// startDate_ starts as NoDateAnswer(), so StartDate() reports no answer until OK is pressed.
frmDate::frmDate(QWidget* parent) : QDialog(parent), startDate_(NoDateAnswer()) {
    SetTextId(this, TextId::Caption);
    lblReason = new QLabel(this);
    SetTextId(lblReason, TextId::Reason);
    lblReason->setWordWrap(true);
    lblDateText = new QLabel(this);
    SetTextId(lblDateText, TextId::DateText);
    lblTimeText = new QLabel(this);
    SetTextId(lblTimeText, TextId::TimeText);
    lblDate = new QLabel(this);
    lblDate->setFrameShape(QFrame::Panel);
    lblDate->setFrameShadow(QFrame::Sunken);
    btnDate = new QToolButton(this);
    btnDate->setText(QStringLiteral("..."));
    monDate = NewMonthCalendar(this);
    // The calendar stays hidden until btnDate toggles it; it spans columns 1–2 of the grid row
    // below the date.
    monDate->setVisible(false);
    dtpTime = new QTimeEdit(this);
    // The buddy lets the time caption's mnemonic move the focus into the time box.
    lblTimeText->setBuddy(dtpTime);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnOk->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(lblDateText, 0, 0);
    grid->addWidget(lblDate, 0, 1);
    grid->addWidget(btnDate, 0, 2);
    grid->addWidget(monDate, 1, 1, 1, 2);
    grid->addWidget(lblTimeText, 2, 0);
    grid->addWidget(dtpTime, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblReason);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // With a fixed size the dialog always takes its size hint, so it grows when the calendar shows
    // and shrinks when it hides.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnDate, &QToolButton::clicked, this, &frmDate::btnDate_Click);
    connect(monDate, &QCalendarWidget::clicked, this, &frmDate::monDate_DateClick);
    // Both a click and activation (Enter or a double-click) pick a date.
    connect(monDate, &QCalendarWidget::activated, this, &frmDate::monDate_DateClick);
    connect(btnOk, &QPushButton::clicked, this, &frmDate::btnOk_Click);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmDate::btnAnnulla_Click);
}

void frmDate::Form_Load() {
    SetUpForm(this);
    // A window manager cuts a title wider than the window: the paragraph that says why the
    // date is asked sets a width that holds the title twice over in the dialog's font.
    const QFontMetrics metrics = fontMetrics();
    // For example, an average character of 7 px gives 336 px; a title 200 px wide gives 400 px;
    // the larger, 400, wins.
    lblReason->setFixedWidth(qMax(metrics.averageCharWidth() * ReasonWidthChars,
                                  2 * metrics.horizontalAdvance(windowTitle())));
    // The height is what the wrapped paragraph needs at that width, so the fixed-size layout keeps
    // room for every line.
    lblReason->setFixedHeight(lblReason->heightForWidth(lblReason->width()));
    setAccessibleDescription(lblReason->text());
    btnDate->setToolTip(ResString(TextId::CalendarButton));
    btnDate->setAccessibleName(btnDate->toolTip());
    monDate->setAccessibleName(ResString(TextId::Calendar));
    // The date reads out as itself; the caption beside it describes it.
    lblDate->setAccessibleDescription(lblDateText->text());
    lblDateText->setBuddy(lblDate);
    dtpTime->setAccessibleName(lblTimeText->text());
    btnOk->setAccessibleName(btnOk->text());
    btnAnnulla->setAccessibleName(btnAnnulla->text());
    // The label starts in the short date format that ReadTypedDate reads back when OK or the
    // calendar button is pressed.
    const QDateTime now = CurrentClock().Now();
    lblDate->setText(ShortDateText(now.date()));
    dtpTime->setDisplayFormat(LongTimePattern());
    dtpTime->setTime(now.time());
}

void frmDate::btnDate_Click() {
    // The button toggles: a second press hides the open calendar.
    if (!monDate->isHidden()) {
        monDate->hide();
        return;
    }
    // Text that does not parse leaves the calendar on its previous selection.
    const QDate shown = ReadTypedDate(lblDate->text());
    if (shown.isValid())
        monDate->setSelectedDate(shown);
    monDate->show();
    monDate->setFocus();
}

void frmDate::monDate_DateClick(QDate date) {
    lblDate->setText(ShortDateText(date));
    // Hiding the calendar also shrinks the fixed-size dialog back.
    monDate->hide();
}

void frmDate::btnOk_Click() {
    startDate_ = DateDialogAnswer(lblDate->text(), dtpTime->time());
    accept();
}

void frmDate::btnAnnulla_Click() {
    reject();
}

// Escape and the close box reach this too, so every way out without OK resets the answer, even for
// a window that was earlier accepted.
void frmDate::reject() {
    startDate_ = NoDateAnswer();
    QDialog::reject();
}

QDateTime AskDateAndTime(QWidget* owner) {
    frmDate& dialog = Window<frmDate>().Load();
    // Passing the current flags keeps the dialog a separate window; a plain setParent would reset
    // its flags.
    dialog.setParent(owner, dialog.windowFlags());
    Ui().RunModal(dialog);
    // The answer is read before Unload, after which the dialog is no longer used.
    const QDateTime answer = dialog.StartDate();
    Window<frmDate>().Unload();
    return answer;
}
