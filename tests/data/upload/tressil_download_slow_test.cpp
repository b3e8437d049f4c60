// The block download of the second kind of instrument: the program's real code over the
// real serial layer, against the emulated instrument on a pseudo-terminal.
#include "core/language.h"
#include "core/program_events.h"
#include "data/dataset.h"
#include "data/upload/tressil_download.h"
#include "link/comm_port.h"
#include "link/comm_state.h"
#include "link/connection.h"
#include "link/exchange.h"
#include "link/link_hooks.h"
#include "platform/paths.h"
#include "platform/serial/qt_serial_port.h"
#include "tests/support/kl720_pty.h"
#include "tests/support/strict_ui.h"
#include "text/date_math.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
using Sample = TressilMemory::Sample;

// Start time of the blocks in this file; the expected stop, gap and sample times are all derived
// from it by whole minutes.
const QDateTime Ten = NaiveDateTime(2026, 12, 9, 10, 0, 0);

// count samples whose x raw value counts up from first.
std::vector<Sample> samples(int count, quint8 first = 10) {
    // Builds count samples whose raw x runs first, first+1, and so on, with the other three fields
    // zero: samples(3) gives x 10, 11, 12. The quint8 cast wraps any value above 255.
    std::vector<Sample> out;
    for (int i = 0; i < count; ++i)
        out.push_back({static_cast<quint8>(first + i), 0, 0, 0});
    return out;
}

