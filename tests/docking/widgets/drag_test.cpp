/*
 * Drives the docking library with simulated mouse input and checks the form states, edge contents,
 * stored placements and geometry that result. The fixture puts the host at a fixed screen point
 * and shows it. Its helpers find a form's caption, a grip point on it and the docking area in
 * screen coordinates, and drag a form by its caption. Each test adds forms, docks or floats them,
 * presses, moves, releases or double-clicks through the mouse helpers, and settles the event loop
 * before asserting on State, edge counts and the form's record. Several tests also check that the
 * drag outline is hidden once a drag ends and that StateChanged is sent once per change.
 */
#include "tests/docking/widgets/dock_fixture.h"
#include "tests/docking/widgets/mouse.h"

#include "docking/core/layout_math.h"
#include "docking/core/numeric.h"
#include "docking/core/window_menu.h"
#include "docking/widgets/form_frame.h"
#include "docking/widgets/grabber_bar.h"
#include "docking/widgets/splitter_bar.h"

#include <QToolButton>

using namespace dockable;
using namespace dockable::test;

namespace {
// The host stands at (100, 100) on the screen; forms dock by their captions.
class DragTest : public DockFixture {
protected:
    void SetUp() override {
        DockFixture::SetUp();
        // The host is moved before it is shown, so every screen point the tests derive from the
        // area is based on this position.
        host->move(100, 100);
        showHost();
    }
    // Every drag in these tests starts from this widget, the caption of the frame wrapped around
    // the form.
    QWidget* captionOf(const QString& key) { return wrapper(key).frame()->caption(); }
    // A point on the caption, clear of its close box.
    QPoint grip(const QString& key) {
        QWidget* c = captionOf(key);
        // The point is mapped to global coordinates because the drop points are screen points. The
        // x of 8 and y of half the height are also used in the arithmetic that predicts where a
        // floating frame lands.
        return c->mapToGlobal(QPoint(8, c->height() / 2));
    }
    QRect areaOnScreen() {
        settle(); // the host lays out the docking area once it is back in the event loop
        // Drop bands and drop points in the tests are offsets from this rectangle, so it must be
        // read after settle.
        return screenRect(d().area);
    }
    void dragTo(const QString& key, std::vector<QPoint> through) {
        drag(captionOf(key), grip(key), through);
        // Settling lets deferred docking and layout work finish, so the assertions that follow see
        // the final state.
        settle();
    }
    // frmInfo docked on the right, then dragged by its caption to the middle of the open
    // area and held there: the point it is held at.
    QPoint holdInfoOverTheOpen() {
        // The form is added hidden and then docked, which places it on the right edge.
        dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
        dock->SetState("frmInfo", FormDocked);
        const QPoint drop = areaOnScreen().center();
        QWidget* caption = captionOf("frmInfo");
        press(caption, grip("frmInfo"));
        // The drop point is reached by a move from a point 5 pixels short of it. The button stays
        // down, and the caller decides when to release.
        moveTo(caption, drop + QPoint(-5, 0));
        moveTo(caption, drop);
        return drop;
    }
};
} // namespace

TEST_F(DragTest, DockedFormDraggedToEachEmptyEdge) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    const QRect a = areaOnScreen();
    // Each case picks a point 10 pixels inside one side of the area, within that side's drop band.
    const struct {
        int side;
        QPoint band;
    } cases[] = {
        {SideLeft, {a.left() + 10, a.center().y()}},
        {SideTop, {a.center().x(), a.top() + 10}},
        {SideBottom, {a.center().x(), a.bottom() - 10}},
        {SideRight, {a.right() - 10, a.center().y()}},
    };
    // Cases run in sequence on the same form, so each drag moves it from the edge the previous
    // case left it on.
    for (const auto& c : cases) {
        dragTo("frmInfo", {a.center(), c.band});
        EXPECT_EQ(dock->State("frmInfo"), FormDocked) << c.side;
        EXPECT_EQ(wrapper("frmInfo").rec.AlignWhenDocked, c.side);
        // On a side edge the form's relation to a host pane is bottom; on the top or bottom edge
        // it is right.
        EXPECT_EQ(wrapper("frmInfo").rec.AlignToHostPane,
                  c.side == SideLeft || c.side == SideRight ? SideBottom : SideRight);
        // Sides are numbered 1 to 4. Only the target edge may hold a pane after the drop; the edge
        // it left must be empty.
        for (int side = 1; side <= 4; ++side) {
            EXPECT_EQ(edge(side).Count(), side == c.side ? 1 : 0) << "side " << side;
        }
        EXPECT_FALSE(d().outlineWindow().isVisible());
    }
}

