// The real-time view offscreen: its state after load, one reading drawn, the scale buttons,
// the hide boxes, the layout rule and an unload while idle.
#include "core/language.h"
#include "core/options.h"
#include "data/files/realtime_log.h"
#include "data/live/realtime_set.h"
#include "data/live/realtime_view.h"
#include "data/live/split_data_read_data.h"
#include "link/exchange.h"
#include "link/link_hooks.h"
#include "platform/chart/chart_widget.h"
#include "tests/link/link_fixture.h"
#include "tests/support/default_locale.h"
#include "views/realtime/bar_meter.h"
#include "views/realtime/frm_view.h"
#include "views/realtime/realtime_drawing.h"
#include "views/realtime/vector_drawing.h"
#include "views/windows/single_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {
// Each test gets a freshly loaded view over default options and an empty real-time set, and leaves
// with the view unloaded and the set emptied again, so no state passes from one test to the next.
class FrmViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Options and the set are reset before Load, so whatever the view takes from them at load
        // time comes from defaults and not from an earlier test.
        SetDefaultOptions(Options());
        ResetRealTimeSet();
        view = &Window<frmView>().Load();
    }
    void TearDown() override {
        // The view is unloaded first and the set emptied after it, the reverse of SetUp.
        Window<frmView>().Unload();
        ResetRealTimeSet();
    }
    // Counts the points of one trend-chart series; the chart model holds four series, indexed 0 to
    // 3.
    int points(int series) { return view->teeRealEvolution->Model().Series(series).Count(); }

    EnglishTexts texts;
    DefaultLocale cLocale{QLocale::c()}; // the figures below are the C locale's
    frmView* view = nullptr;
};

TEST_F(FrmViewTest, AfterLoadShowsTheFirstScaleALogAxisAndGreenLowRangeMeters) {
    EXPECT_TRUE(Window<frmView>().IsOpen());
    EXPECT_EQ(view->sizeHint(), QSize(600, 410)) << "a child frame opens at the load size";
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Real Time Viewer"));
    EXPECT_TRUE(view->MoltButton[0]->isChecked());
    EXPECT_EQ(view->MoltButton[0]->text(), QStringLiteral(".1"));
    // The first scale button starts pressed and the set's ScaleIndex agrees with it at 0; clicking
    // another button moves both, as the scale-button test shows.
    EXPECT_EQ(RealTimeSet().ScaleIndex, 0);
    EXPECT_TRUE(view->chkAxisType->isChecked());
    EXPECT_TRUE(view->teeRealEvolution->Model().LeftAxis.Logarithmic);
    EXPECT_FALSE(view->teeRealEvolution->Model().ZoomEnabled);
    EXPECT_EQ(view->teeRealEvolution->Model().SeriesCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Every meter, the RSS one too, starts from 0 µT and in the low-range colour, green 0xC0.
        EXPECT_EQ(view->VMStart[i]->text(), QStringLiteral("0 µT"));
        EXPECT_EQ(view->VMeter[i]->Colour(), QColor(0, 0xC0, 0));
    }
    EXPECT_EQ(view->VMStop[0]->text(), QStringLiteral("2 µT"));
    // The RSS meter's full scale is the axis full scale times √3: 2 µT gives 3.46 µT here, and 200
    // µT gives the 346.41 µT seen in the next test.
    EXPECT_EQ(view->VMStop[3]->text(), QStringLiteral("3.46 µT"));
    // With no reading yet each caption shows zero with two decimals, the low-range precision.
    EXPECT_EQ(view->Pval[0]->text(), QStringLiteral("Bx = 0.00 µT"));
    EXPECT_EQ(view->Pval[1]->text(), QStringLiteral("By = 0.00 µT"));
    EXPECT_EQ(view->Pval[2]->text(), QStringLiteral("Bz = 0.00 µT"));
    EXPECT_EQ(view->Pval[3]->text(), QStringLiteral("RSS  = 0.00 µT"));
    EXPECT_EQ(view->Punto->text(), QStringLiteral("B (0.00 : 0.00 : 0.00)"));
    // An idle view offers only Start; Stop is enabled while polling, which idleShown in the
    // polling fixture checks.
    EXPECT_TRUE(view->btnStartRealTime->isEnabled());
    EXPECT_FALSE(view->btnStopRealTime->isEnabled());
    EXPECT_EQ(view->btnStartRealTime->accessibleName(), QStringLiteral("Start Real Time"));
    EXPECT_EQ(points(0), 0);
}