// Runs the real download code over the real serial layer against the emulated instrument. The
// previous data set is marked saved, so a download may replace it without a question.
class BlockDownloadPty : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first so no comm state left by an earlier test reaches this one.
        ResetCommState();
        SetProgramFolderForTests(QStringLiteral(CORVANEL_PROGRAM_DIR));
        InitLibrary(QStringLiteral("Language.dll"));
        // Language 1 is the English program, so every expected message is taken from ResString in
        // that language.
        SetLanguage(1);
        server = std::make_unique<Kl720PtyServer>();
        ASSERT_TRUE(server->IsRunning());
        // The emulator must be exported as port 1 before the serial layer installed below opens
        // port 1.
        server->ExportAsComPort(1);
        InstallSeriale(std::make_unique<QtSerialPort>());
        ASSERT_TRUE(OpenCommPort(1));
        // Stands for the data set loaded before the download. previousKept recognises it by its
        // file name.
        DataSet previous;
        previous.DataPresent = previous.DataSaved = true;
        previous.NumSamples = 1;
        previous.DataX = previous.DataY = previous.DataZ = {0, 7};
        previous.DataRes = {0, 12.12};
        previous.CurrentFileName = QStringLiteral("previous.log");
        ReplaceCurrentData(std::move(previous));
    }
    void TearDown() override {
        // Timers are stopped before the serial port is removed and the emulator is destroyed, so
        // no keep-alive is left running against them.
        StopLinkTimers();
        InstallSeriale(nullptr);
        server.reset();
        ResetCommState();
        ReplaceCurrentData(DataSet());
        FreeResLibrary();
        SetLanguage(0);
        SetProgramFolderForTests(QString());
        // Delivers any events still queued, such as a pending single shot, before the next test
        // starts.
        QCoreApplication::processEvents();
    }

    // Turns on the block memory of the emulator and lets the caller fill it, through the server's
    // With accessor.
    void memory(const std::function<void(TressilMemory&)>& set) {
        server->With([&](Kl720Instrument& k) {
            k.tressil.enabled = true;
            set(k.tressil);
        });
    }
    // The requests of a kind the emulator took, once it took expected of them (the last
    // "H" may still be on the line when the download returns) or a second passed.
    int requests(char c, int expected) {
        // Polls up to 100 times, 10 ms apart, about one second in all. It returns the last count
        // it saw even if that is short, so the calling EXPECT_EQ shows the shortfall.
        int seen = 0;
        for (int i = 0; i < 100; ++i) {
            seen = server->With([c](Kl720Instrument& k) {
                return c == 'E' ? k.tressil.eRequests : k.tressil.hRequests;
            });
            if (seen >= expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return seen;
    }
    bool previousKept() const { return CurrentData().CurrentFileName == u"previous.log"; }
    // Empty when there were no messages or more than one, so comparing it with an expected text
    // fails in both cases.
    QString onlyMessage() const {
        return ui.messageCalls.size() == 1 ? ui.messageCalls[0].message : QString();
    }

    // Quick waits for the failures that wait out their time.
    BlockTimings quick{2000, 1500};
    StrictUi ui;
    std::unique_ptr<Kl720PtyServer> server;
};

// Three samples with step 2 and unit "n" put the stop at 3 × 2 × 60 s after the start, so that
// unit counts minutes. Each data array holds a leading element at index 0 ahead of the three
// samples.
TEST_F(BlockDownloadPty, OneBlockBecomesTheDataSet) {
    memory([](TressilMemory& m) {
        m.countReply = "0001\r\n";
        m.blocks = {TressilMemory::Block(2, Ten, {{4, 255, 3, 2}, {0, 0, 0, 0}, {200, 0, 0, 1}})};
    });
    // Exactly one DataSetReplaced is expected when the download succeeds, and none when it fails.
    QSignalSpy replaced(&Events(), &ProgramEvents::DataSetReplaced);
    ASSERT_TRUE(DownloadTressilData(quick));
    const DataSet& data = CurrentData();
    EXPECT_EQ(data.DataSourceName, QStringLiteral("Tressil"));
    EXPECT_EQ(data.NumSamples, 3);
    EXPECT_EQ(data.StartDate, Ten);
    EXPECT_EQ(data.SampleStep, 2);
    EXPECT_EQ(data.SampleStepUnit, QStringLiteral("n"));
    EXPECT_EQ(data.StopDate, Ten.addSecs(3 * 2 * 60));
    EXPECT_EQ(data.DataEndDate, data.StopDate);
    EXPECT_EQ(data.StopReason, -1);
    EXPECT_TRUE(data.DataPresent);
    EXPECT_FALSE(data.DataSaved);
    EXPECT_EQ(data.DataX, (QVector<float>{0, 0.01f, 0, 39.06f}));
    EXPECT_EQ(data.DataY, (QVector<float>{0, 49.8f, 0, 0}));
    EXPECT_EQ(data.DataRes[1], 49.8);
    EXPECT_TRUE(data.StatisticsPresent);
    EXPECT_FLOAT_EQ(data.ResMax, 49.8f);
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    // "E", then one "H" for each block and one after the last.
    EXPECT_EQ(requests('E', 1), 1);
    EXPECT_EQ(requests('H', 2), 2);
}

// The count reply reports twelve blocks, but only six distinct blocks of three samples each are
// unpacked: 18 samples of one minute each, so the stop is 18 minutes after the start.
TEST_F(BlockDownloadPty, TwelveBlocksOfWhichTheSixFirstCopiesAreUnpacked) {
    memory([](TressilMemory& m) {
        QList<QByteArray> distinct;
        for (int b = 0; b < 6; ++b)
            distinct << TressilMemory::Block(1, Ten.addSecs(b * 3 * 60),
                                             samples(3, quint8(10 * b)));
        m.SendTwice(distinct);
    });
    EXPECT_EQ(server->With([](Kl720Instrument& k) { return k.tressil.countReply; }),
              QByteArray("0012\r\n"));
    ASSERT_TRUE(DownloadTressilData(quick));
    const DataSet& data = CurrentData();
    ASSERT_EQ(data.NumSamples, 18);
    // The first sample of each block: raw 0, 10, ..., 50 on the low range (raw x 2 / 1024).
    const float firsts[] = {0.0f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f};
    // Index 1 + 3 × b skips the leading element and three samples for each earlier block.
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(data.DataX[1 + 3 * b], firsts[b]) << b;
    EXPECT_EQ(data.StopDate, Ten.addSecs(18 * 60));
    EXPECT_EQ(requests('H', 13), 13);
}

// The first block covers 10:00 to 10:02. The second starts at 10:10, so seven fillers stand for
// 10:03 to 10:09. Its two samples make 10:12 the next expected time, and the third block starts
// earlier, at 10:05, so it follows with no filler. The layout is samples 1 to 3, fillers 4 to 10,
// then samples 11 to 12 and 13.
TEST_F(BlockDownloadPty, AGapIsFilledAndAnEarlierBlockAddsNoFiller) {
    memory([](TressilMemory& m) {
        // Block 0: 10:00..10:02, next expected 10:03. Block 2 starts at 10:10: 7 fillers.
        // Block 4 starts at 10:05, before the expected 10:12: no filler.
        m.SendTwice({TressilMemory::Block(1, Ten, samples(3)),
                     TressilMemory::Block(1, Ten.addSecs(10 * 60), samples(2)),
                     TressilMemory::Block(1, Ten.addSecs(5 * 60), samples(1))});
    });
    ASSERT_TRUE(DownloadTressilData(quick));
    const DataSet& data = CurrentData();
    ASSERT_EQ(data.NumSamples, 3 + 7 + 2 + 1);
    // A filler is marked with -1 in both the x array and the result array.
    for (int i = 4; i <= 10; ++i) {
        EXPECT_EQ(data.DataX[i], -1.0f) << i;
        EXPECT_EQ(data.DataRes[i], -1.0) << i;
    }
    EXPECT_NE(data.DataX[11], -1.0f);
    EXPECT_NE(data.DataX[13], -1.0f);
    // Sample 11 is block 2's first, at start + 10 steps = 10:10 as its header says.
    EXPECT_EQ(SampleTime(data, 11), Ten.addSecs(10 * 60));
}

// Each case must fail, show exactly its own message, keep the previous data set, send no
// replacement signal and release the port.
TEST_F(BlockDownloadPty, BrokenDownloadsLeaveThePreviousDataSetWhole) {
    const QByteArray good = TressilMemory::Block(1, Ten, samples(3));
    const struct {
        const char* name;
        std::function<void(TressilMemory&)> set;
        QString message;
    } cases[] = {
        {"silence after E", [](TressilMemory& m) { m.silentAfterE = true; }, ResString(3984)},
        {"a short block",
         [&](TressilMemory& m) {
             m.SendTwice({good, good});
             // One block loses its last byte, so it arrives short of its size.
             m.blocks[2].chop(1);
         },
         ResString(3985)},
        {"silence mid-way",
         [&](TressilMemory& m) {
             m.SendTwice({good, good, good});
             // The emulator stops answering part way through the H requests, which gives the same
             // message as a short block.
             m.silentFromH = 3;
         },
         ResString(3985)},
        {"a count no memory holds", [](TressilMemory& m) { m.countReply = "99999\r\n"; },
         ResString(3745).arg(99999).arg(1024)},
        {"a block of 1001 samples",
         [&](TressilMemory& m) {
             // The second block declares 1001 samples, past the limit of 1000 that the message
             // names.
             m.SendTwice({good, TressilMemory::Block(1, Ten.addSecs(180), samples(3), 1001)});
         },
         ResString(3746).arg(3).arg(1000)},
        {"a first block without a step",
         [](TressilMemory& m) { m.SendTwice({TressilMemory::Block(0, Ten, samples(3))}); },
         ResString(3970).arg(1)},
        {"a gap over a year",
         [&](TressilMemory& m) {
             m.SendTwice({good, TressilMemory::Block(1, Ten.addDays(400), samples(3))});
         },
         ResString(3747).arg(3)},
    };
    for (const auto& c : cases) {
        // The emulator memory is reset so that no setting from an earlier case carries into this
        // one.
        server->With([&](Kl720Instrument& k) { k.tressil = TressilMemory(); });
        memory(c.set);
        ui.messageCalls.clear();
        QSignalSpy replaced(&Events(), &ProgramEvents::DataSetReplaced);
        EXPECT_FALSE(DownloadTressilData(quick)) << c.name;
        EXPECT_EQ(onlyMessage(), c.message) << c.name;
        EXPECT_TRUE(previousKept()) << c.name;
        EXPECT_EQ(replaced.count(), 0) << c.name;
        // Even after a failure the port is not left held, so later commands can use it.
        EXPECT_FALSE(CommState().PortHeld) << c.name;
    }
}

// A count reply that is not a number means no blocks. The call still returns true, shows one
// notice and keeps the previous data set.
TEST_F(BlockDownloadPty, NoBlocksLeavesTheDataSetAndAnswersTrue) {
    memory([](TressilMemory& m) { m.countReply = "abc\r\n"; });
    EXPECT_TRUE(DownloadTressilData(quick));
    EXPECT_EQ(onlyMessage(), ResString(3987));
    EXPECT_TRUE(previousKept());
}

TEST_F(BlockDownloadPty, OwnsThePortWhileItRuns) {
    ui.messageAnswers = {true};
    ASSERT_TRUE(InitCommunication());
    // Polling is already running when the download starts.
    ASSERT_TRUE(Timers().IsTimerRunning(CommState().PollTimerId));
    const int packets = server->With([](Kl720Instrument& k) { return int(k.requests.size()); });
    memory([](TressilMemory& m) {
        m.SendTwice({TressilMemory::Block(1, Ten, samples(3)),
                     TressilMemory::Block(1, Ten.addSecs(180), samples(3))});
    });
    // A keep-alive and a live reading due in the middle of the download send nothing.
    int tries = 0;
    // Fires from the event loop while the download runs. tries equal to 1 shows it ran before
    // DownloadTressilData returned.
    QTimer::singleShot(0, [&] {
        ++tries;
        KeepAlive();
        SendCommand(2, false);
    });
    ASSERT_TRUE(DownloadTressilData(quick));
    EXPECT_EQ(tries, 1);
    // The keep-alive and the reading sent no packet while the port was held.
    EXPECT_EQ(server->With([](Kl720Instrument& k) { return int(k.requests.size()); }), packets);
    EXPECT_FALSE(CommState().PortHeld);
    EXPECT_FALSE(CommState().CommandPending());
    // The keep-alive runs again afterwards and the link still answers.
    EXPECT_TRUE(Timers().IsTimerRunning(CommState().PollTimerId));
    // After the download, command 3 still goes out and gets its answer over the same link.
    EXPECT_TRUE(SendCommand(3, true));
}
} // namespace
