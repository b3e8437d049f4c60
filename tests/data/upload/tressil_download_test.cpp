// The block download and a data set that was never saved: the question comes before the
// instrument is read, against the emulated instrument behind a fake port.
#include "core/language.h"
#include "data/dataset.h"
#include "data/upload/tressil_download.h"
#include "link/comm_port.h"
#include "link/comm_state.h"
#include "tests/support/fake_serial_port.h"
#include "tests/support/kl720_fake_link.h"
#include "tests/support/kl720_instrument.h"
#include "tests/support/language_scope.h"
#include "tests/support/link_reset.h"
#include "tests/support/strict_ui.h"
#include "tests/support/virtual_time.h"
#include "text/date_math.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace {
// Works over a fake port in virtual time. The emulator holds one block of two samples, sent twice,
// so a download that goes ahead gives a two-sample "Tressil" data set.
class BlockDownloadUnsaved : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenFakeInstrumentLink(time, instrument, port));
        instrument.tressil.enabled = true;
        instrument.tressil.SendTwice({TressilMemory::Block(1, NaiveDateTime(2026, 12, 9, 10, 0, 0),
                                                           {{10, 0, 0, 0}, {11, 0, 0, 0}})});
    }
    void TearDown() override {
        ResetLinkForTests();
        ReplaceCurrentData(DataSet());
    }
    // A downloaded data set, never saved.
    static void unsavedDataSet() {
        // DataSaved false on a present data set is what makes the download ask, with
        // ResString(31), before it reads anything.
        DataSet data;
        data.DataPresent = true;
        data.DataSaved = false;
        data.StartDate = NaiveDateTime(2026, 12, 9, 7, 44, 47);
        data.StopDate = NaiveDateTime(2026, 12, 9, 7, 44, 52);
        data.SampleStep = 5;
        data.SampleStepUnit = QStringLiteral("s");
        data.NumSamples = 1;
        data.DataX = data.DataY = data.DataZ = {0, 7};
        data.DataRes = {0, 12.12};
        data.DataSourceName = QStringLiteral("Upload");
        ReplaceCurrentData(std::move(data));
    }
    // Counts the messages that ask whether to save the current data set.
    int questions() const { return ui.MessagesSaying(ResString(31)); }

    StrictUi ui;
    LanguageScope language;
    VirtualTime time;
    FakeSerialPort* port = nullptr;
    Kl720Instrument instrument;
    QTemporaryDir dir;
};

// No lets the download go on with nothing saved. Yes with a save dialog that returns a path writes
// the file first. Yes followed by a cancelled dialog returns false, sends no E request and leaves
// the one-sample "Upload" data set in place.
TEST_F(BlockDownloadUnsaved, TheQuestionComesBeforeTheInstrumentIsRead) {
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("kept.log"));
    const struct {
        const char* what;
        std::deque<bool> answers;
        std::deque<FileDialogResult> saveDialogs;
        bool downloads;
    } cases[] = {
        {"no: the download goes on", {false}, {}, true},
        {"yes: saved first, then the download", {true}, {{true, saved, 0}}, true},
        {"yes, then the save dialog cancelled: nothing read", {true}, {FileDialogResult{}}, false},
    };
    for (const auto& c : cases) {
        unsavedDataSet();
        // The same instrument serves every case, so its request counters are cleared for each one.
        instrument.tressil.eRequests = instrument.tressil.hRequests = 0;
        ui.messageCalls.clear();
        ui.messageAnswers = c.answers;
        ui.saveAnswers = c.saveDialogs;
        EXPECT_EQ(DownloadTressilData(), c.downloads) << c.what;
        EXPECT_EQ(questions(), 1) << c.what;
        EXPECT_EQ(ui.messageCalls.size(), 1) << c.what << ": no other message";
        EXPECT_EQ(instrument.tressil.eRequests, c.downloads ? 1 : 0) << c.what;
        EXPECT_EQ(CurrentData().DataSourceName,
                  c.downloads ? QStringLiteral("Tressil") : QStringLiteral("Upload"))
            << c.what;
        EXPECT_EQ(CurrentData().NumSamples, c.downloads ? 2 : 1) << c.what;
    }
    // The file exists only if the yes case saved before downloading.
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(BlockDownloadUnsaved, ASavedDataSetIsReplacedWithoutAQuestion) {
    unsavedDataSet();
    // A saved data set brings no message at all, and the download replaces it.
    CurrentData().DataSaved = true;
    EXPECT_TRUE(DownloadTressilData());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
    EXPECT_EQ(CurrentData().DataSourceName, QStringLiteral("Tressil"));
}

// Every notice of the download is said in the program's language: in English in the English
// program, and in the words it always had in the Italian one.
TEST_F(BlockDownloadUnsaved, EveryNoticeIsInTheProgramsLanguage) {
    const QDateTime ten = NaiveDateTime(2026, 12, 9, 10, 0, 0);
    const QByteArray good = TressilMemory::Block(1, ten, {{10, 0, 0, 0}});
    QByteArray noDate = good;
    // Writing the day and month bytes of the block header this way makes a time that is no
    // calendar date, which must lead to notice 3986.
    noDate[7] = 31; // 31 February
    noDate[8] = 2;
    const struct {
        const char* what;
        std::function<void(TressilMemory&)> set;
        int text;
        const char* italian;
    } cases[] = {
        {"no reply to the count", [](TressilMemory& m) { m.silentAfterE = true; }, 3984,
         "Errore nello scaricamento dei dati. Nessuna risposta dalla seriale."},
        {"a short block",
         [&](TressilMemory& m) {
             m.SendTwice({good, good});
             m.blocks[2].chop(1);
         },
         3985, "Errore nella ricezione dei blocchi dei dati"},
        {"a block time that is no date", [&](TressilMemory& m) { m.SendTwice({noDate}); }, 3986,
         "Il formato della data è errato."},
        {"no blocks", [](TressilMemory& m) { m.countReply = "abc\r\n"; }, 3987,
         "Non sono stati trovati dati validi all'interno della centralina"},
        {"no port", [this](TressilMemory&) { port->Close(); }, 3983,
         "Nessuna porta seriale disponibile per la comunicazione"},
    };
    // English first, then Italian. In Italian each notice must match its fixed text, and in
    // English it must differ from it.
    for (int language : {1, 0}) {
        SetLanguage(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (language == 0 ? ", Italian" : ", English"));
            // The link and an empty data set are rebuilt for each case, so the closed port of the
            // no-port case carries over nowhere.
            ResetLinkForTests();
            ASSERT_TRUE(OpenFakeInstrumentLink(time, instrument, port));
            ReplaceCurrentData(DataSet());
            instrument.tressil = TressilMemory();
            instrument.tressil.enabled = true;
            c.set(instrument.tressil);
            ui.messageCalls.clear();
            // The return value is ignored here. Only the single notice shown is checked.
            DownloadTressilData();
            ASSERT_EQ(ui.messageCalls.size(), 1);
            const QString said = ui.messageCalls[0].message;
            EXPECT_EQ(said, ResString(c.text));
            if (language == 0)
                EXPECT_EQ(said, QString::fromUtf8(c.italian));
            else
                EXPECT_NE(said, QString::fromUtf8(c.italian));
        }
    }
}
} // namespace
