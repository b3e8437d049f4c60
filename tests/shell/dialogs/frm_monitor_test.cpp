/*
 * Tests the monitoring dialog against an emulated instrument behind a fake port, on virtual time.
 * The fixture saves and sets two options, removes the progress pause, fixes the wall clock, loads
 * settings with nothing programmed and connects. Tests then drive the dialog's handlers and check
 * its widgets, the commands the instrument received, its settings bytes, the shared CommState and
 * the messages recorded by the test UI. Starts and stops run through stages, with faults injected
 * per command. The progress the start waits on is closed by a callback queued on the event loop.
 */
#include "core/language.h"
#include "core/options.h"
#include "link/comm_state.h"
#include "link/connection.h"
#include "link/exchange.h"
#include "link/instrument_commands.h"
#include "link/monitor_job.h"
#include "link/monitor_session.h"
#include "link/monitor_status.h"
#include "link/monitor_units.h"
#include "shell/dialogs/frm_monitor.h"
#include "shell/dialogs/step_up_down.h"
#include "shell/wiring/wire_monitor.h"
#include "tests/link/link_fixture.h"
#include "tests/support/calendar_typing.h"
#include "tests/support/default_locale.h"
#include "text/date_pattern.h"
#include "views/windows/single_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

// Date-times in failure messages.
inline void PrintTo(const QDateTime& when, std::ostream* os) {
    *os << when.toString(Qt::ISODate).toStdString();
}

namespace {
// Every time is in UTC, so adding seconds never crosses a daylight-saving change.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// Copies the first 19 bytes of the hex text into the instrument's settings; the text must hold at
// least 19 bytes.
void setSettings(Kl720Instrument& k, const char* hex) {
    const QByteArray bytes = Hex(hex);
    for (int i = 0; i < 19; ++i)
        k.settings[i] = static_cast<quint8>(bytes[i]);
}

// The dialog on the emulated instrument behind a fake port, on virtual time, with the
// program's wiring of the start's progress and the settings read.
class MonitorDialogTest : public LinkTest {
protected:
    // The two options are saved so TearDown can restore them. With 65536 bytes of memory a session
    // holds 9349 samples, the count the expected stop dates below are multiplied by.
    void SetUp() override {
        LinkTest::SetUp();
        memory = Options().MemorySize;
        warn = Options().WarnOnDate;
        Options().MemorySize = 65536;
        Options().WarnOnDate = false;
        // The progress pause is replaced by one that does nothing, so the stages follow each other
        // without waiting.
        SetMonitorProgressPause([](int) {});
        RegisterMonitor();
        // Today in every test is 15 March 2014 08:00:00, which is also the date the calendar opens
        // at.
        time.SetWallClock(at(2014, 3, 15, 8, 0, 0));
        // Nothing programmed; the last session ran every 10 minutes.
        setSettings(instrument, "00 00 07 95 03 03 10 00 00 00 00 00 00 00 00 00 00 00 00");
        connectQuietly();
    }
    // Unloads the dialog first, then clears the hooks and restores the options, the reverse of
    // SetUp.
    void TearDown() override {
        Window<frmMonitor>().Unload();
        MonitorStartHook() = MonitorStartHooks();
        SetMonitorProgressPause(nullptr);
        Options().MemorySize = memory;
        Options().WarnOnDate = warn;
        LinkTest::TearDown();
    }

    // A fixed size, so the layout does not depend on the screen.
    frmMonitor& load() {
        frmMonitor& d = Window<frmMonitor>().Load();
        d.resize(520, 560);
        return d;
    }
    // The user closes the progress as soon as the start waits for it.
    void closeProgressWhenAsked(frmMonitor& d) {
        // Queued on the event loop, so it runs only once the start is waiting in its own loop for
        // the progress to close.
        QTimer::singleShot(0, &d, [&d] { d.btnClose_Click(); });
    }
    QList<QString> messages() const { return ui.MessageTexts(); }
    // Formats a date in the current default locale, so the expected text follows whichever locale
    // a test sets.
    static QString dateText(QDate date) {
        return DatePattern(ShortDatePattern(), QLocale()).Text(date);
    }

