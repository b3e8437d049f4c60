/*
 * Runs the monitoring set-up dialog. build creates every control and connection once; Form_Load
 * fills captions, accessible names and the unit list, then reads the instrument's settings.
 * ShowMonitorStatus copies a decoded settings view into the controls with their signals blocked.
 * Each row keeps its date in dates_ and its time in its time box. Date picks, time edits, step and
 * unit changes and the stop option all recompute the stop row through AutoCalculateDate. The
 * start, stop and read buttons act on the instrument. While a start runs, MonitorJob's signals
 * drive a progress block laid over the set-up, marking its four stages one by one; starting_
 * blocks the buttons and turns Escape into ending the progress wait.
 */
#include "shell/dialogs/frm_monitor.h"

#include "core/error_report.h"
#include "core/language.h"
#include "core/message_box.h"
#include "core/options.h"
#include "core/program_events.h"
#include "link/comm_state.h"
#include "link/exchange.h"
#include "link/instrument_commands.h"
#include "link/monitor_job.h"
#include "link/monitor_session.h"
#include "link/monitor_units.h"
#include "platform/bgr_color.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "shell/dialogs/step_up_down.h"
#include "text/date_pattern.h"
#include "views/windows/month_calendar.h"
#include "views/windows/single_window.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QThread>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The pause after each progress step.
constexpr int ProgressPauseMs = 300;
// The up-down's upper limit: the instrument takes two digits.
constexpr int HighestStep = 99;

// Kept in a static so SetMonitorProgressPause can replace it; the default sleeps the GUI thread,
// so no events are handled during the pause.
std::function<void(int)>& progressPause() {
    static std::function<void(int)> pause = [](int ms) { QThread::msleep(ms); };
    return pause;
}

// The tick of a stage done and the cross of a failed one.
QPixmap stagePicture(bool ok) {
    // The 16x16 picture fits the 18x18 status labels with a pixel to spare.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ok ? QColor(0, 0x90, 0) : QColor(0xD0, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    if (ok) {
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return pixmap;
}

QString shortDateText(QDate date) {
    // An invalid date gives empty text, so a row without a date shows a blank label.
    return date.isValid() ? GeneralFormatOf(QLocale()).Date().Text(date) : QString();
}

// Row styles of the progress display: waiting, in work (the light green of a stage under
// way behind black text, so the row stays readable), done, failed.
constexpr const char* RowWaiting = "";
constexpr const char* RowInWork = "QLabel { background-color: #C0FFC0; color: black; }";
constexpr const char* RowDone = "QLabel { border: 1px solid black; color: black; }";
constexpr const char* RowFailed = "QLabel { border: 1px solid black; color: #FF0000; }";
} // namespace

// With no parent given, the dialog takes Ui().Owner() as its parent.
frmMonitor::frmMonitor(QWidget* parent) : QDialog(parent ? parent : Ui().Owner()) {
    setObjectName(QStringLiteral("frmMonitor"));
    setModal(true);
    build();
    // The start's progress and the settings read reach the dialog while it stands.
    MonitorJob& job = MonitorJobEvents();
    connect(&job, &MonitorJob::ProgressShown, this, &frmMonitor::ShowProgress);
    connect(&job, &MonitorJob::StageChanged, this, &frmMonitor::SetState);
    connect(&job, &MonitorJob::StageFailed, this, &frmMonitor::MarkFailed);
    connect(&job, &MonitorJob::SessionStarted, this, &frmMonitor::ShowStarted);
    connect(&job, &MonitorJob::ProgressHidden, this, &frmMonitor::HideProgress);
    connect(&job, &MonitorJob::SettingsRead, this, &frmMonitor::ShowMonitorStatus);
}

frmMonitor::~frmMonitor() {
    // The children outlive this part of the dialog: a box that loses the focus while it is
    // deleted must not call back into it.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // Nor the application, whose focus moves when the dialog hides on its way out.
    QObject::disconnect(qApp, nullptr, this, nullptr);
}

