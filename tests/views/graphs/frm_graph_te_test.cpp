/*
 * Exercises the time-evolution graph window frmGraphTe through its widgets and public slots, on a
 * 120-sample ramp whose entry 5 is marked unavailable. Each test opens the window through the
 * fixture and drives it with mouse clicks, key presses or direct calls such as
 * tbrGraphTe_ButtonClick. It then checks the chart model behind teeEvolution, the open flag and
 * window pointer, the GraphHook callbacks, and the save and message requests the fake ui records.
 * Scripted save answers are pushed before the save button is pressed, and the tests rely on one
 * answer being taken per save, in order. After a close, posted DeferredDelete events are delivered
 * before the open flag is read.
 */
#include "core/language.h"
#include "platform/chart/chart_widget.h"
#include "platform/file_filter.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "tests/support/event_scope.h"
#include "tests/support/fake_ui.h"
#include "tests/support/full_disk.h"
#include "tests/views/graphs/graphs_fixture.h"
#include "views/graphs/frm_graph_te.h"
#include "views/graphs/graph_hooks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {
// Fixture for frmGraphTe. After the base setup it swaps in a 120-sample ramp and marks entry 5 as
// missing. The tests later see that entry as a gap at chart point 4, and as cross-hair position 4,
// which cannot be shown.
class GraphTeWindow_ : public GraphWindowTest<frmGraphTe> {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        CurrentData() = MakeRamp(120);
        // A result of -1 together with -1 in x, y and z is what makes this entry count as missing
        // for the window.
        CurrentData().DataRes[5] = -1;
        CurrentData().DataX[5] = CurrentData().DataY[5] = CurrentData().DataZ[5] = -1;
    }
    // Gives the model behind the window's chart widget, where the tests read and set series, axes
    // and zoom.
    ChartModel& Chart(frmGraphTe& w) { return w.teeEvolution->Model(); }
};
} // namespace

TEST_F(GraphTeWindow_, TheWholeLegendShowsInAWindowOfATilesHeight) {
    // Two windows tiled in the main window at its first size have 278 pixels each.
    frmGraphTe& w = ShowGraphTe();
    // The first size is a roomy window and the second is one tile high. At both sizes, every
    // series' label, line sample and hide box, plus the log switch and the full-scale button, must
    // lie wholly inside the viewport.
    for (const QSize size : {QSize(760, 520), QSize(743, 278)}) {
        w.resize(size);
        // Waiting for exposure and then processing events lets the resize and layout finish before
        // any positions are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        const QWidget* view = w.fmeControl->parentWidget(); // the scrolled frame's viewport
        // Maps the control's top-left corner into viewport coordinates and requires its whole
        // rectangle to fit inside the viewport rectangle, so a control that is even partly
        // scrolled out of view fails.
        auto shown = [view](const QWidget* control) {
            const QRect place(control->mapTo(view, QPoint(0, 0)), control->size());
            return view->rect().contains(place);
        };
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(shown(w.lblDescrizione[k])) << k << " at " << size.height();
            EXPECT_TRUE(shown(w.Linea[k])) << k << " at " << size.height();
            EXPECT_TRUE(shown(w.chkHidePlot[k])) << k << " at " << size.height();
        }
        EXPECT_TRUE(shown(w.chkLogaritmic)) << size.height();
        EXPECT_TRUE(shown(w.btnFullScale)) << size.height();
    }
}

// Opening draws four series of 120 points with a gap at the missing sample, sets the open flag and
// window pointer, and labels controls and tooltips from tagged texts. The RF button stays hidden
// because this data set has no RF channel.
TEST_F(GraphTeWindow_, LoadDrawsTheDataSetAndSetsTheOpenFlag) {
    EXPECT_FALSE(GraphTeOpen());
    frmGraphTe& w = Open();
    EXPECT_TRUE(GraphTeOpen());
    EXPECT_EQ(GraphTeWindow(), &w);
    // This is an ASSERT so that the Series(3) and Series(0) calls below never index past the
    // series count.
    ASSERT_EQ(Chart(w).SeriesCount(), 4);
    EXPECT_EQ(Chart(w).Series(3).Count(), 120);
    EXPECT_TRUE(Chart(w).Series(0).IsGap(4)); // sample 5
    EXPECT_EQ(w.lblDescrizione[0]->text(), QStringLiteral("T4015"));
    EXPECT_EQ(w.chkLogaritmic->text(), QStringLiteral("T4208"));
    EXPECT_EQ(w.Button(2)->toolTip(), QStringLiteral("T4142"));
    EXPECT_EQ(w.Button(5)->toolTip(), QStringLiteral("T4144"));
    EXPECT_EQ(w.btnFullScale->toolTip(), QStringLiteral("T4146"));
    EXPECT_FALSE(w.btnShowRf->isVisible()); // no RF channel
    // A second show is the same window.
    EXPECT_EQ(&ShowGraphTe(), &w);
    // Toolbar button 5 closes the window.
    w.tbrGraphTe_ButtonClick(5);
    // Delivering the posted deferred deletes lets the close take effect, so the open flag and the
    // window pointer can be checked afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(GraphTeOpen());
    EXPECT_EQ(GraphTeWindow(), nullptr);
}