TEST_F(DragTest, RefusedEdgesAreNoTargets) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    // The refusals are set before docking, so they already apply to the first drag.
    dock->SetCanDockTop("frmInfo", false);
    dock->SetCanDockBottom("frmInfo", false);
    dock->SetState("frmInfo", FormDocked);
    const QRect a = areaOnScreen();
    dragTo("frmInfo", {a.center(), {a.center().x(), a.top() + 10}});
    // The top band is no target: the form floats where it was dropped.
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    EXPECT_EQ(edge(SideTop).Count(), 0);
    // This second drag starts from the floating frame left by the first drop.
    dragTo("frmInfo", {a.center(), {a.center().x(), a.bottom() - 10}});
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    EXPECT_EQ(edge(SideBottom).Count(), 0);
}

TEST_F(DragTest, DraggedIntoTheOpenItFloatsWhereTheOutlineWas) {
    const QPoint drop = holdInfoOverTheOpen();
    QWidget* caption = captionOf("frmInfo");
    EXPECT_TRUE(d().outlineWindow().isVisible());
    const QRect outline = d().outlineWindow().geometry();
    release(caption, drop);
    settle();
    FormFrame* frame = wrapper("frmInfo").frame();
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    EXPECT_TRUE(frame->isWindow());
    // The floating frame is the outline grown by 4 pixels on each side, and its top-left corner is
    // 14 pixels up and left of the drop point.
    EXPECT_EQ(frame->geometry(), outline.adjusted(-4, -4, 4, 4));
    EXPECT_EQ(frame->pos(), drop - QPoint(14, 14));
    EXPECT_EQ(wrapper("frmInfo").rec.LeftWhenUnDocked, frame->x());
    // The right edge collapses to no extent once its only form has left.
    EXPECT_EQ(d().area->extent(SideRight), 0);

    // Floating, it moves by its caption; dropped on the left band it docks there.
    dragTo("frmInfo", {frame->pos() + QPoint(60, 30)});
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    // The grip is at (8, h/2) on a caption 4 pixels inside the frame. Dragging it to pos+(60,30)
    // therefore shifts the frame by (60-4-8, 30-4-h/2). With h = 20 that shift is (48, 16).
    EXPECT_EQ(frame->pos(),
              drop - QPoint(14, 14) + QPoint(60 - 4 - 8, 30 - 4 - frame->caption()->height() / 2));
    const QRect a = areaOnScreen();
    dragTo("frmInfo", {{a.left() + 10, a.center().y()}});
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(edge(SideLeft).Count(), 1);
}

TEST_F(DragTest, ClickOnTheCaptionChangesNothing) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    QWidget* caption = captionOf("frmInfo");
    press(caption, grip("frmInfo"));
    // The release is at the press point with no move in between, so no drag starts.
    release(caption, grip("frmInfo"));
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(edge(SideRight).Count(), 1);
}