    qint32 memory = 0;
    bool warn = false;
};

TEST_F(MonitorDialogTest, LoadShowsTheSessionTheInstrumentHolds) {
    // Waiting for its start at 10:00:00 on 5 June 2014, every 15 minutes, until memory full.
    setSettings(instrument, "00 00 00 00 00 03 15 01 00 00 10 85 06 00 00 00 01 00 00");
    frmMonitor& d = load();
    // Loading sends exactly one command, 10.
    EXPECT_EQ(instrument.commands, QList<int>{10});
    EXPECT_EQ(d.windowTitle(), ResString(4038));
    EXPECT_EQ(d.lblStatus->text(), QStringLiteral("IN ATTESA DI PARTENZA"));
    // A session waiting to start shows on the colour 255, 192, 192.
    EXPECT_EQ(d.lblStatus->palette().color(QPalette::Window), QColor(255, 192, 192));
    EXPECT_FALSE(d.btnStartMonitor->isEnabled());
    EXPECT_TRUE(d.btnStopMonitor->isEnabled());
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("15"));
    EXPECT_EQ(d.cboStepResolution->currentText(), ResString(3012));
    EXPECT_TRUE(d.optStartDate[1]->isChecked());
    EXPECT_TRUE(d.optStopDate[0]->isChecked());
    EXPECT_EQ(d.lblDate[0]->text(), dateText(QDate(2014, 6, 5)));
    EXPECT_EQ(d.dtpTime[0]->time(), QTime(10, 0, 0));
    EXPECT_TRUE(d.dtpTime[0]->isEnabled());
    EXPECT_FALSE(d.dtpTime[1]->isEnabled()) << "no stop date: the stop row is greyed";
    // With no stop date, the stop row shows the start plus 9349 steps of 15 minutes: 8,414,100
    // seconds after 10:00 on 5 June 2014.
    EXPECT_EQ(d.RowDateTime(1), at(2014, 6, 5, 10, 0, 0).addSecs(9349LL * 15 * 60));
    EXPECT_EQ(CommState().MonitorState, 1);
    EXPECT_EQ(d.cboStepResolution->count(), 4);
    // The unit list holds four units. The first carries code 2, the unit whose floor is 10 in the
    // tests below.
    EXPECT_EQ(d.cboStepResolution->itemData(0).toInt(), 2);
}

// The load gets no reply. The dialog falls back to now, every 10 minutes, starting at once, and
// keeps the MonitorState it had.
TEST_F(MonitorDialogTest, ANoReplyLoadFillsNowTenMinutesAndKeepsTheState) {
    CommState().MonitorState = 1;
    instrument.SetFault(Kl720Instrument::Fault::Silence, 1);
    frmMonitor& d = load();
    EXPECT_EQ(d.lblStatus->text(), ResString(5));
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("10"));
    EXPECT_EQ(d.ChosenUnit(), 3);
    EXPECT_TRUE(d.optStartDate[0]->isChecked());
    EXPECT_FALSE(d.dtpTime[0]->isEnabled());
    // The stop row is then 9349 × 600 = 5,609,400 seconds after the start row.
    EXPECT_EQ(d.RowDateTime(1), d.RowDateTime(0).addSecs(9349LL * 600));
    EXPECT_EQ(CommState().MonitorState, 1);
}