// With RfDataPresent set, the RF button is visible, and one click calls the ShowRfGraph hook
// exactly once.
TEST_F(GraphTeWindow_, RfButtonOnlyWithAnRfChannel) {
    CurrentData().RfDataPresent = true;
    int shown = 0;
    GraphHook().ShowRfGraph = [&] { ++shown; };
    frmGraphTe& w = Open();
    EXPECT_TRUE(w.btnShowRf->isVisible());
    QTest::mouseClick(w.btnShowRf, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
}

// Form_Activate builds the caption from the current file name: the bare caption when there is no
// name, otherwise "name [caption]". The WindowActivated count is checked as at least two, one per
// explicit call, which leaves room for any activation raised while opening.
TEST_F(GraphTeWindow_, CaptionAndInformationPaneOnActivation) {
    int refreshed = 0;
    EventScope events;
    events.On(&ProgramEvents::WindowActivated, [&] { ++refreshed; });
    frmGraphTe& w = Open();
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("T4014"));
    CurrentData().CurrentFileName = QStringLiteral("session.log");
    w.Form_Activate();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("session.log [T4014]"));
    EXPECT_GE(refreshed, 2);
}

// Hiding x, y or z turns that series off but keeps the cross-hair. Hiding the resultant, series 3,
// turns it off and removes the cross-hair, because the cross-hair sits on series 3's points.
TEST_F(GraphTeWindow_, HideBoxesHideSeriesAndTheResultantTakesTheCrossHair) {
    frmGraphTe& w = Open();
    for (int k = 0; k < 3; ++k) {
        // The cross-hair is set again on each round so that every hide starts from a visible
        // cross-hair.
        w.SetCrossHair(10);
        ASSERT_TRUE(w.CrosshairVisible());
        QTest::mouseClick(w.chkHidePlot[k], Qt::LeftButton);
        EXPECT_FALSE(Chart(w).Series(k).Active) << k;
        EXPECT_TRUE(w.CrosshairVisible()) << k; // x, y and z leave it
        QTest::mouseClick(w.chkHidePlot[k], Qt::LeftButton);
        EXPECT_TRUE(Chart(w).Series(k).Active) << k;
    }
    QTest::mouseClick(w.chkHidePlot[3], Qt::LeftButton);
    EXPECT_FALSE(Chart(w).Series(3).Active);
    EXPECT_FALSE(w.CrosshairVisible());
    EXPECT_FALSE(w.SeriesShown(3));
    // A rebuild keeps the boxes' choice.
    QTest::mouseClick(w.chkLogaritmic, Qt::LeftButton);
    EXPECT_FALSE(Chart(w).Series(3).Active);
}

// Switching to logarithmic gives a left axis starting at 0.0001, since zero cannot appear on a log
// scale. The switch also clears any zoom and keeps all 120 points. Switching back restores a
// linear axis starting at 0.
TEST_F(GraphTeWindow_, LogarithmicSwitchRebuildsTheGraph) {
    frmGraphTe& w = Open();
    // A zoom is set first so the test can see that the rebuild drops it; Zoom reads false
    // afterwards.
    Chart(w).Zoom = ChartZoom{1, 5, 0, 1};
    QTest::mouseClick(w.chkLogaritmic, Qt::LeftButton);
    EXPECT_TRUE(Chart(w).LeftAxis.Logarithmic);
    EXPECT_DOUBLE_EQ(Chart(w).LeftAxis.Minimum, 0.0001);
    EXPECT_FALSE(Chart(w).Zoom);
    EXPECT_EQ(Chart(w).Series(3).Count(), 120);
    QTest::mouseClick(w.chkLogaritmic, Qt::LeftButton);
    EXPECT_FALSE(Chart(w).LeftAxis.Logarithmic);
    EXPECT_DOUBLE_EQ(Chart(w).LeftAxis.Minimum, 0);
    EXPECT_EQ(Chart(w).Series(3).Count(), 120);
}