void frmMonitor::build() {
    SetTextId(this, 4038);
    auto* layout = new QVBoxLayout(this);

    fmeMonitor = new QGroupBox(this);
    fmeMonitor->setObjectName(QStringLiteral("fmeMonitor"));
    SetTextId(fmeMonitor, 4039);
    auto* setUp = new QVBoxLayout(fmeMonitor);
    layout->addWidget(fmeMonitor);

    fmeStep = new QGroupBox(fmeMonitor);
    fmeStep->setObjectName(QStringLiteral("fmeStep"));
    SetTextId(fmeStep, 4042);
    auto* stepRow = new QHBoxLayout(fmeStep);
    txtStepSize = new QLineEdit(fmeStep);
    txtStepSize->setObjectName(QStringLiteral("txtStepSize"));
    txtStepSize->setMaxLength(6);
    txtStepSize->setFixedWidth(60);
    updStepSize = new StepUpDown(txtStepSize, fmeStep);
    updStepSize->setObjectName(QStringLiteral("updStepSize"));
    // The limits start at 1..99; later the lower limit follows the chosen unit through
    // StepLowerLimit.
    updStepSize->SetLimits(1, HighestStep);
    cboStepResolution = new QComboBox(fmeStep);
    cboStepResolution->setObjectName(QStringLiteral("cboStepResolution"));
    stepRow->addWidget(txtStepSize);
    stepRow->addWidget(updStepSize);
    stepRow->addWidget(cboStepResolution, 1);
    setUp->addWidget(fmeStep);

    // Row 0 is the start and row 1 the stop; the lambdas capture i, so each row's handlers know
    // their row.
    for (int i = 0; i < 2; ++i) {
        QGroupBox* frame = new QGroupBox(fmeMonitor);
        fmeDate[i] = frame;
        frame->setObjectName(QStringLiteral("fmeDate_%1").arg(i));
        SetTextId(frame, i == 0 ? 4040 : 4041);
        auto* grid = new QGridLayout(frame);
        // A reference to the member array, so the inner loop fills optStartDate or optStopDate.
        auto& options = i == 0 ? optStartDate : optStopDate;
        for (int k = 0; k < 2; ++k) {
            options[k] = new QRadioButton(frame);
            options[k]->setObjectName(
                QStringLiteral("%1_%2").arg(i == 0 ? "optStartDate" : "optStopDate").arg(k));
        }
        SetTextId(options[0], i == 0 ? 4047 : 4049);
        // Both rows share this caption id for their second option, which is why Form_Load prefixes
        // each option's name with its row.
        SetTextId(options[1], 4048);
        grid->addWidget(options[0], 0, 0);
        grid->addWidget(options[1], 0, 1);

        shpDate[i] = new QFrame(frame);
        shpDate[i]->setObjectName(QStringLiteral("shpDate_%1").arg(i));
        auto* row = new QHBoxLayout(shpDate[i]);
        lblDateText[i] = new QLabel(shpDate[i]);
        lblDateText[i]->setObjectName(QStringLiteral("lblDateText_%1").arg(i));
        SetTextId(lblDateText[i], 4050);
        lblDate[i] = new QLabel(shpDate[i]);
        lblDate[i]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
        lblDate[i]->setMinimumWidth(90);
        lblDate[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        btnDate[i] = new QToolButton(shpDate[i]);
        btnDate[i]->setObjectName(QStringLiteral("btnDate_%1").arg(i));
        btnDate[i]->setArrowType(Qt::DownArrow);
        lblTimeText[i] = new QLabel(shpDate[i]);
        lblTimeText[i]->setObjectName(QStringLiteral("lblTimeText_%1").arg(i));
        SetTextId(lblTimeText[i], 4051);
        dtpTime[i] = new QTimeEdit(shpDate[i]);
        dtpTime[i]->setObjectName(QStringLiteral("dtpTime_%1").arg(i));
        dtpTime[i]->setDisplayFormat(LongTimePattern());
        row->addWidget(lblDateText[i]);
        row->addWidget(lblDate[i], 1);
        row->addWidget(btnDate[i]);
        row->addSpacing(12);
        row->addWidget(lblTimeText[i]);
        row->addWidget(dtpTime[i]);
        grid->addWidget(shpDate[i], 1, 0, 1, 2);
        setUp->addWidget(frame);

        // Only the second option is connected: checking either one toggles it, so this handler
        // sees every change, with atDate true when it becomes checked.
        connect(options[1], &QRadioButton::toggled, this, [this, i](bool atDate) {
            SetStatus(i, atDate);
            // Without a stop date the stop row shows the memory-full date at once.
            if (i == 1)
                AutoCalculateDate();
        });
        connect(btnDate[i], &QToolButton::clicked, this, [this, i] { btnDate_Click(i); });
        // A time change in either row recomputes the stop; SetRow blocks this signal so its own
        // writes do not recurse.
        connect(dtpTime[i], &QTimeEdit::timeChanged, this, [this] { AutoCalculateDate(); });
    }

    fmeStatus = new QGroupBox(this);
    fmeStatus->setObjectName(QStringLiteral("fmeStatus"));
    SetTextId(fmeStatus, 4043);
    auto* status = new QVBoxLayout(fmeStatus);
    lblStatus = new QLabel(fmeStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblStatus->setAutoFillBackground(true);
    lblStatus->setMinimumHeight(28);
    status->addWidget(lblStatus);
    auto* buttons = new QHBoxLayout;
    btnStartMonitor = new QPushButton(fmeStatus);
    btnStartMonitor->setObjectName(QStringLiteral("btnStartMonitor"));
    SetTextId(btnStartMonitor, 4044);
    btnStopMonitor = new QPushButton(fmeStatus);
    btnStopMonitor->setObjectName(QStringLiteral("btnStopMonitor"));
    SetTextId(btnStopMonitor, 4045);
    btnReadSettings = new QPushButton(fmeStatus);
    btnReadSettings->setObjectName(QStringLiteral("btnReadSettings"));
    SetTextId(btnReadSettings, 4046);
    // With autoDefault off, Enter never presses these buttons.
    for (QPushButton* button : {btnStartMonitor, btnStopMonitor, btnReadSettings}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    status->addLayout(buttons);
    layout->addWidget(fmeStatus);

    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    SetTextId(btnCancel, 4057);
    btnCancel->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    // The progress block lies over the set-up while a start runs.
    fmeProgress = new QFrame(this);
    fmeProgress->setObjectName(QStringLiteral("fmeProgress"));
    fmeProgress->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fmeProgress->setLineWidth(2);
    // An opaque background keeps the set-up beneath from showing through.
    fmeProgress->setAutoFillBackground(true);
    auto* progress = new QGridLayout(fmeProgress);
    lblTitle = new QLabel(fmeProgress);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    SetTextId(lblTitle, 4052);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    progress->addWidget(lblTitle, 0, 0, 1, 2);
    // Stages k = 0..3 fill grid rows 1..4 and take text ids 4053..4056.
    for (int k = 0; k < 4; ++k) {
        imgStatus[k] = new QLabel(fmeProgress);
        imgStatus[k]->setObjectName(QStringLiteral("imgStatus_%1").arg(k));
        imgStatus[k]->setFixedSize(18, 18);
        lblText[k] = new QLabel(fmeProgress);
        lblText[k]->setObjectName(QStringLiteral("lblText_%1").arg(k));
        lblText[k]->setMinimumWidth(220);
        SetTextId(lblText[k], 4053 + k);
        progress->addWidget(imgStatus[k], k + 1, 0);
        progress->addWidget(lblText[k], k + 1, 1);
    }
    btnClose = new QPushButton(fmeProgress);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    SetTextId(btnClose, 4057);
    btnClose->setAutoDefault(false);
    progress->addWidget(btnClose, 5, 1, Qt::AlignRight);
    fmeProgress->hide();

    // The calendar is in no layout; btnDate_Click floats it over the other controls.
    monDate = NewMonthCalendar(this);
    monDate->setObjectName(QStringLiteral("monDate"));
    monDate->setGridVisible(true);
    monDate->hide();

    connect(txtStepSize, &QLineEdit::editingFinished, this, &frmMonitor::txtStepSize_Validate);
    connect(updStepSize, &StepUpDown::Changed, this, &frmMonitor::updStepSize_Change);
    connect(cboStepResolution, &QComboBox::currentIndexChanged, this,
            &frmMonitor::cboStepResolution_Click);
    connect(monDate, &QCalendarWidget::clicked, this, &frmMonitor::monDate_Click);
    connect(monDate, &QCalendarWidget::activated, this, &frmMonitor::monDate_Click);
    // The calendar goes away when the focus moves elsewhere in the dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // It hides only when the focus moves to another widget of this dialog, not when it leaves
        // for another window or is cleared.
        if (monDate->isVisible() && now && now != monDate && !monDate->isAncestorOf(now) &&
            isAncestorOf(now))
            monDate->hide();
    });
    connect(btnStartMonitor, &QPushButton::clicked, this, &frmMonitor::btnStartMonitor_Click);
    connect(btnStopMonitor, &QPushButton::clicked, this, &frmMonitor::btnStopMonitor_Click);
    connect(btnReadSettings, &QPushButton::clicked, this, &frmMonitor::btnReadSettings_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmMonitor::btnClose_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmMonitor::btnCancel_Click);
}

void frmMonitor::Form_Load() {
    SetUpForm(this);
    // loaded_ stays false while loading, so the date warning in AutoCalculateDate cannot appear
    // during the fill.
    loaded_ = false;
    // A frame inside another would read its outer frame's caption: each reads its own.
    for (QGroupBox* frame : {fmeMonitor, fmeStep, fmeDate[0], fmeDate[1], fmeStatus})
        frame->setAccessibleName(frame->title());
    // Controls without a caption of their own are named by what they belong to.
    txtStepSize->setAccessibleName(fmeStep->title());
    updStepSize->SetNames(fmeStep->title());
    cboStepResolution->setAccessibleName(fmeStep->title());
    for (int i = 0; i < 2; ++i) {
        const QString row = fmeDate[i]->title();
        // A date reads out as itself; its caption describes it, for the label and its buddy.
        const QString caption = row + QStringLiteral(" - ") + lblDateText[i]->text();
        lblDate[i]->setAccessibleDescription(caption);
        lblDateText[i]->setBuddy(lblDate[i]);
        btnDate[i]->setAccessibleName(caption);
        btnDate[i]->setToolTip(caption);
        dtpTime[i]->setAccessibleName(row + QStringLiteral(" - ") + lblTimeText[i]->text());
        // "At the date" stands in both rows: each says which.
        for (QRadioButton* option : i == 0 ? optStartDate : optStopDate)
            option->setAccessibleName(row + QStringLiteral(" - ") + option->text());
    }
    lblStatus->setAccessibleDescription(fmeStatus->title());
    monDate->setAccessibleName(lblDateText[0]->text());
    for (int k = 0; k < 4; ++k)
        imgStatus[k]->setAccessibleName(lblText[k]->text());
    {
        // Blocked so that clearing and refilling never runs cboStepResolution_Click; index -1
        // leaves no unit chosen until the settings set one.
        const QSignalBlocker blocker(cboStepResolution);
        cboStepResolution->clear();
        for (const StepUnit& unit : StepUnits)
            cboStepResolution->addItem(ResString(unit.textId), unit.code);
        cboStepResolution->setCurrentIndex(-1);
    }
    // The settings read fill every control before loaded_ turns on.
    ShowMonitorStatus(DecodeMonitorStatus(SendCommand(10, true)));
    loaded_ = true;
}

int frmMonitor::ChosenUnit() const {
    // No selection gives unit 0, for which txtStepSize_Validate does nothing.
    return cboStepResolution->currentIndex() < 0 ? 0 : cboStepResolution->currentData().toInt();
}

QDateTime frmMonitor::RowDateTime(int index) const {
    // An invalid date in dates_ gives an invalid QDateTime.
    return QDateTime(dates_[index], dtpTime[index]->time(), Qt::UTC);
}

// dates_ and the label change together; the time is written with its signal blocked, since
// AutoCalculateDate calls SetRow(1) and would otherwise re-enter itself.
void frmMonitor::SetRow(int index, const QDateTime& when) {
    dates_[index] = when.date();
    lblDate[index]->setText(shortDateText(when.date()));
    const QSignalBlocker blocker(dtpTime[index]);
    dtpTime[index]->setTime(when.time());
}

void frmMonitor::SetStatus(int index, bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblDateText[index], lblTimeText[index], lblDate[index],
                                         btnDate[index], dtpTime[index]})
        control->setEnabled(enabled);
    // The selector names this frame, so the border applies to it and not to the labels inside.
    shpDate[index]->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: 1px solid %2; }")
            .arg(shpDate[index]->objectName(),
                 enabled ? QStringLiteral("#000000") : QStringLiteral("#808080")));
}