// In seconds the step is held to 10 through 255 when validated, but the up-down goes no higher
// than 99. In minutes its floor is 1.
TEST_F(MonitorDialogTest, StepFieldRulesAndTheUpDown) {
    frmMonitor& d = load();
    d.cboStepResolution->setCurrentIndex(0); // seconds
    EXPECT_EQ(d.updStepSize->Lower(), 10);
    d.txtStepSize->setText(QStringLiteral("9"));
    d.txtStepSize_Validate();
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("10"));
    d.txtStepSize->setText(QStringLiteral("300"));
    d.txtStepSize_Validate();
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("255"));
    // From 255, one click up lands on 99, the upper bound of the arrows, not on 256.
    d.updStepSize->Up->click();
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("99"))
        << "the arrows stay inside what goes out";
    d.txtStepSize->setText(QStringLiteral("10"));
    d.updStepSize->Down->click();
    // At the floor of 10, Down leaves the value unchanged.
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("10"));
    d.cboStepResolution->setCurrentIndex(1); // minutes
    EXPECT_EQ(d.updStepSize->Lower(), 1);
    d.updStepSize->Down->click();
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("9"));
    // Each change moves the memory-full stop.
    EXPECT_EQ(d.RowDateTime(1), d.RowDateTime(0).addSecs(9349LL * 9 * 60));
}

TEST_F(MonitorDialogTest, AStopPastTheMemoryIsBroughtBackAndToldOnlyWhenAsked) {
    // 571 samples of 10 minutes fill the memory after 5710 minutes, just under four days.
    Options().MemorySize = 4096; // 571 samples
    frmMonitor& d = load();
    d.optStopDate[1]->setChecked(true);
    EXPECT_TRUE(d.dtpTime[1]->isEnabled());
    const QDateTime full = d.RowDateTime(0).addSecs(5710 * 60);
    d.SetRow(1, full.addDays(1));
    // With WarnOnDate off, a stop one day past memory full is brought back to it without any
    // message.
    d.AutoCalculateDate();
    EXPECT_EQ(d.RowDateTime(1), full);
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    Options().WarnOnDate = true;
    d.SetRow(1, full.addDays(1));
    // With WarnOnDate on, a change the user makes to the stop time brings the row back and shows a
    // single message, 36, with icon kind 2.
    d.dtpTime[1]->setTime(d.dtpTime[1]->time().addSecs(1)); // the user's change
    EXPECT_EQ(d.RowDateTime(1), full);
    ASSERT_EQ(ui.messageCalls.size(), 1);
    EXPECT_EQ(ui.messageCalls[0].message, ResString(36));
    EXPECT_EQ(ui.messageCalls[0].iconKind, 2);
    // Back to no stop date: the row shows the memory-full date and greys.
    d.SetRow(1, full.addDays(-1));
    // Choosing no stop date overwrites the earlier stop with the memory-full date and greys the
    // date button.
    d.optStopDate[0]->setChecked(true);
    EXPECT_EQ(d.RowDateTime(1), full);
    EXPECT_FALSE(d.btnDate[1]->isEnabled());
}

TEST_F(MonitorDialogTest, TheCalendarPicksTheDateOfItsRow) {
    frmMonitor& d = load();
    d.optStartDate[1]->setChecked(true);
    d.show();
    d.btnDate[0]->click();
    ASSERT_TRUE(d.monDate->isVisible());
    // The calendar opens on the row's current date, which is today from the wall clock.
    EXPECT_EQ(d.monDate->selectedDate(), QDate(2014, 3, 15));
    d.monDate_Click(QDate(2014, 3, 20));
    EXPECT_FALSE(d.monDate->isVisible());
    EXPECT_EQ(d.lblDate[0]->text(), dateText(QDate(2014, 3, 20)));
    // Picking a start day moves the memory-full stop along with it.
    EXPECT_EQ(d.RowDateTime(1),
              QDateTime(QDate(2014, 3, 20), d.dtpTime[0]->time(), Qt::UTC).addSecs(9349LL * 600));
    // The stop's button is enabled by hand, since it stays greyed while there is no stop date; a
    // second click on it closes the calendar.
    d.btnDate[1]->setEnabled(true);
    d.btnDate[1]->click();
    EXPECT_TRUE(d.monDate->isVisible());
    d.btnDate[1]->click();
    EXPECT_FALSE(d.monDate->isVisible());
    // Escape closes the open calendar, not the dialog.
    d.btnDate[0]->click();
    // reject is what Escape calls; with the calendar open it closes only the calendar.
    d.reject();
    EXPECT_FALSE(d.monDate->isVisible());
    EXPECT_TRUE(d.isVisible());
    // The focus moving elsewhere in the dialog closes it too.
    d.btnDate[0]->click();
    // The window is made active so that the focus changes below take effect.
    QApplication::setActiveWindow(&d);
    d.monDate->setFocus();
    d.txtStepSize->setFocus();
    EXPECT_FALSE(d.monDate->isVisible());
    d.btnDate[0]->click();
    // With the calendar open, Cancel still closes the dialog.
    d.btnCancel_Click();
    EXPECT_FALSE(d.isVisible());
}

