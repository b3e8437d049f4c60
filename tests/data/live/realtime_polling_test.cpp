// Live polling against the emulated instrument on the fake link and virtual time: the start
// in place of the keep-alive, the readings decoded, logged and drawn, the stop that waits
// for the outstanding reply and acts once, and the keep-alive given back.
#include "core/program_events.h"
#include "data/dataset.h"
#include "data/files/realtime_log.h"
#include "data/files/session_log.h"
#include "data/live/realtime_set.h"
#include "data/live/realtime_view.h"
#include "data/live/split_data_read_data.h"
#include "data/upload/split_upload_data.h"
#include "data/upload/upload_data.h"
#include "link/connection.h"
#include "link/exchange.h"
#include "link/link_hooks.h"
#include "tests/link/link_fixture.h"
#include "tests/support/event_scope.h"
#include "text/date_math.h"
#include "text/file_text_locale.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Every test starts connected with one keep-alive timer running, the writable folder in a fresh
// temporary directory, and an empty live set and data set. The time, port, instrument and ui it
// uses come from LinkTest. The three vectors record the live view's events in the order they were
// raised.
class RealTimePollingTest : public LinkTest {
protected:
    // The base SetUp runs first so the inherited link, virtual time and emulated instrument exist
    // before anything here touches them. StartKeepAlive is asserted last, so a test that counts
    // timers finds exactly the keep-alive.
    void SetUp() override {
        LinkTest::SetUp();
        // Points the live log into the temporary directory. A test therefore finds no log file
        // unless it writes one itself, as ASilentInstrumentLeavesEverythingIdle checks.
        SetWritableFolderForTests(dir.path());
        ResetRealTimeSet();
        CurrentData() = DataSet();
        LinkReplyHook().Download = SplitUploadData;
        LinkReplyHook().LiveReading = SplitDataReadData;
        events.On(&ProgramEvents::LiveBattery, [this](bool low) { battery.push_back(low); });
        // Copies RtValues[0] at the moment each reading is added, so drawn.size() is the number of
        // readings drawn.
        events.On(&ProgramEvents::LiveReadingAdded,
                  [this] { drawn.push_back(RealTimeSet().RtValues[0]); });
        events.On(&ProgramEvents::PollingChanged, [this](PollingShown s) { shown.push_back(s); });
        // Both identifications are padded with spaces to 16 and 48 bytes. The live set is expected
        // to hold them trimmed ("SN0042"), while a loaded session keeps its padding.
        instrument.idShort = QByteArray("SN0042").leftJustified(16, ' ');
        instrument.idLong = QByteArray("Cantiere nord").leftJustified(48, ' ');
        instrument.liveX = 0x0100; // 0.50 uT
        instrument.liveY = 1024;   // 200 uT on the high range
        // With this status every reading reports the battery flag as false (checked as three
        // falses after three polls).
        instrument.liveStatus = 0x02;
        connectQuietly();
        ASSERT_TRUE(StartKeepAlive());
    }
    // Stop comes first so that a run still going ends, with its log and view timer, before the
    // handlers are dropped and the last log is closed. A Stop while idle does nothing, so it is
    // harmless here.
    void TearDown() override {
        RealTimeView(QStringLiteral("Stop"));
        events.Clear();
        CloseLastLog();
        ResetRealTimeSet();
        CurrentData() = DataSet();
        SetWritableFolderForTests(QString());
        LinkTest::TearDown();
    }
    // Reads the log straight from disk, even while the run still holds it open. A missing or
    // unreadable file gives an empty array.
    QByteArray logBytes() const {
        QFile file(RealTimeLogPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns -1 when ReadSessionLog refuses the bytes, so a broken or missing log can never pass
    // for a valid one with 0 samples.
    qint32 loggedSamples() const {
        DataSet data;
        return ReadSessionLog(logBytes(), FileTextLocale(), data) == LoadRefusal::None
                   ? data.NumSamples
                   : -1;
    }
    // Both checks are needed. An id of 0 means no keep-alive timer exists, and a nonzero id can
    // still name a timer that has been stopped.
    bool keepAliveRunning() const {
        return CommState().PollTimerId != 0 && time.IsTimerRunning(CommState().PollTimerId);
    }

    QTemporaryDir dir;
    EventScope events;
    // One entry per LiveBattery event, true when the instrument reported a low battery.
    std::vector<bool> battery;
    std::vector<float> drawn;
    // Each PollingChanged state in the order shown, so a repeated or missing transition changes
    // the whole vector.
    std::vector<PollingShown> shown;
};

// The live view shows the instrument's identification; a session loaded meanwhile keeps
// the one it was recorded with, for its save, its pane and its printed pages.
TEST_F(RealTimePollingTest, TheLiveStartShowsTheInstrumentsIdentificationAndLeavesTheSessions) {
    // A loaded session whose padded IDs differ from the instrument's, to show that the start
    // writes only the live set's IDs.
    CurrentData().DataPresent = true;
    CurrentData().IDShort = QStringLiteral("SESSION-A").leftJustified(16);
    CurrentData().IDLong = QStringLiteral("Another site").leftJustified(48);
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(RealTimeSet().RtIDShort, QStringLiteral("SN0042"));
    EXPECT_EQ(RealTimeSet().RtIDLong, QStringLiteral("Cantiere nord"));
    EXPECT_EQ(CurrentData().IDShort, QStringLiteral("SESSION-A").leftJustified(16));
    EXPECT_EQ(CurrentData().IDLong, QStringLiteral("Another site").leftJustified(48));
}

TEST_F(RealTimePollingTest, PollsEveryThreeSecondsInPlaceOfTheKeepAliveAndGivesItBack) {
    // The start's own exchange writes 3 and 7 once each, stops the keep-alive and arms ViewTimerId
    // at ViewTimerMs. It shows Polling exactly once and opens the live log.
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(writesOf(3), 1);
    EXPECT_EQ(writesOf(7), 1);
    EXPECT_FALSE(keepAliveRunning());
    EXPECT_EQ(time.TimerInterval(CommState().ViewTimerId), ViewTimerMs);
    EXPECT_EQ(shown, std::vector<PollingShown>{PollingShown::Polling});
    EXPECT_TRUE(RealTimeSet().RealTimeActive);
    EXPECT_EQ(RealTimeSet().RtIDShort, QStringLiteral("SN0042"));
    EXPECT_EQ(RealTimeSet().RtIDLong, QStringLiteral("Cantiere nord"));
    EXPECT_TRUE(RealTimeLogOpen());

    // The extra 100 ms after the third tick lets the third reply land, giving three polls and
    // three readings. Readings are stored from index 1, so RtX[3] is the third one: raw 0x0100
    // reads 0.5, and 1024 on the high range reads 200.
    time.RunFor(3 * ViewTimerMs + 100);
    EXPECT_EQ(writesOf(2), 3);
    EXPECT_EQ(writesOf(3), 1) << "no keep-alive while polling";
    EXPECT_EQ(RealTimeSet().RtCount, 3);
    EXPECT_FLOAT_EQ(RealTimeSet().RtX[3], 0.5f);
    EXPECT_FLOAT_EQ(RealTimeSet().RtY[3], 200.0f);
    EXPECT_FLOAT_EQ(RealTimeSet().Figures.RtMax, 200.0f);
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_EQ(battery, (std::vector<bool>{false, false, false}));
    // The log is parsed while the run still has it open, so every reading must reach the file as
    // it arrives, not only at close.
    EXPECT_EQ(loggedSamples(), 3) << "the log loads while it is still open";

    // With no reply pending the stop acts at once. It ends the run, closes the log, zeroes the
    // view timer id, restores the keep-alive and shows Idle after Polling.
    StopRealTimeWhenIdle();
    EXPECT_FALSE(RealTimeSet().RealTimeActive);
    EXPECT_FALSE(RealTimeLogOpen());
    EXPECT_EQ(CommState().ViewTimerId, 0u);
    EXPECT_TRUE(keepAliveRunning());
    EXPECT_EQ(shown, (std::vector<PollingShown>{PollingShown::Polling, PollingShown::Idle}));
    EXPECT_EQ(loggedSamples(), 3);
    // Six further seconds bring no poll and exactly one more keep-alive write.
    time.RunFor(6000);
    EXPECT_EQ(writesOf(2), 3);
    EXPECT_EQ(writesOf(3), 2) << "the keep-alive is back";
}

TEST_F(RealTimePollingTest, ASilentInstrumentLeavesEverythingIdle) {
    // With the instrument silent the start fails and undoes itself. Polling is never shown, only
    // Idle, the keep-alive keeps running and no log file is created.
    instrument.SetFault(Kl720Instrument::Fault::Silence);
    EXPECT_FALSE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(shown, std::vector<PollingShown>{PollingShown::Idle})
        << "the instrument's commands were never held";
    EXPECT_TRUE(keepAliveRunning());
    EXPECT_EQ(CommState().ViewTimerId, 0u);
    EXPECT_FALSE(RealTimeSet().RealTimeActive);
    EXPECT_FALSE(QFile::exists(RealTimeLogPath()));
}

TEST_F(RealTimePollingTest, AStartWithoutIdentificationReadsTheLowRangeAtFiveMicrotesla) {
    // An error reply armed with arguments 1 and 7 leaves the start without identification, so the
    // placeholder IDs are shown. The low range takes 5.0 as its full scale: raw 1024 on the low
    // range (status 0) reads exactly 5.0 after the first poll.
    instrument.SetFault(Kl720Instrument::Fault::ErrorReply, 1, 7);
    instrument.liveX = 1024;
    instrument.liveStatus = 0x00;
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(RealTimeSet().RtIDShort, QStringLiteral("(Nessun ID)"));
    EXPECT_EQ(RealTimeSet().RtIDLong, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(RealTimeSet().LowRangeFullScale, 5.0);
    time.RunFor(ViewTimerMs + 100);
    EXPECT_FLOAT_EQ(RealTimeSet().RtValues[0], 5.0f);
    // The run is stopped before the restart. The second start below picks up the identification
    // again and begins with RtCount back at 0.
    StopRealTimeWhenIdle();

    // A later start with identification keeps the 5.0 uT low range.
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(RealTimeSet().RtIDShort, QStringLiteral("SN0042"));
    EXPECT_DOUBLE_EQ(RealTimeSet().LowRangeFullScale, 5.0);
    EXPECT_EQ(RealTimeSet().RtCount, 0);
}

TEST_F(RealTimePollingTest, AStopWhileAReplyIsOutstandingTakesTheReplyFirstAndActsOnce) {
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    // Reattaches the instrument with a 1.5 s reply delay, so the next poll is still unanswered
    // when the stops arrive.
    AttachInstrument(*port, instrument, time, FakeInstrumentLine{1500, 400});
    time.RunFor(ViewTimerMs + 10); // the poll is out, its reply 1.5 s away
    ASSERT_TRUE(CommState().CommandPending());
    // The first stop with a reply pending only enters the waiting state. Stopping is shown, the
    // log stays open and ViewTimerId is cleared, so no new poll can go out.
    StopRealTimeWhenIdle();
    // The second press adds no state. The full shown list checked later holds a single Stopping.
    StopRealTimeWhenIdle(); // pressed again while waiting
    EXPECT_TRUE(RealTimeStopWaiting());
    EXPECT_EQ(shown.back(), PollingShown::Stopping);
    EXPECT_TRUE(RealTimeLogOpen());
    EXPECT_EQ(CommState().ViewTimerId, 0u) << "no further poll goes out";

    // Two seconds cover the 1.5 s reply. It is counted and logged, then the deferred stop closes
    // the log and ends the wait, so the sample is in the file.
    time.RunFor(2000);
    EXPECT_FALSE(RealTimeStopWaiting());
    EXPECT_EQ(RealTimeSet().RtCount, 1);
    EXPECT_EQ(loggedSamples(), 1) << "the reply is logged before the log closes";
    EXPECT_FALSE(RealTimeLogOpen());
    // A stop after the run has ended changes nothing: no extra Idle appears in the shown list.
    StopRealTimeWhenIdle(); // and once more after the stop
    EXPECT_EQ(shown, (std::vector<PollingShown>{PollingShown::Polling, PollingShown::Stopping,
                                                PollingShown::Idle}));
    // Exactly one running timer, the restored keep-alive; no view timer survives the deferred
    // stop.
    EXPECT_EQ(time.RunningTimers(), 1) << "one keep-alive timer, nothing else";
    EXPECT_TRUE(keepAliveRunning());
}

TEST_F(RealTimePollingTest, AStopWhileNotConnectedLeavesTheKeepAliveOff) {
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    // With the link marked disconnected, the stop ends the run but starts no keep-alive, leaving
    // PollTimerId at 0 and no timer running.
    CommState().Connected = false;
    StopRealTimeWhenIdle();
    EXPECT_FALSE(RealTimeSet().RealTimeActive);
    EXPECT_EQ(CommState().PollTimerId, 0u);
    EXPECT_EQ(time.RunningTimers(), 0);
}

TEST_F(RealTimePollingTest, ATickThatFindsACommandWaitingIsSkippedAndPollingGoesOn) {
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    // While CurrentCommand holds "3" the tick sends no poll but the view timer keeps running. Once
    // it holds "254", the next tick polls and one reading is counted.
    CommState().CurrentCommand = QStringLiteral("3");
    time.RunFor(ViewTimerMs + 10);
    EXPECT_EQ(writesOf(2), 0);
    EXPECT_TRUE(time.IsTimerRunning(CommState().ViewTimerId));
    CommState().CurrentCommand = QStringLiteral("254");
    time.RunFor(ViewTimerMs);
    EXPECT_EQ(writesOf(2), 1);
    EXPECT_EQ(RealTimeSet().RtCount, 1);
}

TEST_F(RealTimePollingTest, AStopWhileIdleSendsNothingAndTouchesNoTimer) {
    // The fixture's keep-alive id is kept to show that a stop while idle neither restarts nor
    // replaces that timer.
    const TimerId keepAlive = CommState().PollTimerId;
    StopRealTimeWhenIdle();
    RealTimeView(QStringLiteral("Stop"));
    EXPECT_TRUE(port->writes.isEmpty());
    EXPECT_EQ(CommState().PollTimerId, keepAlive);
    EXPECT_EQ(time.RunningTimers(), 1);
    EXPECT_TRUE(shown.empty());
    // Only the exact text "Start" starts a run. "start" fails without writing to the port.
    EXPECT_FALSE(RealTimeView(QStringLiteral("start"))) << "the action text is exact";
    EXPECT_TRUE(port->writes.isEmpty());
}

TEST_F(RealTimePollingTest, AnExistingLogIsReplacedOnlyAfterYes) {
    {
        // A log file already holding "earlier" is written before any start.
        QFile old(RealTimeLogPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    // Answering no to the one question stops the start before any write, leaves the old file
    // untouched and shows no polling state.
    ui.messageAnswers = {false};
    EXPECT_FALSE(StartRealTimeAfterQuestion());
    ASSERT_EQ(ui.messageCalls.size(), 1);
    EXPECT_TRUE(port->writes.isEmpty());
    EXPECT_EQ(logBytes(), QByteArray("earlier"));
    EXPECT_TRUE(shown.empty());

    // Answering yes starts the run and replaces the file with a new log, whose header begins with
    // the quoted title.
    ui.messageAnswers = {true};
    EXPECT_TRUE(StartRealTimeAfterQuestion());
    EXPECT_TRUE(logBytes().startsWith("\"Field Activity Log\""));
}

TEST_F(RealTimePollingTest, AHighRangeCountPastTheRangeIsReportedAndDroppedWhole) {
    // The spy listens from before the start. Its single signal is therefore the dropped reading's
    // text, and the start itself emits no status text.
    QSignalSpy status(&Events(), &ProgramEvents::StatusText);
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    // Raw 0x8000 on the high range is 32768 × 200 / 1024 = 6400, past the range. The whole reading
    // is dropped (no count, nothing drawn), yet status 0x81 still reports the battery as low.
    instrument.liveX = 0x8000;
    instrument.liveStatus = 0x81;
    time.RunFor(ViewTimerMs + 100);
    EXPECT_EQ(RealTimeSet().RtCount, 0);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(battery, std::vector<bool>{true}) << "the battery flag is still shown";
    // The drop is told only on the status line. No message box comes from the receive event, and
    // the link stays connected because the exchange itself succeeded.
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), ResString(3860));
    EXPECT_TRUE(ui.standardCalls.isEmpty()) << "no box from the receive event";
    EXPECT_TRUE(CommState().Connected) << "the exchange itself was good";

    // The next good reading is counted as the first, and it alone reaches the log.
    instrument.liveX = 0x0100;
    instrument.liveStatus = 0x00;
    time.RunFor(ViewTimerMs);
    EXPECT_EQ(RealTimeSet().RtCount, 1);
    StopRealTimeWhenIdle();
    EXPECT_EQ(loggedSamples(), 1);
}

// The status line's "Live reading dropped" stays only until the next good reading or the
// next start.
TEST_F(RealTimePollingTest, TheDroppedReadingTextGoesWithAGoodReadingOrANewStart) {
    // Each case starts a run whose first reading is dropped, then clears the status text either by
    // a good reading or by stopping and starting again.
    const struct {
        const char* what;
        bool restart; // else the next reading is good
    } cases[] = {{"a good reading", false}, {"a new start", true}};
    for (const auto& c : cases) {
        // Ends the previous case's run so the start below begins fresh; on the first pass nothing
        // is running and the Stop does nothing.
        RealTimeView(QStringLiteral("Stop"));
        instrument.liveX = 0x8000; // past the high range: dropped
        instrument.liveStatus = 0x81;
        ASSERT_TRUE(RealTimeView(QStringLiteral("Start"))) << c.what;
        // Created after the start, so it counts only the drop's text and what follows it.
        QSignalSpy status(&Events(), &ProgramEvents::StatusText);
        time.RunFor(ViewTimerMs + 100);
        ASSERT_EQ(status.count(), 1) << c.what;
        EXPECT_EQ(status.at(0).at(0).toString(), ResString(3860)) << c.what;
        if (c.restart) {
            RealTimeView(QStringLiteral("Stop"));
            ASSERT_TRUE(RealTimeView(QStringLiteral("Start"))) << c.what;
        } else {
            instrument.liveX = 0x0100;
            instrument.liveStatus = 0x00;
            time.RunFor(ViewTimerMs);
            EXPECT_EQ(RealTimeSet().RtCount, 1) << c.what;
        }
        // The second signal is an empty text clearing the line. Since a start with nothing dropped
        // emits nothing, the restart emits this only because the dropped text was showing.
        ASSERT_EQ(status.count(), 2) << c.what;
        EXPECT_EQ(status.at(1).at(0).toString(), QString()) << c.what;
        // Nothing more to take away: later good readings leave the status line alone.
        instrument.liveX = 0x0100;
        instrument.liveStatus = 0x00;
        // Two more good ticks add no signal, so the empty text is sent once per dropped reading,
        // not once per good one.
        time.RunFor(2 * ViewTimerMs);
        EXPECT_EQ(status.count(), 2) << c.what;
    }
}

// The link gone while polling ends the run as a stop does, without the keep-alive.
TEST_F(RealTimePollingTest, TheLinkLostEndsTheRunAndTheKeepAliveStaysOff) {
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    // One poll first, so the log holds a sample when the link goes.
    time.RunFor(ViewTimerMs + 100);
    DropCommunication();
    // After DropCommunication the run ends as a stop would, closing its log with the one sample.
    // It shows Lost instead of Idle and leaves the keep-alive off.
    RealTimeLinkLost();
    EXPECT_FALSE(RealTimeSet().RealTimeActive);
    EXPECT_FALSE(RealTimeLogOpen());
    EXPECT_EQ(loggedSamples(), 1);
    EXPECT_EQ(shown.back(), PollingShown::Lost) << "not a stop the user asked for";
    EXPECT_FALSE(keepAliveRunning());
    shown.clear();
    // A second call while idle raises no event at all.
    RealTimeLinkLost(); // while idle: nothing
    EXPECT_TRUE(shown.empty());
}

TEST_F(RealTimePollingTest, ALogThatCannotBeMadeIsReportedOnceAndTheReadingsAreStillDrawn) {
    // What an earlier run left: the chart's labels and the pane must not show it.
    RealTimeSet().RtStartDate = NaiveDateTime(2001, 1, 1, 0, 0, 0);
    RealTimeSet().RtStep = 7;
    RealTimeSet().RtStepUnit = QStringLiteral("n");
    RealTimeSet().RtSourceName.clear();
    // A path that was never created, so the log cannot be made.
    SetWritableFolderForTests(dir.filePath(QStringLiteral("gone/away")));
    const QDateTime before = time.Now();
    // The strict UI is told to expect exactly one error report: the log failure at the start.
    ui.ExpectErrorReports(1);
    ASSERT_TRUE(RealTimeView(QStringLiteral("Start")));
    EXPECT_EQ(ui.standardCalls.size(), 1);
    EXPECT_FALSE(RealTimeLogOpen());
    // The start date falls in a window from 2 s after the clock read before the start to 3 s after
    // the current time.
    EXPECT_GE(RealTimeSet().RtStartDate, before.addSecs(2));
    EXPECT_LE(RealTimeSet().RtStartDate, time.Now().addSecs(3));
    // The start resets the step to 3 in unit "s" and the source to "Real Time", replacing the
    // stale values above.
    EXPECT_EQ(RealTimeSet().RtStep, 3);
    EXPECT_EQ(RealTimeSet().RtStepUnit, QStringLiteral("s"));
    EXPECT_EQ(RealTimeSet().RtSourceName, QStringLiteral("Real Time"));
    // Two ticks plus 100 ms still give two readings, counted and drawn without a log. Polling
    // stays the only shown state and no further report comes.
    time.RunFor(2 * ViewTimerMs + 100);
    EXPECT_EQ(RealTimeSet().RtCount, 2);
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(shown, std::vector<PollingShown>{PollingShown::Polling});
    EXPECT_EQ(ui.standardCalls.size(), 1) << "nothing more from the timer or the replies";
    // A run without a log still gives the keep-alive back when stopped.
    StopRealTimeWhenIdle();
    EXPECT_TRUE(keepAliveRunning());
}
} // namespace
