/*
 * Checks the question asked before an unsaved current data set is replaced. MayReplaceCurrentData
 * and OfferToSaveCurrentData ask through the FakeUi, may open a save dialog and write the file,
 * and return whether the replacement may go on. The answers are queued in the FakeUi's
 * choiceAnswers, messageAnswers and saveAnswers, and each test counts the boxes and dialogs
 * recorded.
 */
#include "data/files/unsaved_data.h"

#include "core/language.h"
#include "core/options.h"
#include "data/dataset.h"
#include "data/files/recent_files.h"
#include "tests/data/files/files_test_support.h"
#include "tests/support/event_scope.h"
#include "tests/support/fake_ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A downloaded data set never saved, the language table and the fake boxes.
class UnsavedData : public ::testing::Test {
protected:
    void SetUp() override {
        // Two samples marked unsaved give every test something to ask about.
        DataSet data = MakeDataSet({{1, 2, 3}, {4, 5, 6}});
        data.DataSaved = false;
        ReplaceCurrentData(std::move(data));
    }
    void TearDown() override { ReplaceCurrentData(DataSet()); }
    QString path(const char* name) const { return QDir(dir.path()).filePath(QLatin1String(name)); }
    // Counts only the boxes whose text is the save question, ResString(31), leaving out error and
    // failure notices.
    int questions() const {
        int n = 0;
        for (const MessageBoxRequest& r : ui.messageCalls)
            n += r.message == ResString(31) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    LanguageLoaded language;
    FakeUi ui;
};
} // namespace

TEST_F(UnsavedData, NoGoesOnWithoutSaving) {
    ui.choiceAnswers = {BoxAnswer::No};
    EXPECT_TRUE(MayReplaceCurrentData());
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(ui.messageCalls[0].buttonKind, 3) << "Yes, No and Cancel";
    EXPECT_EQ(ui.messageCalls[0].iconKind, 2) << "a question, not a failure";
    EXPECT_EQ(ui.messageCalls[0].title, ResString(4));
    EXPECT_TRUE(ui.saveCalls.isEmpty());
    EXPECT_FALSE(CurrentData().DataSaved);
}

TEST_F(UnsavedData, CancelKeepsTheDataSetAndShowsNoDialog) {
    ui.choiceAnswers = {BoxAnswer::Cancel};
    EXPECT_FALSE(MayReplaceCurrentData());
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(ui.saveCalls.isEmpty());
    EXPECT_FALSE(CurrentData().DataSaved);
    EXPECT_EQ(CurrentData().NumSamples, 2);
}

TEST_F(UnsavedData, YesSavesThroughTheSaveDialogFirst) {
    // A true message answer is taken as Yes, which leads on to the save dialog.
    ui.messageAnswers = {true};
    ui.saveAnswers = {{true, path("kept.log"), 0}};
    EXPECT_TRUE(MayReplaceCurrentData());
    ASSERT_EQ(ui.saveCalls.size(), 1);
    EXPECT_EQ(ui.saveCalls[0].title, ResString(3003));
    EXPECT_TRUE(QFile::exists(path("kept.log")));
    EXPECT_TRUE(CurrentData().DataSaved);
}

// The save the question makes is a save like the toolbar's: the information pane hears of
// it and the file joins the recent files.
TEST_F(UnsavedData, TheQuestionsSaveCountsAsEverySaveDoes) {
    // MRU is copied here and put back at the end, because the save adds the path to the program's
    // options.
    const RecentFileSlots before = Options().MRU;
    EventScope events;
    int infoChanges = 0, listChanges = 0;
    events.On(&ProgramEvents::InfoChanged, [&] { ++infoChanges; });
    events.On(&ProgramEvents::RecentFilesChanged, [&] { ++listChanges; });
    ui.choiceAnswers = {BoxAnswer::Yes};
    ui.saveAnswers = {{true, path("kept.log"), 0}};
    EXPECT_TRUE(MayReplaceCurrentData());
    EXPECT_TRUE(CurrentData().DataSaved);
    EXPECT_EQ(infoChanges, 1);
    EXPECT_EQ(listChanges, 1);
    // The saved path lands in slot 1 of the recent files.
    EXPECT_EQ(Options().MRU[1].trimmed(), path("kept.log"));
    Options().MRU = before;
}

TEST_F(UnsavedData, ACancelledSaveDialogCancelsTheReplacement) {
    ui.messageAnswers = {true};
    // A default FileDialogResult is a dialog closed without a file.
    ui.saveAnswers = {FileDialogResult{}};
    EXPECT_FALSE(MayReplaceCurrentData());
    EXPECT_FALSE(CurrentData().DataSaved);
    EXPECT_EQ(CurrentData().NumSamples, 2);
}

TEST_F(UnsavedData, AFailedSaveIsSaidAndKeepsTheDataSet) {
    ui.choiceAnswers = {BoxAnswer::Yes};
    // The folder doesn't exist, so the write fails after the dialog.
    ui.saveAnswers = {{true, path("no/such/folder/a.log"), 0}};
    EXPECT_FALSE(MayReplaceCurrentData());
    EXPECT_EQ(questions(), 1);
    // What the write met, then the failure notice.
    ASSERT_EQ(ui.messageCalls.size(), 3);
    EXPECT_TRUE(ui.messageCalls[1].message.startsWith(
        ResString(3704).arg(QDir::toNativeSeparators(path("no/such/folder/a.log")))));
    EXPECT_EQ(ui.messageCalls[2].message, ResString(8));
    EXPECT_FALSE(CurrentData().DataSaved);
    EXPECT_EQ(CurrentData().NumSamples, 2);
}

// Where the program ends whatever the answer there is no Cancel: the question comes again
// until the data set is saved or the user said No.
TEST_F(UnsavedData, WithoutCancelTheQuestionComesAgainUntilAnswered) {
    ui.messageAnswers = {true, true, true, false}; // Yes, Yes, the failure notice, No
    ui.saveAnswers = {FileDialogResult{}, {true, path("no/such/folder/a.log"), 0}};
    // The saver passed in fails whatever the path, and false leaves Cancel out of the question.
    EXPECT_TRUE(OfferToSaveCurrentData([](const QString&) { return SaveOutcome::Failed; }, false));
    // Three questions are asked: Yes with the dialog cancelled, Yes with the failing save, then
    // No.
    EXPECT_EQ(questions(), 3);
    EXPECT_EQ(ui.messageCalls[0].buttonKind, 0) << "Yes and No only";
    EXPECT_EQ(ui.messageCalls[0].iconKind, 2);
    EXPECT_EQ(ui.saveCalls.size(), 2);
}

TEST_F(UnsavedData, ASavedOrEmptyDataSetAsksNothing) {
    CurrentData().DataSaved = true;
    EXPECT_TRUE(MayReplaceCurrentData());
    ReplaceCurrentData(DataSet());
    // An empty data set asks nothing either.
    EXPECT_TRUE(MayReplaceCurrentData());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}