// A date typed on the open calendar is the typed date or none at all: the row never takes
// a date misread from the typed text.
TEST_F(MonitorDialogTest, ADateTypedOnTheCalendarIsReadRightOrNotAtAll) {
    const QDate today(2014, 3, 15);
    const QDate typed = CalendarTypedDate;
    for (const auto& c : CalendarTypings) {
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        frmMonitor& d = load();
        d.optStartDate[1]->setChecked(true);
        d.show();
        d.btnDate[0]->click();
        ASSERT_TRUE(d.monDate->isVisible());
        // The same rule as in the date dialog applies: the row and its label show either today or
        // the typed date.
        TypeOnCalendar(d.monDate, QLatin1String(c.typed));
        const QDate row = d.RowDateTime(0).date();
        EXPECT_TRUE(row == today || row == typed)
            << c.locale << " " << c.typed << ": " << row.toString(Qt::ISODate).toStdString();
        const QString label = d.lblDate[0]->text();
        EXPECT_TRUE(label == dateText(today) || label == dateText(typed))
            << c.locale << " " << c.typed << ": " << label.toStdString();
        // Cancel and unload, so each locale gets a freshly loaded dialog.
        d.btnCancel_Click();
        Window<frmMonitor>().Unload();
    }
}

// A start at a set date, every 15 minutes until memory full, with the one question answered Yes.
TEST_F(MonitorDialogTest, StartsASessionAtADateThroughEveryStage) {
    frmMonitor& d = load();
    d.txtStepSize->setText(QStringLiteral("15"));
    d.cboStepResolution->setCurrentIndex(1);
    d.optStartDate[1]->setChecked(true);
    d.SetRow(0, at(2014, 3, 15, 8, 30, 5));
    instrument.commands.clear();
    ui.messageAnswers = {true};
    closeProgressWhenAsked(d);
    d.btnStartMonitor_Click();
    // Until memory full: 9349 quarter hours are more than 21 days.
    EXPECT_EQ(messages(), QList<QString>{ResString(14)});
    EXPECT_EQ(ui.messageCalls[0].buttonKind, 0);
    // The start is made of three commands, 11, 12 and 13, sent in that order.
    EXPECT_EQ(instrument.commands, (QList<int>{11, 12, 13}));
    EXPECT_EQ(instrument.sessionParams, Hex("03 15 01 05 30 08 95 03 00 00"));
    EXPECT_EQ(instrument.settings[16], 0x01);
    // Each of the four stage rows carries its mark.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(d.imgStatus[k]->pixmap().isNull()) << "row " << k << " ticked";
    EXPECT_FALSE(d.fmeProgress->isVisible());
    EXPECT_EQ(d.lblStatus->text(), ResString(3010));
    EXPECT_FALSE(d.btnStartMonitor->isEnabled());
    EXPECT_TRUE(d.btnStopMonitor->isEnabled());
    EXPECT_EQ(CommState().MonitorState, 1);
    // Once started, the link is dropped and no timer is left running.
    EXPECT_FALSE(CommState().Connected) << "the instrument logs on its own";
    EXPECT_EQ(time.RunningTimers(), 0);
    EXPECT_FALSE(d.ReadButtonStatus());
}