TEST_F(DragTest, DropOnTheLowerHalfOfAnotherPaneSplitsItBelow) {
    dock->AddForm(makeForm("frmA"), FormHidden, EAlignLeft);
    dock->AddForm(makeForm("frmB"), FormHidden, EAlignRight);
    dock->SetState("frmA", FormDocked);
    dock->SetState("frmB", FormDocked);
    settle();
    QWidget* paneA = wrapper("frmA").pane();
    const QRect target = screenRect(paneA);
    // The drop lands 15 pixels above the bottom of frmA's pane, which counts as its lower half.
    dragTo("frmB", {areaOnScreen().center(), {target.center().x(), target.bottom() - 15}});
    EXPECT_EQ(dock->State("frmB"), FormDocked);
    EXPECT_EQ(edge(SideRight).Count(), 0);
    // This is an ASSERT because the lines after it read frmB's record and pane, and would be
    // meaningless if the edge had a different shape.
    ASSERT_EQ(edge(SideLeft).Count(), 3);
    const FormRecord& b = wrapper("frmB").rec;
    EXPECT_EQ(b.AlignWhenDocked, SideLeft);
    EXPECT_EQ(b.HostPane, "frmA");
    EXPECT_EQ(b.AlignToHostPane, SideBottom);
    // A split below another pane divides it in half, stored as 500 per mille.
    EXPECT_EQ(b.HostSplitProMille, 500);
    EXPECT_GT(wrapper("frmB").pane()->y(), wrapper("frmA").pane()->y());

    // A drop on a pane's left part puts the form beside it on the left.
    settle();
    const QRect b2 = screenRect(wrapper("frmB").pane());
    // The drop lands 8 pixels inside the left side of frmB's pane.
    dragTo("frmA", {areaOnScreen().center(), {b2.left() + 8, b2.center().y()}});
    EXPECT_EQ(wrapper("frmA").rec.HostPane, "frmB");
    EXPECT_EQ(wrapper("frmA").rec.AlignToHostPane, SideLeft);
    EXPECT_EQ(edge(SideLeft).tree().check(), "");
}

TEST_F(DragTest, DropOnItsOwnPaneChangesNothing) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    QWidget* pane = wrapper("frmInfo").pane();
    // The form must keep the same pane widget, not only the same state.
    dragTo("frmInfo", {centreOf(pane)});
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(wrapper("frmInfo").pane(), pane);
}

TEST_F(DragTest, DoubleClickAndWindowMenuToggle) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    doubleClick(captionOf("frmInfo"), grip("frmInfo"));
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    doubleClick(captionOf("frmInfo"), grip("frmInfo"));
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
    EXPECT_EQ(edge(SideRight).Count(), 1);
    // The system command toggles between docked and floating like a double-click does. The state
    // changes with no settle in between.
    wrapper("frmInfo").SysCommand(SC_DOCKABLE);
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
    wrapper("frmInfo").SysCommand(SC_DOCKABLE);
    EXPECT_EQ(dock->State("frmInfo"), FormDocked);
}

TEST_F(DragTest, FloatingFormNeverDockedStaysFloatingOnDoubleClick) {
    dock->AddForm(makeForm("frmInfo"));
    // With no alignment given the form starts floating, so a double-click has no previous docking
    // place to return to.
    dock->Show("frmInfo", NoEAlign);
    doubleClick(captionOf("frmInfo"), grip("frmInfo"));
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormUndocked);
}

TEST_F(DragTest, CloseBoxHidesTheForm) {
    // The spy is attached before the form is added, so every emission is recorded.
    QSignalSpy changes(dock.get(), &Dockable::StateChanged);
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    QTest::mouseClick(wrapper("frmInfo").frame()->caption()->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormHidden);
    EXPECT_EQ(edge(SideRight).Count(), 0); // its only pane went with it
    ASSERT_FALSE(changes.isEmpty());
    // The second signal argument is the new state. Only the last emission is checked.
    EXPECT_EQ(changes.last().at(1).toInt(), FormHidden);
    // A floating form closed by the window system is hidden, not unloaded.
    dock->SetState("frmInfo", FormUndocked);
    QPointer<QWidget> form = wrapper("frmInfo").form();
    // Closing the frame through the window system must hide the form. The QPointer confirms that
    // the form widget was not deleted.
    wrapper("frmInfo").frame()->close();
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormHidden);
    EXPECT_FALSE(form.isNull());
}

TEST_F(DragTest, FloatingFrameResizedByItsFrameStoresThePlacement) {
    dock->AddForm(makeForm("frmInfo"));
    dock->Show("frmInfo", NoEAlign);
    FormFrame* frame = wrapper("frmInfo").frame();
    const QRect before = frame->geometry();
    // The grab point is 2 pixels inside the bottom-right corner, so it is on the frame's resize
    // border.
    const QPoint corner = frame->mapToGlobal(QPoint(frame->width() - 2, frame->height() - 2));
    drag(frame, corner, {corner + QPoint(40, 25)});
    settle();
    EXPECT_EQ(frame->geometry(), before.adjusted(0, 0, 40, 25));
    EXPECT_EQ(wrapper("frmInfo").rec.WidthWhenUnDocked, before.width() + 40);
    EXPECT_EQ(wrapper("frmInfo").rec.HeightWhenUnDocked, before.height() + 25);
    // A point 1 pixel inside the left border moves only the left side. The expected rectangle
    // shows that the 50-pixel vertical part of this drag changes nothing.
    const QPoint left = frame->mapToGlobal(QPoint(1, frame->height() / 2));
    drag(frame, left, {left + QPoint(-30, 50)});
    settle();
    EXPECT_EQ(frame->geometry(), before.adjusted(-30, 0, 40, 25));
}