// A drag zoom, the full-scale button and a resize each hide a cross-hair that was showing.
TEST_F(GraphTeWindow_, ZoomUndoAndViewChangesHideTheCrossHair) {
    frmGraphTe& w = Open();
    ChartWidget* chart = w.teeEvolution;
    const ChartGeometry g = chart->Geometry();
    w.SetCrossHair(50);
    ASSERT_TRUE(w.CrosshairVisible());
    // The drag runs from x = 20 to x = 60 in data units, converted to pixels through the chart
    // geometry. It is inset 5 pixels from the top and bottom of the plot so both ends land inside
    // it.
    const QPoint from(int(g.x.ToPixel(20)), int(g.plot.top() + 5));
    const QPoint to(int(g.x.ToPixel(60)), int(g.plot.bottom() - 5));
    QTest::mousePress(chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    EXPECT_TRUE(chart->Zoomed());
    EXPECT_FALSE(w.CrosshairVisible());
    w.SetCrossHair(30);
    QTest::mouseClick(w.btnFullScale, Qt::LeftButton);
    EXPECT_FALSE(chart->Zoomed());
    EXPECT_FALSE(w.CrosshairVisible());
    // A resize hides it too.
    w.SetCrossHair(30);
    w.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.CrosshairVisible());
}

// Setting the cross-hair to 40 puts it on the pixel of series 3, point 40. A click on that pixel
// emits PointClicked with 40, and the series still holds all 120 points.
TEST_F(GraphTeWindow_, CrossHairThroughAPointAndClickReportsTheSample) {
    std::vector<qint32> clicked;
    frmGraphTe& w = Open();
    QObject::connect(&w, &frmGraphTe::PointClicked,
                     [&](qint32 index) { clicked.push_back(index); });
    ChartWidget* chart = w.teeEvolution;
    w.SetCrossHair(40);
    // PointPixel returns an optional, and the dereference expects point 40 to have a pixel.
    const QPointF pixel = *PointPixel(Chart(w), chart->Geometry(), 3, 40);
    EXPECT_EQ(chart->CrossHair()->toPoint(), pixel.toPoint());
    // Position 4 is the missing sample, so the cross-hair hides instead of moving there.
    w.SetCrossHair(4); // sample 5 is not available
    EXPECT_FALSE(w.CrosshairVisible());
    QTest::mouseClick(chart, Qt::LeftButton, {}, pixel.toPoint());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], 40);
    EXPECT_EQ(w.PointCount(3), 120);
}

// The padded identification fields are trimmed into the title. For example, "  KL720 01      "
// becomes "KL720 01", which is joined to the trimmed long text with " - " after the tag, and the
// kind passed is "TE".
TEST_F(GraphTeWindow_, PrintButtonCallsPrintGraphWithTheTrimmedIdentification) {
    CurrentData().IDShort = QStringLiteral("  KL720 01      ");
    CurrentData().IDLong = QStringLiteral("Via Roma 1                                      ");
    QString title, kind;
    GraphHook().PrintGraph = [&](const QString& t, const QString& k) {
        title = t;
        kind = k;
    };
    frmGraphTe& w = Open();
    w.tbrGraphTe_ButtonClick(3);
    EXPECT_EQ(title, QStringLiteral("T4083 KL720 01 - Via Roma 1"));
    EXPECT_EQ(kind, QStringLiteral("TE"));
    // The trim applies only to the printed title; IDShort keeps its 16 characters in the data set.
    EXPECT_EQ(CurrentData().IDShort.size(), 16); // the data set keeps its fixed texts
}

// Three saves are made. The first answer cancels, so nothing is written and only the dialog
// request is recorded. The second saves the bare name "graph" with filter 0 and produces an 800 by
// 600 JPEG. The third saves with filter 1 and produces an SVG. No save shows a message.
TEST_F(GraphTeWindow_, SavesJpegAndSvgAndCancelWritesNothing) {
    frmGraphTe& w = Open();
    const QString jpeg = scratch.filePath(QStringLiteral("graph"));
    const QString svg = scratch.filePath(QStringLiteral("graph.svg"));
    // Each answer gives the accepted flag, the path and the index of the chosen filter, where 0 is
    // the jpg filter and 1 is the svg filter.
    ui.saveAnswers.push_back({false, QString(), 0});
    ui.saveAnswers.push_back({true, jpeg, 0});
    ui.saveAnswers.push_back({true, svg, 1});
    w.tbrGraphTe_ButtonClick(2); // cancelled
    EXPECT_TRUE(QDir(scratch.path()).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(ui.saveCalls.size(), 1);
    EXPECT_EQ(ui.saveCalls[0].title, QStringLiteral("T3007"));
    EXPECT_EQ(ui.saveCalls[0].filter, QStringLiteral("T3008 (*.jpg);;T3009 (*.svg)"));
    EXPECT_EQ(ui.saveCalls[0].folder, scratch.path());
    EXPECT_TRUE(ui.saveCalls[0].confirmOverwrite);
    // A name typed bare takes its suffix in the dialog, so an existing picture is asked about.
    EXPECT_TRUE(ui.saveCalls[0].suffixFromFilter);
    // FilterSuffix takes the extension from the pattern in parentheses. A wildcard extension gives
    // an empty suffix, so nothing is appended.
    EXPECT_EQ(FilterSuffix(QStringLiteral("T3008 (*.jpg)")), QStringLiteral("jpg"));
    EXPECT_EQ(FilterSuffix(QStringLiteral("T3009 (*.svg)")), QStringLiteral("svg"));
    EXPECT_EQ(FilterSuffix(QStringLiteral("T3002 (*.*)")), QString());

    w.tbrGraphTe_ButtonClick(2);
    // The file is found under the bare name plus ".jpg", the suffix of filter 0.
    QImageReader reader(jpeg + QStringLiteral(".jpg"));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(800, 600));
    w.tbrGraphTe_ButtonClick(2);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_TRUE(ui.messageCalls.isEmpty());
}