TEST_F(MonitorDialogTest, AFailedStageStaysMarkedUntilClosed) {
    frmMonitor& d = load();
    instrument.SetFault(Kl720Instrument::Fault::ErrorReply, 1, 12);
    QString failedStyle;
    bool shownWhileWaiting = false;
    // Read while the start waits: the failed row is already styled red and the progress is up. The
    // progress is then closed so the start returns.
    QTimer::singleShot(0, &d, [&] {
        failedStyle = d.lblText[1]->styleSheet();
        shownWhileWaiting = !d.fmeProgress->isHidden();
        d.btnClose_Click();
    });
    d.btnStartMonitor_Click();
    EXPECT_TRUE(shownWhileWaiting);
    EXPECT_TRUE(failedStyle.contains(QLatin1String("#FF0000")));
    EXPECT_FALSE(d.imgStatus[1]->pixmap().isNull());
    EXPECT_TRUE(d.imgStatus[2]->pixmap().isNull());
    // mid(1) skips the load's command 10. The chain stops after 12, the stage that failed.
    EXPECT_EQ(instrument.commands.mid(1), (QList<int>{11, 12}));
    EXPECT_EQ(ui.messageCalls.size(), 1) << "only the confirmation: the failure shows in its row";
    // The session did not start, so the link stays up, the poll timer keeps running and Start is
    // enabled again.
    EXPECT_NE(CommState().MonitorState, 1);
    EXPECT_TRUE(CommState().Connected);
    EXPECT_TRUE(time.IsTimerRunning(CommState().PollTimerId));
    EXPECT_TRUE(d.btnStartMonitor->isEnabled());
}

// The start's reply is lost or garbled after the instrument started: the settings are read
// back and the dialog shows the session running, with Stop to hand, while the start's row
// stays marked as not confirmed.
TEST_F(MonitorDialogTest, AStartWhoseReplyIsLostShowsWhatTheInstrumentDoes) {
    // Three ways the start's reply can be spoiled after the instrument has started: no reply, a
    // bad CRC, or a wrong length.
    for (Kl720Instrument::Fault fault :
         {Kl720Instrument::Fault::Silence, Kl720Instrument::Fault::BadCrc,
          Kl720Instrument::Fault::WrongLength}) {
        SCOPED_TRACE(int(fault));
        // Each pass begins from the idle settings and state, since the pass before left a session
        // running.
        setSettings(instrument, "00 00 07 95 03 03 10 00 00 00 00 00 00 00 00 00 00 00 00");
        CommState().MonitorState = 0;
        frmMonitor& d = load();
        ASSERT_TRUE(d.btnStartMonitor->isEnabled());
        d.txtStepSize->setText(QStringLiteral("15"));
        d.cboStepResolution->setCurrentIndex(1);
        d.optStartDate[0]->setChecked(true);
        instrument.commands.clear();
        instrument.SetFault(fault, 1, 13);
        ui.messageAnswers = {true};
        closeProgressWhenAsked(d);
        d.btnStartMonitor_Click();
        // The 10 after the start is the settings being read back.
        EXPECT_EQ(instrument.commands, (QList<int>{11, 12, 13, 10}));
        EXPECT_EQ(instrument.settings[16], 0x03) << "the emulated instrument records";
        EXPECT_EQ(d.lblStatus->text(), ResString(3010));
        EXPECT_FALSE(d.btnStartMonitor->isEnabled());
        EXPECT_TRUE(d.btnStopMonitor->isEnabled());
        EXPECT_EQ(CommState().MonitorState, 1);
        // The start's row keeps its red mark, even though the status read back shows the session
        // running.
        EXPECT_FALSE(d.imgStatus[3]->pixmap().isNull()) << "the start's row is marked";
        EXPECT_TRUE(d.lblText[3]->styleSheet().contains(QLatin1String("#FF0000")));
        EXPECT_TRUE(CommState().Connected);
        EXPECT_TRUE(time.IsTimerRunning(CommState().PollTimerId));
        Window<frmMonitor>().Unload();
        time.Block(10000);
    }
}