// A component that reaches the low full scale of 2 µT, equal and not only above it, moves its
// meter to the high range: x = 2.0 turns meter 0 red with a 200 µT stop, while y = 0.5 keeps meter
// 1 at 2 µT.
TEST_F(FrmViewTest, AReadingAtTheLowFullScaleTurnsItsMeterToTheHighRange) {
    view->AggiornaDisegno(2.0, 0.5, 0.1, true);
    // In the high range a value shows one decimal, 2.0, while low-range values keep two, 0.50 and
    // 0.10, in the captions and in Punto alike.
    EXPECT_EQ(view->Pval[0]->text(), QStringLiteral("Bx = 2.0 µT"));
    EXPECT_EQ(view->Pval[1]->text(), QStringLiteral("By = 0.50 µT"));
    EXPECT_EQ(view->VMeter[0]->Colour(), QColor(0xFF, 0, 0));
    EXPECT_EQ(view->VMStop[0]->text(), QStringLiteral("200 µT"));
    EXPECT_EQ(view->VMStop[1]->text(), QStringLiteral("2 µT"));
    EXPECT_EQ(view->VMStop[3]->text(), QStringLiteral("3.46 µT")) << "2.07 stays low";
    EXPECT_EQ(view->Punto->text(), QStringLiteral("B (2.0 : 0.50 : 0.10)"));
    // With its last argument true the call adds one point to each of the four series.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points(i), 1);
    EXPECT_FALSE(view->teeRealEvolution->Model().LeftAxis.Automatic);

    // Worked example: RSS = √(1 + 12.25 + 0.01) ≈ 3.64, above the 3.46 low scale, so the RSS meter
    // goes high at 346.41 µT, while x = 1.0, under 2, brings meter 0 back to green and 2 µT.
    view->AggiornaDisegno(1.0, 3.5, 0.1, true);
    EXPECT_EQ(view->VMeter[0]->Colour(), QColor(0, 0xC0, 0)) << "back in the low range";
    EXPECT_EQ(view->VMStop[0]->text(), QStringLiteral("2 µT"));
    EXPECT_EQ(view->VMStop[3]->text(), QStringLiteral("346.41 µT"));
}

// With both range colours made equal, the range change shows in the stop caption and the fill: 5
// µT on the 200 µT scale fills 5 / 200 = 0.025 of the meter.
TEST_F(FrmViewTest, AMeterChangesRangeEvenWhereBothRangesHaveOneColour) {
    Options().HighRangeColor = Options().LowRangeColor;
    view->AggiornaDisegno(5.0, 0, 0, false);
    EXPECT_EQ(view->VMStop[0]->text(), QStringLiteral("200 µT"));
    EXPECT_DOUBLE_EQ(view->VMeter[0]->Fraction(), 5.0 / 200.0);
}

TEST_F(FrmViewTest, AScaleButtonRedrawsTheVectorAndAddsNoChartPoint) {
    // RtValues holds the reading the vector drawing shows; clicking button 0 first fixes the tip
    // position at the first scale to compare against.
    RealTimeSet().RtValues = {0.1f, 0, 0, 0.1f};
    QTest::mouseClick(view->MoltButton[0], Qt::LeftButton);
    const QPointF before = view->Disegno->Vector().Vector.p2();
    // Going from scale index 0 to 3 draws the same reading with a shorter vector, its tip moving
    // left, and adds no point to the chart.
    QTest::mouseClick(view->MoltButton[3], Qt::LeftButton);
    EXPECT_EQ(RealTimeSet().ScaleIndex, 3);
    EXPECT_TRUE(view->MoltButton[3]->isChecked());
    EXPECT_FALSE(view->MoltButton[0]->isChecked());
    EXPECT_LT(view->Disegno->Vector().Vector.p2().x(), before.x());
    EXPECT_EQ(points(0), 0);
    // A click on the button already pressed leaves it pressed, so the selected scale cannot be
    // released by clicking it.
    QTest::mouseClick(view->MoltButton[3], Qt::LeftButton);
    EXPECT_TRUE(view->MoltButton[3]->isChecked()) << "the selected button stays pressed";
}