void frmMonitor::ShowMonitorStatus(const MonitorStatusView& view) {
    // Filling the controls must not start validation, the stop recomputation or the option
    // handler; the time boxes are blocked in SetRow.
    const QSignalBlocker blockStep(txtStepSize);
    const QSignalBlocker blockUnit(cboStepResolution);
    const QSignalBlocker blockStart0(optStartDate[0]), blockStart1(optStartDate[1]);
    const QSignalBlocker blockStop0(optStopDate[0]), blockStop1(optStopDate[1]);
    lblStatus->setText(view.statusText);
    // A field the view leaves empty keeps the control as it is.
    if (view.statusBack)
        setStatusBack(*view.statusBack);
    if (view.startEnabled)
        btnStartMonitor->setEnabled(*view.startEnabled);
    if (view.stopEnabled)
        btnStopMonitor->setEnabled(*view.stopEnabled);
    txtStepSize->setText(QString::number(view.step));
    // A code not in the list gives index -1, that is no unit, and ChosenUnit() returns 0.
    cboStepResolution->setCurrentIndex(cboStepResolution->findData(view.unitCode));
    updStepSize->SetLimits(StepLowerLimit(view.unitCode), HighestStep);
    optStartDate[view.startAtDate ? 1 : 0]->setChecked(true);
    optStopDate[view.stopAtDate ? 1 : 0]->setChecked(true);
    SetStatus(0, view.startAtDate);
    SetStatus(1, view.stopAtDate);
    SetRow(0, view.start);
    SetRow(1, view.stop);
}