// The stop's reply is lost: the settings are read back and shown, and a message says the
// stop was not confirmed. When they could not be read back (the read-back lost too, the link
// dropped by the lost reply, or a link that could not be made again for the stop), the
// message says that instead of pointing to a status read back.
TEST_F(MonitorDialogTest, AStopWhoseReplyIsLostShowsWhatTheInstrumentSaysAndSaysSo) {
    // Each case gives what is done before the stop, how many replies are lost from the stop on,
    // and then the commands the instrument receives, the status, whether Start is enabled and the
    // message expected.
    const struct {
        const char* name;
        std::function<void()> before;
        int faultCount; // replies lost from the stop on
        QList<int> commands;
        QString status;
        bool startEnabled;
        int message;
    } cases[] = {
        {"stop reply lost",
         [] {},
         1,
         {14, 10},
         QStringLiteral("TERMINATO (STOP UTENTE)"),
         true,
         3802},
        {"stop and read-back lost", [] {}, 2, {14, 10}, ResString(5), false, 3980},
        {"stop reply lost, the link dropped",
         [] { CommState().TimeoutCount = Link::FailuresToDrop - 1; },
         1,
         {14},
         ResString(3010),
         false,
         3980},
        {"link lost, connecting again fails",
         [] { DropCommunication(); },
         10,
         {3},
         ResString(3010),
         false,
         3980},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings of a running session, as in StopAndReRead.
        setSettings(instrument, "05 30 08 95 03 03 15 00 00 00 00 00 00 00 00 00 03 00 00");
        // A case before may have left the link down.
        if (!CommState().Connected)
            connectQuietly();
        frmMonitor& d = load();
        ASSERT_EQ(d.lblStatus->text(), ResString(3010));
        c.before();
        ui.messageCalls.clear();
        ui.messageAnswers = {true}; // yes to connecting again
        instrument.commands.clear();
        instrument.SetFault(Kl720Instrument::Fault::Silence, c.faultCount);
        d.btnStopMonitor_Click();
        EXPECT_EQ(instrument.commands, c.commands);
        EXPECT_EQ(d.lblStatus->text(), c.status);
        EXPECT_EQ(d.btnStartMonitor->isEnabled(), c.startEnabled);
        ASSERT_FALSE(ui.messageCalls.isEmpty());
        // Every case ends with a failure message, icon 0 and button kind 1: text 3802 when the
        // settings were read back, 3980 when they were not.
        EXPECT_EQ(ui.messageCalls.back().message, ResString(c.message));
        EXPECT_EQ(ui.messageCalls.back().iconKind, 0) << "the failure look";
        EXPECT_EQ(ui.messageCalls.back().buttonKind, 1);
        // Never both messages in the same case.
        EXPECT_FALSE(ui.MessageTexts().contains(ResString(c.message == 3802 ? 3980 : 3802)));
        Window<frmMonitor>().Unload();
        instrument.SetFault(Kl720Instrument::Fault::None);
        time.Block(10000);
        CommState().TimeoutCount = 0;
    }
}

// Each bad input is refused with a single warning, icon 1 and one button. Across all six cases
// nothing reaches the instrument.
TEST_F(MonitorDialogTest, RefusalsSendNothing) {
    struct Case {
        const char* name;
        const char* step;
        int unitIndex;
        int startShift; // seconds from now, at a date; 0: at once
        int stopShift;  // seconds from the start, at a date; 0: none
        int message;
    } cases[] = {
        {"no unit", "10", -1, 0, 0, 9},
        {"seconds below 10", "9", 0, 0, 0, 10},
        {"step 0 with a stop date", "0", 1, 0, 3600, 3800},
        {"step 150", "150", 1, 0, 0, 3800},
        {"start a second ago", "10", 1, -1, 0, 11},
        {"stop before start", "10", 1, 60, -30, 12},
    };
    frmMonitor& d = load();
    instrument.commands.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messageCalls.clear();
        // Index -1 leaves no unit chosen.
        d.cboStepResolution->setCurrentIndex(c.unitIndex);
        d.txtStepSize->setText(QLatin1String(c.step));
        // A nonzero shift starts at a date; one second before now is already in the past.
        d.optStartDate[c.startShift != 0 ? 1 : 0]->setChecked(true);
        const QDateTime start = time.Now().addSecs(c.startShift);
        d.SetRow(0, start);
        d.optStopDate[c.stopShift != 0 ? 1 : 0]->setChecked(true);
        d.SetRow(1, start.addSecs(c.stopShift));
        d.btnStartMonitor_Click();
        ASSERT_EQ(ui.messageCalls.size(), 1);
        EXPECT_EQ(ui.messageCalls[0].message, ResString(c.message));
        EXPECT_EQ(ui.messageCalls[0].iconKind, 1);
        EXPECT_EQ(ui.messageCalls[0].buttonKind, 1);
    }
    EXPECT_TRUE(instrument.commands.isEmpty());
}