// The tip's caption stands beside the tip, moved in where the tip is near an edge: a vector
// along x at full length puts the tip at the drawing's right edge.
TEST_F(FrmViewTest, TheTipCaptionIsNeverCutAtTheDrawingsEdge) {
    // The view is shown and resized, and pending events processed, so the drawing and the caption
    // have real geometry before they are measured.
    view->show();
    view->resize(600, 410);
    QCoreApplication::processEvents();
    // Buttons 0 and 8 give the first and the ninth scale; the readings put the tip at the end of
    // each axis, at all three together, and almost at the origin.
    for (int button : {0, 8}) {
        view->MoltButton[button]->click();
        const struct {
            double x, y, z;
        } readings[] = {{150, 0, 0}, {0, 150, 0}, {0, 0, 150}, {150, 150, 150}, {0.01, 0, 0}};
        for (const auto& r : readings) {
            view->AggiornaDisegno(r.x, r.y, r.z, false);
            const QRect caption = view->Punto->geometry();
            EXPECT_TRUE(view->Disegno->rect().contains(caption))
                << button << " " << r.x << " " << r.y << " " << r.z << ": caption at "
                << caption.x() << "," << caption.y() << " " << caption.width() << "x"
                << caption.height() << " in " << view->Disegno->width() << "x"
                << view->Disegno->height();
        }
    }
}

// Worked examples on a 300 by 200 picture with a 120 by 16 caption: at (250, 50) the caption would
// end at 370, so x moves to 300 - 120 = 180; at y 195 it would end at 211, so y moves to 200 - 16
// = 184; a tip at negative coordinates is clamped to (0, 0); a caption wider than the picture goes
// to x 0.
TEST(CaptionPlace, StaysBesideTheTipWhereItFitsAndMovesInAtAnEdge) {
    const QSize caption(120, 16);
    const QSize picture(300, 200);
    EXPECT_EQ(CaptionPlace(QPointF(40, 50), caption, picture), QPoint(40, 50));
    EXPECT_EQ(CaptionPlace(QPointF(250, 50), caption, picture), QPoint(180, 50));
    EXPECT_EQ(CaptionPlace(QPointF(40, 195), caption, picture), QPoint(40, 184));
    EXPECT_EQ(CaptionPlace(QPointF(-8, -3), caption, picture), QPoint(0, 0));
    EXPECT_EQ(CaptionPlace(QPointF(40, 50), QSize(400, 16), picture), QPoint(0, 50));
}

TEST_F(FrmViewTest, ATickedBoxHidesItsTraceAndClearingItShowsEveryPointAgain) {
    // Five readings with the last argument true give series 0 five points to keep across the
    // hiding.
    for (int i = 0; i < 5; ++i)
        view->AggiornaDisegno(0.1 * i, 0.2, 0.3, true);
    // Ticking the first box deactivates series 0 only; the second click reactivates it with all
    // five points still there, so hiding drops no data.
    QTest::mouseClick(view->chkShowTrace[0], Qt::LeftButton);
    EXPECT_FALSE(view->teeRealEvolution->Model().Series(0).Active);
    EXPECT_TRUE(view->teeRealEvolution->Model().Series(1).Active);
    QTest::mouseClick(view->chkShowTrace[0], Qt::LeftButton);
    EXPECT_TRUE(view->teeRealEvolution->Model().Series(0).Active);
    EXPECT_EQ(points(0), 5);
    // The axis-type box, ticked after load, turns the left axis from logarithmic to linear when
    // cleared.
    view->chkAxisType->click();
    EXPECT_FALSE(view->teeRealEvolution->Model().LeftAxis.Logarithmic);
}