// A picture saved over an earlier one on a disk that has run full: the earlier picture
// stays whole and the message says the disk is full.
TEST_F(GraphTeWindow_, APictureOnAFullDiskKeepsTheEarlierOneAndSaysTheDiskIsFull) {
    frmGraphTe& w = Open();
    // TinyDisk tries to mount a small file system inside the scratch folder. When the mount fails,
    // the test is skipped.
    const TinyDisk disk(scratch.filePath(QStringLiteral("disk")), 64);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString names[] = {disk.FilePath(QStringLiteral("graph.jpg")),
                             disk.FilePath(QStringLiteral("graph.svg"))};
    // Both earlier pictures are written before the disk is filled, so there is content that must
    // survive.
    for (const QString& name : names) {
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier picture");
    }
    disk.Fill();
    for (int i = 0; i < 2; ++i) {
        ui.messageCalls.clear();
        // The filter index i matches the format of names[i], so one pass saves a JPEG and the
        // other an SVG.
        ui.saveAnswers.push_back({true, names[i], i});
        w.tbrGraphTe_ButtonClick(2);
        QFile earlier(names[i]);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("earlier picture")) << i;
        ASSERT_EQ(ui.messageCalls.size(), 1) << i;
        // The expected message is ResString(3703) with the path, in native separators, substituted
        // in. It uses icon kind 0, the same as other failures.
        EXPECT_EQ(ui.messageCalls[0].message,
                  ResString(3703).arg(QDir::toNativeSeparators(names[i])))
            << ui.messageCalls[0].message.toStdString();
        EXPECT_EQ(ui.messageCalls[0].iconKind, 0);
    }
}

// The path points into folders that do not exist, so the write fails. Exactly one message follows,
// and no file is created at the path.
TEST_F(GraphTeWindow_, APictureThatCannotBeWrittenGivesAMessage) {
    frmGraphTe& w = Open();
    const QString path = scratch.filePath(QStringLiteral("missing/folder/graph.jpg"));
    ui.saveAnswers.push_back({true, path, 0});
    w.tbrGraphTe_ButtonClick(2);
    ASSERT_EQ(ui.messageCalls.size(), 1);
    EXPECT_TRUE(ui.messageCalls[0].message.startsWith(QStringLiteral("T3720")));
    // A failure, with the stop sign and its title.
    EXPECT_EQ(ui.messageCalls[0].iconKind, 0);
    EXPECT_EQ(ui.messageCalls[0].title, QStringLiteral("T2"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

// From the window's controls, Tab reaches each of the toolbar's buttons, and Space presses
// the one with the focus: print, then close.
TEST_F(GraphTeWindow_, TabReachesEachToolbarButtonAndSpacePressesIt) {
    frmGraphTe& w = Open();
    // The window must be active before the test can move focus with key clicks.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("tbrGraphTe"));
    ASSERT_NE(bar, nullptr);
    w.chkHidePlot[0]->setFocus();
    QList<QWidget*> reached;
    // Twenty Tab presses bound the walk from the first hide box, and the focus widget after each
    // press is recorded.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    // Buttons 2, 3 and 5 are save, print and close, as the other tests use them; each must have
    // received focus during the walk.
    for (int index : {2, 3, 5}) {
        QWidget* button = bar->widgetForAction(w.Button(index));
        ASSERT_NE(button, nullptr) << index;
        EXPECT_TRUE(reached.contains(button)) << index;
    }
    int prints = 0;
    GraphHook().PrintGraph = [&](const QString&, const QString&) { ++prints; };
    QWidget* print = bar->widgetForAction(w.Button(3));
    print->setFocus();
    // Space on the focused print button runs the PrintGraph hook once.
    QTest::keyClick(print, Qt::Key_Space);
    EXPECT_EQ(prints, 1);
    QWidget* close = bar->widgetForAction(w.Button(5));
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Space);
    // The close takes effect once the deferred deletes are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(GraphTeOpen());
}
