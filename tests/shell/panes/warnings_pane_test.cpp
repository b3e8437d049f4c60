/*
 * Tests the warnings pane inside an 800×600 host window that is shown before the pane is loaded
 * into it. `rows` flattens the tree into text and picture pairs and checks that every item is a
 * root row with an icon. The tests cover adding rows, rejected pictures, the close box and
 * unloading, the pane's geometry inside its window, and the summary rows that each new data set
 * writes against the threshold in the options. Global data and options changed by a test are
 * restored by that test.
 */
#include "core/language.h"
#include "core/options.h"
#include "core/program_events.h"
#include "data/dataset.h"
#include "shell/panes/frm_warnings.h"
#include "tests/support/default_locale.h"
#include "tests/support/fake_ui.h"
#include "tests/support/language_scope.h"
#include "text/date_math.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {
class WarningsPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = new QWidget();
        host_->resize(800, 600);
        host_->show();
        pane = LoadWarningsPane(host_);
        ASSERT_TRUE(pane);
    }
    void TearDown() override {
        delete host_;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    struct Row {
        QString text;
        int picture;
        // Defaulted comparison lets whole row lists be compared in one `EXPECT_EQ`.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows() const {
        std::vector<Row> out;
        QTreeWidget* tree = pane->trwWarning();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            EXPECT_EQ(item->childCount(), 0);
            EXPECT_FALSE(item->icon(0).isNull());
            // The picture number is kept in column 0's `Qt::UserRole` data.
            out.push_back({item->text(0), item->data(0, Qt::UserRole).toInt()});
        }
        return out;
    }

    frmWarnings* pane = nullptr;

private:
    QWidget* host_ = nullptr;
};
} // namespace

TEST_F(WarningsPaneTest, AddStringAddsRootRowsWithTheirPicturesAnEmptyTextIncluded) {
    LanguageScope language(0);
    // The title is read after `SetUpForm`, so it reflects the language set just above.
    SetUpForm(pane); // as after a change of language
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("Avvisi"));
    AddString(QStringLiteral("first"), 2);
    // An empty text still makes a row.
    AddString(QString(), 3);
    AddString(QStringLiteral("third"), 1);
    EXPECT_EQ(rows(),
              (std::vector<Row>{
                  {QStringLiteral("first"), 2}, {QString(), 3}, {QStringLiteral("third"), 1}}));
}

TEST_F(WarningsPaneTest, APictureOutsideTheListIsReportedAndAddsNothing) {
    FakeUi ui;
    AddString(QStringLiteral("kept"), 2);
    // Pictures 0 and 4 lie outside the accepted range, so neither adds a row.
    AddString(QStringLiteral("lost"), 0);
    AddString(QStringLiteral("lost too"), 4);
    EXPECT_EQ(rows(), (std::vector<Row>{{QStringLiteral("kept"), 2}}));
    // One standard report for each rejected picture, the first naming `AddString`.
    ASSERT_EQ(ui.standardCalls.size(), 2);
    EXPECT_TRUE(ui.standardCalls[0].text.contains(QStringLiteral("AddString")));
}

