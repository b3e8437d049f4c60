/*
 * Runs downloads against the emulated instrument behind a fake serial port on virtual time,
 * injecting one fault at a time. The fixture preloads 30 samples, installs a previous data set
 * whose source is "File", records every CommStatus text and marks the link connected. Each test
 * calls UploadData and checks the single message shown, the status texts, and that the previous
 * data set is still current. After the faults, one clean download shows the link was left usable.
 */
#include "core/program_events.h"
#include "data/dataset.h"
#include "data/upload/split_upload_data.h"
#include "data/upload/upload_data.h"
#include "link/comm_port.h"
#include "link/comm_state.h"
#include "link/exchange.h"
#include "link/link_hooks.h"
#include "tests/support/event_scope.h"
#include "tests/support/fake_serial_port.h"
#include "tests/support/kl720_fake_link.h"
#include "tests/support/kl720_instrument.h"
#include "tests/support/language_scope.h"
#include "tests/support/link_reset.h"
#include "tests/support/strict_ui.h"
#include "tests/support/virtual_time.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using Fault = Kl720Instrument::Fault;

// A download the user started, against the emulated instrument behind a fake port, each
// fault in turn: one message says that it failed and why, and the data set stays.
class DownloadFailure : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake link must open before anything else, because the reply hook and the
        // instrument's memory are set up on top of it.
        ASSERT_TRUE(OpenFakeInstrumentLink(time, instrument, port));
        LinkReplyHook().Download = SplitUploadData;
        events.On(&ProgramEvents::CommStatus,
                  [this](int, const QString& text) { statuses << text; });
        instrument.settings[5] = 2; // seconds
        instrument.settings[6] = 1;
        // Thirty records with x counts 4 to 33 on the low range.
        for (int i = 0; i < 30; ++i)
            instrument.samples.push_back({static_cast<quint16>(i + 4), 4, 4, 0});
        DataSet before;
        // Present and saved, with source "File": the mark each test checks to see that a failed
        // download left the data set alone.
        before.DataPresent = before.DataSaved = true;
        before.DataSourceName = QStringLiteral("File");
        ReplaceCurrentData(std::move(before));
        CommState().Connected = true;
        CommState().MonitorState = 0;
    }
    void TearDown() override {
        events.Clear();
        ResetLinkForTests();
        ReplaceCurrentData(DataSet());
    }
    QStringList messages() const { return ui.MessageTexts(); }

    StrictUi ui;
    LanguageScope language;
    VirtualTime time;
    FakeSerialPort* port = nullptr;
    Kl720Instrument instrument;
    QStringList statuses;
    EventScope events;
};

TEST_F(DownloadFailure, EachFaultGivesItsOneMessageAndKeepsTheDataSet) {
    const struct {
        Fault fault;
        int text;
    } cases[] = {
        {Fault::Silence, 3941},   {Fault::BadCrc, 3942},    {Fault::ErrorReply, 3942},
        {Fault::Truncated, 3942}, {Fault::WrongEcho, 3942}, {Fault::WrongLength, 3942},
        {Fault::Garbage, 3942},
    };
    for (const auto& c : cases) {
        // Per round, the messages and statuses are cleared and TimeoutCount is reset, so one
        // fault's timeouts or texts cannot leak into the next round's checks.
        ui.messageCalls.clear();
        statuses.clear();
        CommState().TimeoutCount = 0;
        instrument.SetFault(c.fault, 1, 4);
        EXPECT_FALSE(UploadData()) << static_cast<int>(c.fault);
        // A silent instrument gives 3941. Every corrupt, short, wrong or garbage reply gives 3942,
        // exactly once and as the only message.
        EXPECT_EQ(messages(), QStringList{ResString(c.text)}) << static_cast<int>(c.fault);
        // "Last Command OK" never appears for a failed download; the clean download below ends
        // with it.
        EXPECT_FALSE(statuses.contains(QStringLiteral("Last Command OK")))
            << static_cast<int>(c.fault);
        EXPECT_EQ(CurrentData().DataSourceName, QStringLiteral("File"))
            << static_cast<int>(c.fault);
        // No command may be left pending. RunFor then lets any late bytes from the fault drain
        // before the next round.
        EXPECT_FALSE(CommState().CommandPending());
        time.RunFor(1000); // anything left over on the line goes
    }
    // The next download goes through.
    ui.messageCalls.clear();
    // After all seven faults a clean download succeeds with no message and loads all 30 samples.
    EXPECT_TRUE(UploadData());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    EXPECT_EQ(CurrentData().NumSamples, 30);
    EXPECT_EQ(statuses.last(), QStringLiteral("Last Command OK"));
}

TEST_F(DownloadFailure, AnInstrumentUnpluggedAsTheDownloadStartsSaysTheLinkWasLost) {
    // The port vanishes on the first write, so the download fails with 3943 and the link is left
    // marked disconnected.
    port->responder = [this](const QByteArray&) { port->Vanish(); };
    EXPECT_FALSE(UploadData());
    EXPECT_EQ(messages(), QStringList{ResString(3943)});
    EXPECT_EQ(CurrentData().DataSourceName, QStringLiteral("File"));
    EXPECT_FALSE(CommState().Connected);
}

TEST_F(DownloadFailure, AnImageThatIsNoSessionIsSaidOnceByTheUnpacking) {
    // With memory empty the transfer itself succeeds. The only message, 3032, comes from unpacking
    // the image.
    instrument.samples.clear(); // empty memory: no samples
    EXPECT_FALSE(UploadData());
    EXPECT_EQ(messages(), QStringList{ResString(3032)});
}
} // namespace