void frmMonitor::setStatusBack(unsigned bgr) {
    QPalette palette = lblStatus->palette();
    palette.setColor(QPalette::Window, BgrColor(bgr));
    // Black text stays readable on any status background.
    palette.setColor(QPalette::WindowText, Qt::black);
    lblStatus->setPalette(palette);
}

void frmMonitor::applyStepRules() {
    const QString kept = StepFieldText(txtStepSize->text(), ChosenUnit());
    // The field is written only when the rules changed its text.
    if (kept != txtStepSize->text()) {
        const QSignalBlocker blocker(txtStepSize);
        txtStepSize->setText(kept);
    }
}

void frmMonitor::txtStepSize_Validate() {
    // Until a unit is chosen, the step is not checked and the stop is not recomputed.
    if (ChosenUnit() == 0)
        return;
    applyStepRules();
    AutoCalculateDate();
}

void frmMonitor::updStepSize_Change() {
    // Up-down steps take the same path as a finished edit.
    txtStepSize_Validate();
}

void frmMonitor::cboStepResolution_Click() {
    const int unit = ChosenUnit();
    // The limits follow the new unit before the text is checked against it.
    updStepSize->SetLimits(StepLowerLimit(unit), HighestStep);
    txtStepSize_Validate();
}

void frmMonitor::AutoCalculateDate() {
    const StopRow row = AutoStopDate(RowDateTime(0), StepValue(txtStepSize->text()), ChosenUnit(),
                                     optStopDate[1]->isChecked(), RowDateTime(1));
    // The stop row always takes AutoStopDate's result, whether or not it was clamped.
    SetRow(1, row.stop);
    // Warns only when the option asks for it and never during Form_Load.
    if (row.clamped && Options().WarnOnDate && loaded_)
        MessBox(ResString(36), QString(), 2, 1);
}