TEST_F(DragTest, SplitterDragWithinItsLimits) {
    dock->AddForm(makeForm("frmA"));
    dock->AddForm(makeForm("frmB"));
    dock->Show("frmA", EAlignLeft);
    // frmB is placed below frmA on the left edge, splitting frmA's pane at 500 per mille.
    dock->Show("frmB", EAlignLeft, "frmA", HAlignBottom, 500);
    settle();
    SplitterBar* bar = edge(SideLeft).splitter(2);
    ASSERT_NE(bar, nullptr);
    // This is held as a reference, so the values read after each drag are the values as they stand
    // then.
    const PaneSlot& node = edge(SideLeft).tree().slot(2);
    const QPoint start = centreOf(bar);
    drag(bar, start, {start + QPoint(0, 40)});
    settle();
    // The per mille value follows the splitter position. For example, position 245 on a height of
    // 500 gives 490.
    EXPECT_EQ(node.SplitPromille, roundHalfEven((node.SplitterPos) * 1000.0 / node.Height));
    EXPECT_EQ(node.SplitterPos, splitPosition(500, node.Height, 12) + 40);
    // The lower pane starts 3 pixels below the splitter position.
    EXPECT_EQ(wrapper("frmB").pane()->y(), node.SplitterPos + 3);
    // Past the far limit the split stops two pixels past the minimum's reach.
    drag(bar, centreOf(bar), {centreOf(bar) + QPoint(0, 2000)});
    settle();
    // A 2000-pixel drag is clamped to the height minus the 12-pixel minimum, plus 2.
    EXPECT_EQ(node.SplitterPos, node.Height - 12 + 2);
    // Once the drag is released the bar no longer reports that it is dragging.
    EXPECT_FALSE(bar->dragging());
}

TEST_F(DragTest, EdgeSizerDragResizesTheEdge) {
    dock->AddForm(makeForm("frmA"));
    dock->Show("frmA", EAlignLeft);
    settle();
    SplitterBar* sizer = edge(SideLeft).sizer();
    const int before = edge(SideLeft).DWidth();
    // The sizer grows the edge by the horizontal distance the mouse moved.
    drag(sizer, centreOf(sizer), {centreOf(sizer) + QPoint(50, 0)});
    settle();
    EXPECT_EQ(edge(SideLeft).DWidth(), before + 50);
    EXPECT_EQ(edge(SideLeft).window()->width(), before + 50);
    // No narrower than the edge's minimum (180 twips: 12 pixels).
    drag(sizer, centreOf(sizer), {centreOf(sizer) - QPoint(1000, 0)});
    settle();
    // The clamp shows up in the stored width, not only on screen.
    EXPECT_EQ(edge(SideLeft).DWidth(), 12);
}

TEST_F(DragTest, GrabStripClicksCountAsCaptionClicks) {
    dock->AddForm(makeForm("frmA"));
    dock->SetGrabberBar("frmA", true);
    dock->Show("frmA", EAlignRight);
    settle();
    GrabberBar* strip = edge(SideRight).grabber(1);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(strip->Vertical()); // along the top of a side edge's pane
    // A strip along the top of the pane is 10 pixels high.
    EXPECT_EQ(strip->height(), 10);
    // The form's own caption is above the pane, out of sight.
    EXPECT_LT(wrapper("frmA").frame()->caption()->mapTo(wrapper("frmA").pane(), QPoint(0, 0)).y() +
                  wrapper("frmA").frame()->caption()->height(),
              11);
    const QRect a = areaOnScreen();
    // The strip is pressed 20 pixels in and dragged into the left band, the same as a caption
    // drag.
    drag(strip, strip->mapToGlobal(QPoint(20, 5)), {a.center(), {a.left() + 10, a.center().y()}});
    settle();
    EXPECT_EQ(wrapper("frmA").rec.AlignWhenDocked, SideLeft);
    // The close box: pressed on it, released anywhere, the form is hidden.
    strip = edge(SideLeft).grabber(1);
    ASSERT_NE(strip, nullptr);
    // The press is 5 pixels from the strip's right end, on its close box.
    const QPoint box = strip->mapToGlobal(QPoint(strip->width() - 5, 5));
    press(strip, box);
    EXPECT_TRUE(strip->armed());
    // The release is far from the press point, yet the armed close box still hides the form.
    release(strip, box + QPoint(-80, 40));
    settle();
    EXPECT_EQ(dock->State("frmA"), FormHidden);
}