TEST_F(FrmViewTest, LaysOutANarrowWindowWithItsFixedDrawingBlock) {
    view->show();
    // A window taller than wide: the drawing takes the DrawWidth stored in the set, is 10 pixels
    // taller than DrawHeight, its axes are 30 shorter than DrawHeight and the vector is as long as
    // an axis, all while the drawing stays under 240 wide.
    view->resize(430, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(RealTimeSet().DrawWidth, view->Disegno->width());
    EXPECT_EQ(RealTimeSet().DrawHeight + 10, view->Disegno->height());
    EXPECT_EQ(RealTimeSet().AxisLength, RealTimeSet().DrawHeight - 30);
    EXPECT_EQ(RealTimeSet().VectorLength, RealTimeSet().AxisLength);
    EXPECT_LT(view->Disegno->width(), 240);
    // A wide but low window must still keep the drawing's bottom inside its 300-pixel height.
    view->resize(900, 300);
    QCoreApplication::processEvents();
    EXPECT_LE(view->Disegno->geometry().bottom(), 300);
}

TEST_F(FrmViewTest, ClosingWhileIdleStopsNothing) {
    // A non-zero RtCount with polling never started: unloading must leave both the view timer and
    // the keep-alive timer unset, at id 0.
    RealTimeSet().RtCount = 4;
    Window<frmView>().Unload();
    EXPECT_FALSE(Window<frmView>().IsOpen());
    EXPECT_EQ(CommState().ViewTimerId, 0u);
    EXPECT_EQ(CommState().PollTimerId, 0u);
}

// The view polling the emulated instrument on the fake link, its polling shown as the
// program's wiring shows it.
class FrmViewPollingTest : public LinkTest {
protected:
    // The link fixture comes up first; the log folder is a temporary directory, live replies are
    // split by SplitDataReadData, and the link is connected with its keep-alive running before any
    // test starts polling.
    void SetUp() override {
        LinkTest::SetUp();
        SetWritableFolderForTests(dir.path());
        SetDefaultOptions(Options());
        ResetRealTimeSet();
        LinkReplyHook().LiveReading = SplitDataReadData;
        view = &Window<frmView>().Load();
        // The instrument is cleared of faults after the load, since each loss case sets a fault
        // and the tests call SetUp again in a loop.
        instrument.SetFault(Kl720Instrument::Fault::None);
        connectQuietly();
        ASSERT_TRUE(StartKeepAlive());
    }
    void TearDown() override {
        // Teardown runs in reverse: the view unloads, polling is stopped and its log closed, the
        // set is emptied and the folder cleared, and the link fixture comes down last.
        Window<frmView>().Unload();
        RealTimeView(QStringLiteral("Stop"));
        CloseLastLog();
        ResetRealTimeSet();
        SetWritableFolderForTests(QString());
        LinkTest::TearDown();
    }
    // The view counts as idle when Start is enabled, Stop disabled and the status picture property
    // is 0.
    bool idleShown() const {
        return view->btnStartRealTime->isEnabled() && !view->btnStopRealTime->isEnabled() &&
               view->imgStato->property("picture").toInt() == 0;
    }
    // The two ways the link goes while the view polls: the instrument falls silent, or the
    // port goes away.
    struct LinkLoss {
        const char* how;
        std::function<void()> lose;
    };
    // Each case pairs a name for failure messages with the action that breaks the link.
    std::vector<LinkLoss> linkLosses() {
        return {
            {"three missed replies",
             [this] { instrument.SetFault(Kl720Instrument::Fault::Silence); }},
            {"the port lost", [this] { port->Vanish(); }},
        };
    }

    EnglishTexts texts;
    QTemporaryDir dir;
    frmView* view = nullptr;
};

TEST_F(FrmViewPollingTest, TheLinkLostWhilePollingReturnsTheViewToIdle) {
    for (const LinkLoss& c : linkLosses()) {
        // Each case runs on a fresh fixture: TearDown and SetUp are called by hand because gtest
        // runs them only once around the whole body.
        TearDown();
        SetUp();
        QTest::mouseClick(view->btnStartRealTime, Qt::LeftButton);
        ASSERT_TRUE(RealTimeSet().RealTimeActive) << c.how;
        ASSERT_FALSE(idleShown()) << c.how;
        // One view-timer period plus 100 ms gives exactly one reading before the link is broken.
        time.RunFor(ViewTimerMs + 100);
        ASSERT_EQ(RealTimeSet().RtCount, 1) << c.how;

        c.lose();
        // Four periods leave room for the three missed replies of the silent case before the
        // connection is dropped.
        time.RunFor(4 * ViewTimerMs);
        EXPECT_FALSE(CommState().Connected) << c.how;
        EXPECT_TRUE(idleShown()) << c.how;
        EXPECT_FALSE(RealTimeSet().RealTimeActive) << c.how;
        // The log is closed along with polling, and both timers are back at zero.
        EXPECT_FALSE(RealTimeLogOpen()) << c.how << ": the log is closed with its count";
        EXPECT_EQ(CommState().ViewTimerId, 0u) << c.how;
        EXPECT_EQ(CommState().PollTimerId, 0u) << c.how << ": no keep-alive without the link";
    }
}

// The last reading does not stay up as if it were live: the view says in words why the
// readings stopped, to the eye and to a screen reader, and its meters show no value; a new
// start takes the message away.
TEST_F(FrmViewPollingTest, AnInstrumentThatNoLongerAnswersIsSaidAndTheMetersGoBlank) {
    for (const LinkLoss& c : linkLosses()) {
        TearDown();
        SetUp();
        // The view is shown so that isVisible can report the label as visible at all.
        view->show();
        QTest::mouseClick(view->btnStartRealTime, Qt::LeftButton);
        time.RunFor(ViewTimerMs + 100);
        ASSERT_EQ(RealTimeSet().RtCount, 1) << c.how;
        // Before the loss the label is hidden and the first caption holds a value, not the dash.
        ASSERT_FALSE(view->lblLinkLost->isVisible()) << c.how;
        ASSERT_NE(view->Pval[0]->text(), NoReadingCaption(0)) << c.how;

        c.lose();
        time.RunFor(4 * ViewTimerMs);
        // Once lost, the reason appears in lblLinkLost as resource string 4350, and the same text
        // is the label's accessible name, so a screen reader reports it too.
        EXPECT_TRUE(view->ReadingsLost()) << c.how;
        EXPECT_TRUE(view->lblLinkLost->isVisible()) << c.how;
        EXPECT_EQ(view->lblLinkLost->text(), ResString(4350)) << c.how;
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(view->lblLinkLost);
        ASSERT_NE(said, nullptr) << c.how;
        EXPECT_EQ(said->text(QAccessible::Name), ResString(4350)) << c.how;
        // Each meter is greyed with a zero fill and its caption becomes its name and a dash; Punto
        // shows a dash for each component.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(view->Pval[i]->text(), NoReadingCaption(i)) << c.how;
            EXPECT_FALSE(view->VMeter[i]->isEnabled()) << c.how << ": the meter is greyed";
            EXPECT_DOUBLE_EQ(view->VMeter[i]->Fraction(), 0.0) << c.how;
        }
        EXPECT_EQ(view->Punto->text(), QStringLiteral("B (- : - : -)")) << c.how;
        // A resize lays the view out again; the blank captions must survive it rather than return
        // to the last values.
        view->resize(view->width() + 40, view->height() + 30);
        EXPECT_EQ(view->Pval[3]->text(), NoReadingCaption(3)) << c.how << ": after a resize";
    }

    // The instrument answers again: a new start is live once more.
    TearDown();
    SetUp();
    view->show();
    QTest::mouseClick(view->btnStartRealTime, Qt::LeftButton);
    // Silence after a new start brings the lost state; a fault-free instrument and another Start
    // then clear the message and enable the meters again.
    instrument.SetFault(Kl720Instrument::Fault::Silence);
    time.RunFor(4 * ViewTimerMs);
    ASSERT_TRUE(view->ReadingsLost());
    instrument.SetFault(Kl720Instrument::Fault::None);
    QTest::mouseClick(view->btnStartRealTime, Qt::LeftButton);
    ASSERT_TRUE(RealTimeSet().RealTimeActive);
    EXPECT_FALSE(view->ReadingsLost());
    EXPECT_FALSE(view->lblLinkLost->isVisible());
    EXPECT_TRUE(view->VMeter[0]->isEnabled());
}

TEST(RealTimeDrawing, AMeterWithoutAReadingShowsItsNameAndADash) {
    // The no-reading caption keeps the live caption's form, with RSS followed by two spaces as in
    // the captions shown after load.
    EXPECT_EQ(NoReadingCaption(0), QStringLiteral("Bx = -"));
    EXPECT_EQ(NoReadingCaption(2), QStringLiteral("Bz = -"));
    EXPECT_EQ(NoReadingCaption(3), QStringLiteral("RSS  = -"));
}
} // namespace