TEST_F(WarningsPaneTest, TheCloseBoxHidesThePaneAndKeepsItsRows) {
    QSignalSpy closed(pane, &frmWarnings::ClosedByUser);
    AddString(QStringLiteral("a remark"), 3);
    pane->show();
    // The close box is refused, yet the pane hides, emits `ClosedByUser` once and stays the
    // registered warnings window.
    EXPECT_FALSE(pane->close());
    EXPECT_FALSE(pane->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(WarningsWindow(), pane);

    pane->show();
    EXPECT_EQ(rows(), (std::vector<Row>{{QStringLiteral("a remark"), 3}}));

    QPointer<frmWarnings> watch(pane);
    // `Unload` queues the deletion, so the watch becomes null only after the deferred deletes run.
    pane->Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(closed.count(), 1); // the program's own unload is no user close
    EXPECT_EQ(WarningsWindow(), nullptr);
}

// A child of the window it floats in, never a window of its own beside it.
TEST_F(WarningsPaneTest, ItFloatsInsideItsWindowAndStaysThereWhenTheWindowShrinks) {
    QWidget* main = pane->parentWidget();
    ASSERT_TRUE(main);
    pane->show();
    EXPECT_FALSE(pane->isWindow());
    EXPECT_TRUE(main->rect().contains(pane->geometry()));
    // Shrinks the host below the pane's place, so the pane must be moved or cut back inside it.
    main->resize(500, 260);
    QApplication::processEvents();
    EXPECT_TRUE(main->rect().contains(pane->geometry()))
        << pane->x() << "," << pane->y() << " " << pane->width() << "x" << pane->height();
}

TEST_F(WarningsPaneTest, TheTreeFillsThePaneWhenItIsResized) {
    pane->show();
    // Below its caption bar, the tree takes the pane's whole width and the rest of its height.
    const auto fills = [this] {
        const QRect tree = pane->trwWarning()->geometry();
        // The tree is expected inset 2 units from the contents rect on each side.
        const QRect inner = pane->contentsRect().adjusted(2, 2, -2, -2);
        return tree.left() == inner.left() && tree.right() == inner.right() &&
               tree.bottom() == inner.bottom() && tree.height() > inner.height() / 2;
    };
    pane->resize(300, 120);
    QApplication::processEvents();
    EXPECT_TRUE(fills());
    pane->resize(520, 260);
    QApplication::processEvents();
    EXPECT_TRUE(fills());
}

// Every new data set replaces the rows by its own summary, against the options' threshold.
TEST_F(WarningsPaneTest, ANewDataSetReplacesThePreviousRowsByItsSummary) {
    LanguageScope language(1);
    // The C locale fixes the decimal point, so the shares read "50.0%".
    DefaultLocale cLocale{QLocale::c()}; // the figures below are the C locale's
    const DataSet savedData = CurrentData();
    const OptionsRecord savedOptions = Options();
    AddString(QStringLiteral("from the last data set"), 2);

    DataSet d;
    d.DataPresent = true;
    d.StopReason = 4;
    // With no stop date the second row ends in " : ---".
    d.StopDate = NoStopDate();
    CurrentData() = d;
    // Replacing the data set rebuilds all rows, so the earlier row added above is dropped.
    emit Events().DataSetReplaced();
    const std::vector<Row> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], (Row{ResString(43), 3}));
    EXPECT_EQ(shown[1], (Row{ResString(4201) + QStringLiteral(" : ---"), 2}));

    // A recording half above the threshold, then none of it.
    d.StartDate = NaiveDateTime(2026, 12, 9, 7, 44, 0);
    d.SampleStep = 10;
    d.SampleStepUnit = QStringLiteral("s");
    d.NumSamples = 2;
    // Index 0 is not a sample. Against a threshold of 1.0, one of the two samples (1.5) lies above
    // it, giving 50.0% and picture 3. Against 2.0 none does, giving 0.0% and picture 2.
    d.DataRes = {0, 0.5, 1.5};
    d.ResMean = 1.0f;
    // Two samples 10 s apart end 20 s after the start.
    d.DataEndDate = DateAdd(d.SampleStepUnit, 20, d.StartDate);
    d.StopReason = 3;
    CurrentData() = d;
    const struct {
        float threshold;
        int picture;
        const char* share;
    } cases[] = {{1.0f, 3, " : 50.0%"}, {2.0f, 2, " : 0.0%"}};
    for (const auto& c : cases) {
        Options().Threshold = c.threshold;
        emit Events().DataSetReplaced();
        const std::vector<Row> now = rows();
        ASSERT_EQ(now.size(), 5u) << c.threshold;
        EXPECT_EQ(now[0], (Row{ResString(42), 2})) << c.threshold;
        EXPECT_EQ(now[1].picture, c.picture) << c.threshold;
        EXPECT_TRUE(now[1].text.endsWith(QString::fromLatin1(c.share)))
            << now[1].text.toStdString();
    }

    // Data and options are global, so they are put back for the next tests.
    CurrentData() = savedData;
    Options() = savedOptions;
}

// The pane opens wide enough for its longest rows in either language where the main
// window has room for them, and widens when longer rows come in.
TEST(WarningsPaneRows, AreNeverCutAtThePanesDefaultWidth) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LanguageScope texts(language);
        QWidget host;
        host.resize(1000, 600);
        host.show();
        frmWarnings pane(&host);
        // The longest resource texts, each with a full date and time, must fit the column without
        // being cut.
        for (int id : {4200, 4204, 40, 42, 4201})
            pane.AddString(ResString(id) + QStringLiteral(" : 10/12/2026 09:15:20"), 1);
        pane.show();
        QCoreApplication::processEvents();
        const QAbstractItemView* tree = pane.trwWarning();
        EXPECT_LE(tree->sizeHintForColumn(0), tree->viewport()->width());
        EXPECT_TRUE(host.rect().contains(pane.geometry()));

        // A still longer row, joining two texts, must widen the pane so it also fits.
        pane.AddString(ResString(4200) + QStringLiteral(" - ") + ResString(4204), 2);
        QCoreApplication::processEvents();
        EXPECT_LE(tree->sizeHintForColumn(0), tree->viewport()->width());
        pane.hide();
    }
}