void frmMonitor::btnDate_Click(int index) {
    // A second press hides the open calendar.
    if (monDate->isVisible()) {
        monDate->hide();
        return;
    }
    // The row is remembered so monDate_Click knows where the picked date goes.
    calendarRow_ = index;
    monDate->adjustSize();
    const QPoint below =
        btnDate[index]->mapTo(this, QPoint(btnDate[index]->width() / 2, btnDate[index]->height()));
    // Centred under the button but kept inside the dialog: centre x 300, calendar 250 wide, dialog
    // 400 wide gives 175, bounded to 0..150, so 150.
    const int left =
        qBound(0, below.x() - monDate->width() / 2, qMax(0, width() - monDate->width()));
    monDate->move(left, below.y());
    // An invalid date leaves the calendar's previous selection.
    if (dates_[index].isValid())
        monDate->setSelectedDate(dates_[index]);
    monDate->show();
    monDate->raise();
    monDate->setFocus();
}

void frmMonitor::monDate_Click(QDate date) {
    dates_[calendarRow_] = date;
    lblDate[calendarRow_]->setText(shortDateText(date));
    monDate->hide();
    AutoCalculateDate();
}

void frmMonitor::btnStartMonitor_Click() {
    // Clicks are ignored while a start is under way.
    if (starting_)
        return;
    Trapped("btnStartMonitor_Click", [this] {
        SessionChoice choice;
        choice.stepText = txtStepSize->text();
        choice.unitCode = ChosenUnit();
        choice.startAtDate = optStartDate[1]->isChecked();
        choice.start = RowDateTime(0);
        choice.stopAtDate = optStopDate[1]->isChecked();
        choice.stop = RowDateTime(1);
        const SessionPlan plan = PlanSession(choice, CurrentClock().Now());
        // A non-empty refusal stops here and nothing is sent.
        if (!plan.refusal.isEmpty()) {
            MessBox(plan.refusal, QString(), 1, -1);
            return;
        }
        if (plan.noSamples)
            MessBox(QString::fromUtf8(NoSamplesNotice), QString(), 1, -1);
        // The plan's parameters go to the shared link state before the confirmation is asked.
        CommState().MonitorParams = plan.params;
        if (!MessBox(ResString(plan.confirmId), QString(), 1, 0))
            return;
        starting_ = true;
        // Done clears starting_ when the lambda's scope ends, whichever way it is left.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{starting_};
        if (StartMonitoraggio()) {
            CommState().MonitorState = 1;
            emit Events().InfoChanged();
        }
    });
}