// The host's window menu follows the pane by this signal alone: every change of a form's
// state or edge is told once, the user's drags from one edge to another included.
TEST_F(DragTest, StateChangedTellsEveryChangeOfStateOrEdgeOnce) {
    dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
    dock->SetState("frmInfo", FormDocked);
    // The spy starts after the initial docking, so only the changes below are recorded.
    QSignalSpy changes(dock.get(), &Dockable::StateChanged);
    // The lambda formats each recorded emission as name=state, then empties the spy so each check
    // sees only the step just before it.
    auto told = [&changes] {
        QStringList out;
        for (const auto& args : changes) {
            out.append(args.at(0).toString() + "=" + args.at(1).toString());
        }
        changes.clear();
        return out.join(' ').toStdString();
    };
    const QRect a = areaOnScreen();
    dragTo("frmInfo", {a.center(), {a.left() + 10, a.center().y()}}); // right edge to left
    // Moving from the right edge to the left one produces a single entry.
    EXPECT_EQ(told(), "frmInfo=1");
    dragTo("frmInfo", {centreOf(wrapper("frmInfo").pane())}); // its own pane: nothing moved
    EXPECT_EQ(told(), "");
    dock->Show("frmInfo", EAlignTop);
    EXPECT_EQ(told(), "frmInfo=1");
    dock->Show("frmInfo", EAlignTop); // hidden and docked again where it was
    EXPECT_EQ(told(), "");
    doubleClick(captionOf("frmInfo"), grip("frmInfo"));
    settle();
    EXPECT_EQ(told(), "frmInfo=2");
    dock->Hide("frmInfo");
    // Hiding and then removing the form produce a single entry between them.
    dock->RemoveForm("frmInfo");
    EXPECT_EQ(told(), "frmInfo=0");
}

TEST_F(DragTest, AFloatingFrameKeepsASizeThatShowsItsCaption) {
    dock->AddForm(makeForm("frmInfo", "Information"));
    dock->Show("frmInfo", NoEAlign);
    FormFrame* frame = wrapper("frmInfo").frame();
    const QRect before = frame->geometry();
    // The left edge dragged past the right one, the top past the bottom.
    const QPoint left = frame->mapToGlobal(QPoint(1, frame->height() / 2));
    // The left border is dragged 300 pixels past the frame's right side.
    drag(frame, left, {left + QPoint(before.width() + 300, 0)});
    settle();
    const QPoint top = frame->mapToGlobal(QPoint(frame->width() / 2, 1));
    drag(frame, top, {top + QPoint(0, before.height() + 300)});
    settle();
    // The check passes when the frame is wider than the bold title plus the close button, the
    // caption has its full height, and the frame is at least 8 pixels taller than the caption.
    auto shown = [frame] {
        QFont bold = frame->caption()->font();
        bold.setBold(true);
        return frame->width() > QFontMetrics(bold).horizontalAdvance("Information") +
                                    frame->caption()->closeButton()->width() &&
               frame->caption()->height() == frame->captionHeight() &&
               frame->height() >= frame->captionHeight() + 8;
    };
    EXPECT_TRUE(shown()) << frame->width() << "x" << frame->height();
    EXPECT_EQ(frame->geometry().right(), before.right()); // the other sides stay
    EXPECT_EQ(frame->geometry().bottom(), before.bottom());
    dock->Hide("frmInfo");
    // Showing the form again at its previous floating place must keep a size that still shows the
    // caption.
    dock->Show("frmInfo", EAlignPrevious);
    settle();
    EXPECT_TRUE(shown()) << frame->width() << "x" << frame->height();
    // Docked, the pane decides: a narrow edge takes the form at its own width.
    dock->Show("frmInfo", EAlignLeft);
    dock->SetLeftEdgeWidth(600); // 40 pixels
    settle();
    // On a narrow edge the form is smaller than the edge itself, not held at the floating minimum.
    EXPECT_LT(wrapper("frmInfo").form()->width(), 40);
}