// A 10-minute step with the stop 5 minutes away holds no sample. A notice is shown, then the start
// asks question 15; answering No leaves the parameters computed but sends nothing.
TEST_F(MonitorDialogTest, NoSampleInTheIntervalIsSaidAndTheStartGoesOn) {
    frmMonitor& d = load();
    d.cboStepResolution->setCurrentIndex(1);
    d.txtStepSize->setText(QStringLiteral("10"));
    d.optStopDate[1]->setChecked(true);
    d.SetRow(1, time.Now().addSecs(300));
    ui.messageAnswers = {true, false}; // the notice, then No to the question
    d.btnStartMonitor_Click();
    EXPECT_EQ(messages(), (QList<QString>{QString::fromUtf8(NoSamplesNotice), ResString(15)}));
    EXPECT_EQ(CommState().MonitorParams[8], 0);
    EXPECT_EQ(CommState().MonitorParams[9], 96);
    EXPECT_FALSE(instrument.commands.contains(11)) << "No sends nothing";
}

TEST_F(MonitorDialogTest, StopAndReRead) {
    setSettings(instrument, "05 30 08 95 03 03 15 00 00 00 00 00 00 00 00 00 03 00 00");
    frmMonitor& d = load();
    EXPECT_EQ(d.lblStatus->text(), ResString(3010));
    d.btnStopMonitor_Click();
    // The stop sets byte 16 of the settings to 0x07.
    EXPECT_EQ(instrument.settings[16], 0x07);
    EXPECT_EQ(d.lblStatus->text(), QStringLiteral("TERMINATO (STOP UTENTE)"));
    // A session ended by the user shows on the colour 192, 255, 192.
    EXPECT_EQ(d.lblStatus->palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_TRUE(d.btnStartMonitor->isEnabled());
    EXPECT_FALSE(d.btnStopMonitor->isEnabled());
    EXPECT_EQ(CommState().MonitorState, 0);

    instrument.commands.clear();
    // Reading the settings asks first with text 34; answering No sends nothing.
    ui.messageAnswers = {false};
    d.btnReadSettings_Click();
    EXPECT_EQ(messages(), QList<QString>{ResString(34)});
    EXPECT_TRUE(instrument.commands.isEmpty());
    // New settings are put in the instrument and read on Yes with command 10. The step shows 30 in
    // unit 2, whose floor is 10.
    setSettings(instrument, "05 30 08 95 03 02 30 00 00 00 00 00 00 00 00 00 03 00 00");
    ui.messageAnswers = {true};
    d.btnReadSettings_Click();
    EXPECT_EQ(instrument.commands, QList<int>{10});
    EXPECT_EQ(d.lblStatus->text(), ResString(3010));
    EXPECT_EQ(d.txtStepSize->text(), QStringLiteral("30"));
    EXPECT_EQ(d.ChosenUnit(), 2);
    EXPECT_EQ(d.updStepSize->Lower(), 10);
}

TEST_F(MonitorDialogTest, RunsModallyWithoutBlockingAndUnloads) {
    QString title;
    // The test UI's modal call hands over the dialog, and it is cancelled at once. After
    // ShowMonitorDialog the window is unloaded.
    ui.onModal = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        static_cast<frmMonitor&>(dialog).btnCancel_Click();
    };
    ShowMonitorDialog();
    EXPECT_EQ(ui.modalCalls, QList<QString>{QStringLiteral("frmMonitor")});
    EXPECT_EQ(title, ResString(4038));
    EXPECT_EQ(Window<frmMonitor>().Instance(), nullptr);
}