void frmMonitor::btnStopMonitor_Click() {
    if (starting_)
        return;
    if (!StopMonitor()) {
        // The reply was lost, garbled or refused: the session may have stopped or not. The
        // dialog shows what the instrument says now when it can still be asked, and the
        // message says the stop was not confirmed, and whether what is shown was read back
        // (never after a link that dropped or could not be made again).
        const bool readBack = CommState().Connected && ReadMonitorSettings();
        MessBox(ResString(readBack ? 3802 : 3980), QString(), -1, -1);
        return;
    }
    CommState().MonitorState = 0;
    emit Events().InfoChanged();
    // After a confirmed stop, the status, colour and buttons show an idle monitor.
    lblStatus->setText(StopReasonText(4));
    setStatusBack(MonitorIdleBack);
    btnStartMonitor->setEnabled(true);
    btnStopMonitor->setEnabled(false);
}

void frmMonitor::btnReadSettings_Click() {
    if (starting_)
        return;
    if (MessBox(ResString(34), QString(), 2, 0))
        ReadMonitorSettings();
}

void frmMonitor::btnClose_Click() {
    // WaitEnded quits the event loop that WaitForClose runs.
    wait_ = false;
    emit WaitEnded();
}

void frmMonitor::btnCancel_Click() {
    monDate->hide();
    reject();
}