TEST_F(DragTest, TheFirstFloatOpensOverTheHostNotAtTheScreensCorner) {
    dock->AddForm(makeForm("frmInfo"));
    dock->Show("frmInfo", NoEAlign);
    const QRect area = areaOnScreen();
    const QPoint at = wrapper("frmInfo").frame()->pos();
    // The first floating frame of a form opens inside the docking area.
    EXPECT_TRUE(area.contains(at)) << at.x() << "," << at.y();
    // A form the host placed itself floats where it was put.
    QWidget* placed = makeForm("frmPlaced");
    // A form the host has already moved keeps that position when it floats.
    placed->move(300, 250);
    dock->AddForm(placed);
    dock->Show("frmPlaced", NoEAlign);
    EXPECT_EQ(wrapper("frmPlaced").frame()->pos(), QPoint(300, 250));
}

// The host may hide, remove or delete the form being dragged: the drag ends there, its
// outline goes, and the release that follows changes nothing.
TEST_F(DragTest, WhatTheHostDoesDuringADragEndsIt) {
    enum class Doing { Hide, SetHidden, Remove, Delete };
    for (Doing doing : {Doing::Hide, Doing::SetHidden, Doing::Remove, Doing::Delete}) {
        SCOPED_TRACE(static_cast<int>(doing));
        dock->AddForm(makeForm("frmInfo"), FormHidden, EAlignRight);
        dock->SetState("frmInfo", FormDocked);
        const QPoint drop = areaOnScreen().center();
        // A QPointer is used because the Remove and Delete cases may destroy the caption during
        // the drag.
        QPointer<QWidget> caption = captionOf("frmInfo");
        press(caption, grip("frmInfo"));
        moveTo(caption, drop + QPoint(-5, 0));
        moveTo(caption, drop);
        ASSERT_TRUE(d().outlineWindow().isVisible());
        switch (doing) {
        case Doing::Hide:
            dock->Hide("frmInfo");
            break;
        case Doing::SetHidden:
            dock->SetState("frmInfo", FormHidden);
            break;
        case Doing::Remove:
            dock->RemoveForm("frmInfo");
            break;
        case Doing::Delete:
            // The form is deleted behind the library's back rather than removed through its API.
            delete wrapper("frmInfo").form();
            break;
        }
        // The outline is gone as soon as the host acts, before the mouse is released.
        EXPECT_FALSE(d().outlineWindow().isVisible());
        moveTo(caption, drop + QPoint(5, 0));
        release(caption, drop);
        settle();
        EXPECT_FALSE(d().outlineWindow().isVisible());
        // In all four cases the form is reported as hidden, including after it was removed or
        // deleted.
        EXPECT_EQ(dock->State("frmInfo"), FormHidden);
        // Any form still registered is removed, so the next iteration's AddForm starts from the
        // same setup.
        if (d().form("frmInfo")) {
            EXPECT_FALSE(wrapper("frmInfo").frame()->isVisible());
            dock->RemoveForm("frmInfo");
            settle();
        }
    }
}

// A drop carried out once the release is over finds the form hidden meanwhile: it stays so.
TEST_F(DragTest, AFormHiddenBetweenItsDropAndTheMoveStaysHidden) {
    const QPoint drop = holdInfoOverTheOpen();
    QWidget* caption = captionOf("frmInfo");
    release(caption, drop);
    // The form is hidden after the release but before settle lets the drop run, and the drop must
    // leave it hidden.
    dock->Hide("frmInfo");
    settle();
    EXPECT_EQ(dock->State("frmInfo"), FormHidden);
    EXPECT_FALSE(wrapper("frmInfo").frame()->isVisible());
}