TEST_F(MonitorDialogTest, EscapeWhileTheStartWaitsClosesOnlyTheProgress) {
    frmMonitor& d = load();
    d.show();
    bool stillOpen = false;
    QTimer::singleShot(0, &d, [&] {
        // reject during the wait closes the progress and leaves the dialog open.
        d.reject();
        stillOpen = d.isVisible();
    });
    d.btnStartMonitor_Click();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(d.isVisible());
    // The start still goes on and runs the session.
    EXPECT_EQ(CommState().MonitorState, 1);
}

// A screen reader reads the status and the dates themselves; their captions describe them.
TEST_F(MonitorDialogTest, StatusAndDatesReadOutTheirValues) {
    // Settings of a session waiting to start, so the status label has text.
    setSettings(instrument, "00 00 00 00 00 03 15 01 00 00 10 85 06 00 00 00 01 00 00");
    frmMonitor& d = load();
    QAccessible::setActive(true);
    struct Row {
        QLabel* value;
        QString caption;
    };
    // Each date's description joins its frame title and its caption with " - ".
    const Row rows[] = {
        {d.lblStatus, d.fmeStatus->title()},
        {d.lblDate[0], d.fmeDate[0]->title() + QStringLiteral(" - ") + d.lblDateText[0]->text()},
        {d.lblDate[1], d.fmeDate[1]->title() + QStringLiteral(" - ") + d.lblDateText[1]->text()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value->objectName().toStdString());
        ASSERT_FALSE(row.value->text().isEmpty());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row.value);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), row.value->text());
        EXPECT_EQ(face->text(QAccessible::Description), row.caption);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.lblStatus)->text(QAccessible::Name),
              QStringLiteral("IN ATTESA DI PARTENZA"));
    // The date row's caption is the label that names its date.
    EXPECT_EQ(d.lblDateText[0]->buddy(), d.lblDate[0]);
    EXPECT_EQ(d.lblDateText[1]->buddy(), d.lblDate[1]);
}

TEST_F(MonitorDialogTest, EveryControlHasAName) {
    frmMonitor& d = load();
    for (QWidget* w : d.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QTimeEdit*>(w);
        // Only inputs with an object name of their own are checked; Qt's internal children, whose
        // names begin with qt_, are skipped.
        if (!input || w->objectName().startsWith(QLatin1String("qt_")) || !w->objectName().size())
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        // A button with no accessible name may go by its visible text.
        const QString name =
            w->accessibleName().isEmpty() && button ? button->text() : w->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
    }
}
} // namespace

// The progress's close button is the box's default while the start waits for it: Enter
// presses it, as Space does.
TEST_F(MonitorDialogTest, EnterClosesTheProgressAsItsButtonDoes) {
    frmMonitor& d = load();
    d.show();
    int ended = 0;
    int endedByEnter = -1;
    // Counts how many times the wait ended.
    QObject::connect(&d, &frmMonitor::WaitEnded, &d, [&] { ++ended; });
    QTimer::singleShot(0, &d, [&] {
        // Return goes to the focus widget, or to the close button when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.btnClose,
                        Qt::Key_Return);
        endedByEnter = ended;
        // If Enter did not end the wait, the button is clicked so the start returns and the test
        // fails on endedByEnter rather than hanging.
        if (ended == 0)
            d.btnClose_Click();
    });
    d.btnStartMonitor_Click();
    EXPECT_EQ(endedByEnter, 1);
    // The dialog stays open; only the progress closed.
    EXPECT_TRUE(d.isVisible());
}
