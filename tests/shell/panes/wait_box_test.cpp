/*
 * Tests the bounce marker's arithmetic on its own, then the wait box through the free functions
 * that show, step, retitle and hide it. Those functions reach the box only through the hooks that
 * `RegisterPanes` installs, so the fixture saves the hooks and registers the panes before each
 * test. Afterwards it hides any box, runs the deferred deletes and puts the saved hooks back. With
 * empty hooks, every call does nothing.
 */
#include "core/language.h"
#include "core/wait_box.h"
#include "shell/panes/bounce_marker.h"
#include "shell/panes/frm_wait.h"
#include "shell/wiring/wire_panes.h"
#include "tests/support/language_scope.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

TEST(BounceMarker, TurnsRoundAtBothEndsAndStaysInsideTheBar) {
    struct Case {
        const char* name;
        int bar;
        int block;
        int step;
        // Expected left edge after each `Advance`. For the wide bar the room is 100 − 20 = 80: 30,
        // 60, then 90 is held at 80 and the marker turns, 50, 20, then −10 is held at 0 and it
        // turns again, 30.
        std::vector<int> lefts; // after each tick
    };
    const Case cases[] = {
        {"wide bar", 100, 20, 30, {30, 60, 80, 50, 20, 0, 30}},
        {"lands exactly on the right end", 100, 20, 40, {40, 80, 40, 0, 40}},
        {"bar narrower than the block", 10, 20, 5, {0, 0, 0, 0}},
        {"bar as wide as the block", 20, 20, 1, {0, 0, 0}},
        {"negative step moves the same way", 100, 20, -30, {30, 60, 80}},
    };
    for (const Case& c : cases) {
        BounceMarker marker(c.block);
        std::vector<int> lefts;
        std::vector<bool> forward;
        // One tick per expected value, recording the left edge and the direction after each tick.
        for (size_t i = 0; i < c.lefts.size(); ++i) {
            marker.Advance(c.step, c.bar);
            lefts.push_back(marker.Left());
            forward.push_back(marker.Forward());
        }
        EXPECT_EQ(lefts, c.lefts) << c.name;
        // When the bar is no wider than the block there is no room, so the left edge stays 0.
        if (c.bar <= c.block) {
            // A narrow bar reverses the direction on every tick.
            for (size_t i = 1; i < forward.size(); ++i)
                EXPECT_NE(forward[i], forward[i - 1]) << c.name << " tick " << i;
        }
    }
}

namespace {
class WaitBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are global, so they are copied here for `TearDown` to restore.
        saved_ = WaitBoxHook();
        RegisterPanes(); // as at start-up
    }
    void TearDown() override {
        HideWaitBox();
        // Runs the deletion that hiding queued, so no box outlives the test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WaitBoxHook() = saved_;
    }

private:
    WaitBoxHooks saved_;
};
} // namespace

TEST_F(WaitBoxTest, TheCloseBoxLeavesItOnScreenUntilTheProgramTakesItAway) {
    LanguageScope language(1);
    ShowWaitBox();
    QPointer<frmWait> box = WaitBoxWindow();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), ResString(37));
    EXPECT_EQ(box->lblProgress()->text(), ResString(38));

    // `close()` returning false means the close was refused, not merely that the box was hidden.
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->isVisible());
    // A close event like the window system's close box sends must come back ignored.
    QCloseEvent closeByUser;
    QApplication::sendEvent(box, &closeByUser);
    EXPECT_FALSE(closeByUser.isAccepted());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(WaitBoxWindow(), box.data());

    StepWaitBox(150); // the transfer goes on
    // The bar is wide enough that a single step of 150 moves the marker without reaching the end.
    EXPECT_EQ(box->pctProgress()->Marker().Left(), 150);

    // Hiding clears `WaitBoxWindow` at once, but the window itself goes only when the deferred
    // deletes run.
    HideWaitBox();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(WaitBoxWindow(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

TEST_F(WaitBoxTest, CallersSetTheirOwnTextAndTheScopeTakesTheBoxAwayOnEveryWayOut) {
    LanguageScope language(0);
    QPointer<frmWait> box;
    try {
        // The scope shows the box with the given text and takes it away in its destructor,
        // including when the block is left by the throw below.
        WaitBoxScope scope(QStringLiteral("Decodifica..."));
        box = WaitBoxWindow();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->lblProgress()->text(), QStringLiteral("Decodifica..."));
        // An empty text falls back to the standard resource text 38.
        SetWaitBoxText(QString());
        EXPECT_EQ(box->lblProgress()->text(), ResString(38));
        throw std::runtime_error("transfer failed");
    } catch (const std::runtime_error&) {
    }
    // The box still exists because its deletion is deferred and no events have run since the scope
    // ended.
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(WaitBoxWindow(), nullptr);
}

TEST_F(WaitBoxTest, TheMarkerBouncesInsideTheBarItIsShownIn) {
    ShowWaitBox();
    frmWait* box = WaitBoxWindow();
    ASSERT_TRUE(box);
    const WaitBar* bar = box->pctProgress();
    // Room for the marker's left edge, in the bar's inner units, as in `BounceMarker`.
    const int room = bar->InnerWidthTwips() - bar->Marker().BlockWidth();
    ASSERT_GT(room, 0);
    bool turned = false;
    // Enough steps of 20 to cross the room twice plus five. For example, a room of 2000 gives 205
    // ticks, so the marker must turn at least once.
    for (int i = 0; i < 2 * room / 20 + 5; ++i) {
        StepWaitBox(20);
        EXPECT_GE(bar->Marker().Left(), 0);
        EXPECT_LE(bar->Marker().Left(), room);
        turned = turned || !bar->Marker().Forward();
    }
    EXPECT_TRUE(turned);
}

TEST(WaitBoxHooks, DoNothingUntilTheShellRegistersTheBox) {
    const WaitBoxHooks saved = WaitBoxHook();
    // Empty hooks, as before the shell registers the box.
    WaitBoxHook() = {};
    ShowWaitBox(QStringLiteral("x"));
    StepWaitBox(10);
    SetWaitBoxText(QStringLiteral("y"));
    HideWaitBox();
    EXPECT_EQ(WaitBoxWindow(), nullptr);
    WaitBoxHook() = saved;
}

TEST_F(WaitBoxTest, ItIsOnScreenWhenShowReturns) {
    // Its callers work on without returning to the event loop: a box that was not yet
    // shown by the window system would stay blank for the whole transfer.
    ShowWaitBox();
    frmWait* box = WaitBoxWindow();
    ASSERT_TRUE(box);
    // A window handle is needed before exposure can be asked.
    ASSERT_TRUE(box->windowHandle());
    EXPECT_TRUE(box->windowHandle()->isExposed());
}