void frmMonitor::reject() {
    // While a start runs, Escape or Cancel ends the progress wait instead of closing the dialog.
    if (starting_) {
        btnClose_Click();
        return;
    }
    // Escape in the open calendar closes the calendar, not the dialog.
    if (monDate->isVisible()) {
        monDate->hide();
        return;
    }
    QDialog::reject();
}

void frmMonitor::setRowStyle(int row, const char* style) {
    lblText[row]->setStyleSheet(QLatin1String(style));
}

void frmMonitor::ShowProgress() {
    // Every stage starts as waiting, without a picture.
    for (int k = 0; k < 4; ++k) {
        imgStatus[k]->clear();
        setRowStyle(k, RowWaiting);
    }
    monDate->hide();
    fmeProgress->adjustSize();
    // The block is centred over the dialog.
    fmeProgress->move((width() - fmeProgress->width()) / 2, (height() - fmeProgress->height()) / 2);
    fmeProgress->show();
    fmeProgress->raise();
}

void frmMonitor::SetState(int k) {
    // Stage k - 1 is marked done and stage k in work: k = 0 marks only stage 0 in work, and k = 4
    // marks stage 3 done with none in work.
    if (k > 0) {
        setRowStyle(k - 1, RowDone);
        imgStatus[k - 1]->setPixmap(stagePicture(true));
    }
    if (k < 4)
        setRowStyle(k, RowInWork);
    // The block is painted at once, since the pause that follows blocks the thread and a queued
    // update would not show.
    fmeProgress->repaint();
    progressPause()(ProgressPauseMs);
}

void frmMonitor::MarkFailed(int stage) {
    // stage indexes the four rows, 0..3.
    setRowStyle(stage, RowFailed);
    imgStatus[stage]->setPixmap(stagePicture(false));
    fmeProgress->repaint();
}

void frmMonitor::WaitForClose() {
    SetWaitButton();
    // The progress's one button is the box's default while it waits: Enter presses it.
    btnClose->setDefault(true);
    btnClose->setFocus();
    QEventLoop loop;
    connect(this, &frmMonitor::WaitEnded, &loop, &QEventLoop::quit);
    // The wait loop runs only when ReadButtonStatus() returns true.
    if (ReadButtonStatus())
        loop.exec();
}

void frmMonitor::ShowStarted() {
    lblStatus->setText(ResString(3010));
    setStatusBack(MonitorBusyBack);
    btnStartMonitor->setEnabled(false);
    btnStopMonitor->setEnabled(true);
}

void frmMonitor::HideProgress() {
    // The button stops being the default once the block hides.
    btnClose->setDefault(false);
    fmeProgress->hide();
}

void ShowMonitorDialog() {
    frmMonitor& dialog = Window<frmMonitor>().Load();
    Ui().RunModal(dialog);
    Window<frmMonitor>().Unload();
}

void SetMonitorProgressPause(std::function<void(int ms)> pause) {
    // An empty function restores the default sleep.
    progressPause() = pause ? std::move(pause) : [](int ms) { QThread::msleep(ms); };
}
