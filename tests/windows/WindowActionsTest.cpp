/*
 * Drives the snap, maximize and minimize actions against a simulated world of windows, then checks
 * the window frames, the snap store and the log. The store, the animator and the record of the
 * last minimised window live in one fixture, so successive actions in a test build on each other.
 * After an action, virtual time is moved on so that the final frame can be read back. Table-driven
 * tests make a new fixture for every row, so no history leaks from one row to the next.
 */
#include "WindowWorldFixture.h"

#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"

#include <gtest/gtest.h>

namespace {

using T = WindowSnapTarget;

// Members are initialised in declaration order, and the actions are constructed from the store,
// the animator and the minimize state, so actions has to stay declared last.
struct ActionsFixture : WindowWorldFixture {
    WindowSnapStateStore store;
    WindowSnapAnimator animator{sim->scheduler};
    WindowMinimizeStateStore minimized;
    WindowActions actions{platform(), store, animator, minimized};

    // Window 1 starts at (100, 100) 400x300. Expectations about a restored window compare against
    // this frame, so changing it here means changing them too.
    ActionsFixture() { add(1, editor, QRectF(100, 100, 400, 300)); }
    void snap(T target)
    {
        actions.snapFocusedWindow(target, log);
        // The window may be moved in steps by the animator, so 300 ms of virtual time has to pass
        // before a test reads the frame. The maximize and minimize helpers wait for the same
        // reason.
        advance(300);
    }
    void maximize()
    {
        actions.toggleMaximizeWindow(log);
        advance(300);
    }
    void minimize()
    {
        actions.toggleMinimizeWindow(log);
        advance(300);
    }
};

struct TargetCase {
    // Ends up in the generated gtest name, so it must be unique within the table and hold only
    // letters and digits.
    const char* name;
    // Decides which screen is used. Window 1 itself lies on the primary screen, yet it is sent to
    // the secondary one when the pointer is there.
    QPointF pointer;
    T target;
    // In coordinates shared by both screens, so frames on the secondary screen start at x = 1000
    // or beyond.
    QRectF expected;
};

class SnapTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SnapTargets, FillsTheVisibleAreaOfTheScreenUnderThePointer)
{
    ActionsFixture f;
    f.sim->screens.pointer = GetParam().pointer;
    f.snap(GetParam().target);
    EXPECT_EQ(f.frameOf(1), GetParam().expected);
}

// The primary screen's usable area is (0, 25) 1000x775, so a half is 500 wide or 387.5 high, and
// the bottom half starts at 25 + 387.5 = 412.5. The secondary screen covers x from 1000 to 1800
// and y from 0 to 600. Its left and top edges belong to it, but y = 600 is already outside, and a
// pointer on no screen falls back to the primary.
INSTANTIATE_TEST_SUITE_P(
    TwoScreens, SnapTargets,
    ::testing::Values(
        TargetCase{"LeftOfPrimaryBelowItsPanel", {300, 300}, T::leftHalf, {0, 25, 500, 775}},
        TargetCase{"RightOfPrimary", {300, 300}, T::rightHalf, {500, 25, 500, 775}},
        TargetCase{"TopOfPrimary", {300, 300}, T::topHalf, {0, 25, 1000, 387.5}},
        TargetCase{"BottomOfPrimary", {300, 300}, T::bottomHalf, {0, 412.5, 1000, 387.5}},
        TargetCase{"WholeOfPrimary", {300, 300}, T::fullScreen, {0, 25, 1000, 775}},
        TargetCase{"RightOfSecondary", {1500, 100}, T::rightHalf, {1400, 0, 400, 600}},
        TargetCase{"LeftEdgeOfSecondaryBelongsToIt", {1000, 100}, T::leftHalf, {1000, 0, 400, 600}},
        TargetCase{"TopRowOfSecondaryBelongsToIt", {1500, 0}, T::rightHalf, {1400, 0, 400, 600}},
        TargetCase{"BelowTheSecondaryIsOnNoScreen", {1500, 600}, T::leftHalf, {0, 25, 500, 775}},
        TargetCase{"PointerOnNoScreenUsesPrimary", {1500, 700}, T::leftHalf, {0, 25, 500, 775}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowSnapping, SameSnapAgainRestoresAndAThirdSnapsAgain)
{
    ActionsFixture f;
    f.snap(T::leftHalf);
    f.snap(T::leftHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 400, 300));
    // Restoring drops the entry, which is why the third snap acts as a first one and not as
    // another restore.
    EXPECT_FALSE(f.store.entryIndex({1}));
    f.snap(T::leftHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(0, 25, 500, 775));
    EXPECT_TRUE(f.store.entryIndex({1}));
}

TEST(WindowSnapping, ChainOfSnapsRestoresTheFrameBeforeTheFirst)
{
    ActionsFixture f;
    f.snap(T::leftHalf);
    // A different target while the window is still snapped keeps the original frame from the first
    // snap. The later restore therefore goes to (100, 100) and not to the left half.
    f.snap(T::rightHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(500, 25, 500, 775));
    f.snap(T::rightHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 400, 300));
}

TEST(WindowSnapping, AMovedWindowCountsAsUnmovedWithinFourPoints)
{
    struct Case {
        QRectF nudge;  // added to x, y, width, height
        bool restores;
    };
    // The limit holds per component and includes 4 itself: shifting all four values by 4, from (0,
    // 25, 500, 775) to (4, 29, 504, 779), still restores, while 4.1 on x alone does not.
    for (const Case& c : {Case{{4, 4, 4, 4}, true}, Case{{-4, 0, 0, -4}, true}, Case{{4.1, 0, 0, 0}, false},
                          Case{{0, 0, 0, 10}, false}}) {
        ActionsFixture f;
        f.snap(T::leftHalf);
        // A reference into the simulated world: writing through it moves the window without the
        // actions taking part, as a user would.
        QRectF& frame = f.world().window(1)->frame;
        frame = QRectF(frame.x() + c.nudge.x(), frame.y() + c.nudge.y(), frame.width() + c.nudge.width(),
                       frame.height() + c.nudge.height());
        // A copy is needed, because the next snap changes the frame that the reference points to.
        const QRectF moved = frame;
        f.snap(T::leftHalf);
        if (c.restores) {
            EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 400, 300)) << c.nudge.x();
        } else {
            EXPECT_EQ(f.frameOf(1), QRectF(0, 25, 500, 775)) << c.nudge.x();
            ASSERT_TRUE(f.store.entry({1}));
            EXPECT_EQ(f.store.entry({1})->originalFrame, moved) << "the moved frame starts a new chain";
        }
    }
}

TEST(WindowSnapping, AnApplicationThatWidensTheWindowStillRestores)
{
    ActionsFixture f;
    // Half the screen is 500 wide, less than this minimum of 600, so the window ends up wider than
    // asked.
    f.world().window(1)->minimumSize = QSizeF(600, 100);
    f.snap(T::leftHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(0, 25, 600, 775));
    // The store holds the frame the window really took. Had it held the requested 500, the window
    // would look moved by 100 points and the next snap would not restore it.
    EXPECT_EQ(f.store.entry({1})->lastSnappedFrame, QRectF(0, 25, 600, 775));
    f.snap(T::leftHalf);
    // Position and height return to the original, but the width stays at 600 because the minimum
    // also applies to the restoring write of 400.
    EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 600, 300));
}

TEST(WindowSnapping, TheThirtyThirdWindowEvictsTheOldest)
{
    ActionsFixture f;
    // Windows 2 to 33 are 32 windows, so together with window 1 there are 33 snaps, one more than
    // the store keeps.
    for (quint32 n = 2; n <= 33; ++n)
        f.add(n, WindowWorldFixture::viewer, QRectF(10, 10, 200, 200));
    f.snap(T::leftHalf);  // window 1, the editor's
    f.world().frontmost = WindowWorldFixture::viewer;
    for (quint32 n = 2; n <= 33; ++n) {
        // The snap acts on the focused window, so each one has to be brought to the front of the
        // viewer's windows first.
        f.world().raise({n});
        f.snap(T::leftHalf);
    }
    EXPECT_EQ(f.store.entries().size(), WindowSnapStateStore::maxEntries);
    EXPECT_FALSE(f.store.entryIndex({1}));
    EXPECT_EQ(f.store.entries().first().window, WindowElement{2});
    f.world().frontmost = WindowWorldFixture::editor;
    f.world().raise({1});
    // Window 1 still fills the left half. With its entry this snap would restore it; without one
    // it is snapped again and stays where it is.
    f.snap(T::leftHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(0, 25, 500, 775)) << "no longer restorable";
}

TEST(WindowSnapping, WindowWithUnreadableFrameIsPlacedAtOnceWithoutEntry)
{
    ActionsFixture f;
    f.world().window(1)->frameUnreadable = true;
    // Calls the action directly instead of through the helper, so no virtual time passes and the
    // placement must be immediate.
    f.actions.snapFocusedWindow(T::leftHalf, f.log);
    EXPECT_EQ(f.frameOf(1), QRectF(0, 25, 500, 775));
    EXPECT_TRUE(f.store.entries().isEmpty());
}

TEST(WindowSnapping, RefusedWritesLeaveTheWindowAndStoreWhatItHas)
{
    ActionsFixture f;
    f.world().window(1)->refusesWrites = true;
    f.snap(T::leftHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 400, 300));
    // An entry is made even though nothing moved, and it records the frame read back, which here
    // equals the starting one.
    EXPECT_EQ(f.store.entry({1})->lastSnappedFrame, QRectF(100, 100, 400, 300));
    EXPECT_EQ(f.logLines(),
              QStringList{"Snap Window: Editor is at (100, 100) 400x300 instead of (0, 25) 500x775"})
        << "the log says where the window is, not where it was asked to go";
}

TEST(WindowSnapping, AMaximizedWindowIsUnmaximizedFirst)
{
    ActionsFixture f;
    SimWindowWorld::Window& w = *f.world().window(1);
    // Sets the maximized state by hand, bypassing the actions, so the store knows nothing of this
    // window before the snap.
    w.unmaximizedFrame = w.frame;
    w.frame = QRectF(0, 25, 1000, 775);
    w.maximized = true;
    f.snap(T::rightHalf);
    EXPECT_EQ(f.frameOf(1), QRectF(500, 25, 500, 775));
    EXPECT_FALSE(f.world().window(1)->maximized);
    // The unmaximize call must come before the frame is written; the first recorded call proves
    // the order.
    EXPECT_EQ(f.world().calls.first(), QStringLiteral("unmaximize 1"));
    EXPECT_EQ(f.logLines(), QStringList{"Snap Window: Editor to (500, 25) 500x775"});
}

TEST(WindowSnapping, FailuresAreLoggedAndChangeNothing)
{
    struct Case {
        const char* name;
        std::function<void(ActionsFixture&)> arrange;
        QString line;
    };
    // The err value tells two failures apart: when the only window is minimised nothing has the
    // focus and err is 0, while an unreadable window list gives err 3.
    const QList<Case> cases = {
        {"NoScreen", [](ActionsFixture& f) { f.sim->screens.list.clear(); },
         "Snap Window: no screen available"},
        {"NoFrontmost", [](ActionsFixture& f) { f.world().frontmost.reset(); },
         "Snap Window: no frontmost application"},
        {"NoFocusedWindow", [](ActionsFixture& f) { f.world().window(1)->minimized = true; },
         "Snap Window: failed to get focused window (err=0)"},
        {"WindowsUnreadable", [](ActionsFixture& f) { f.world().apps[0].windowsReadable = false; },
         "Snap Window: failed to get focused window (err=3)"},
        {"NoX11", [](ActionsFixture& f) { f.world().available = false; },
         "Snap Window: window management needs an X11 session; nothing done"},
    };
    for (const Case& c : cases) {
        ActionsFixture f;
        c.arrange(f);
        f.snap(T::leftHalf);
        EXPECT_EQ(f.logLines(), QStringList{c.line}) << c.name;
        EXPECT_EQ(f.frameOf(1), QRectF(100, 100, 400, 300)) << c.name;
    }
}

TEST(WindowSnapping, LogsWhereTheWindowWent)
{
    ActionsFixture f;
    f.snap(T::leftHalf);
    f.snap(T::leftHalf);
    EXPECT_EQ(f.logLines(), (QStringList{"Snap Window: Editor to (0, 25) 500x775",
                                         "Snap Window: Editor restored to (100, 100) 400x300"}));
}

// The maximize and minimize toggles share the window minimised last.
TEST(MaximizeMinimizeToggles, Interplay)
{
    struct Case {
        const char* name;
        std::function<void(ActionsFixture&)> run;
        bool minimized1;
        bool minimized2;
        QRectF frame1;
        QString lastLine;
    };
    const QRectF before(100, 100, 400, 300);
    const QRectF full(0, 25, 1000, 775);
    const QList<Case> cases = {
        {"MinimizeTwiceBringsTheSameWindowBack",
         [](ActionsFixture& f) {
             f.minimize();
             // Without the remembered window, the second minimize would act on window 2, which now
             // has the focus.
             f.world().raise({2});  // another window has the focus meanwhile
             f.minimize();
         },
         false, false, before, "Minimize Window: restored last minimized window"},
        {"MaximizeAfterMinimizeRestoresInstead",
         [](ActionsFixture& f) {
             f.minimize();
             f.maximize();
         },
         false, false, before, "Maximize Window: restored last minimized window instead of maximizing"},
        {"RestoredByHandIsForgotten",
         [](ActionsFixture& f) {
             f.minimize();
             // Clears the flag behind the actions' back. The next minimize finds that the
             // remembered window is no longer minimised and minimises the focused window afresh.
             f.world().window(1)->minimized = false;
             f.minimize();
         },
         true, false, before, "Minimize Window: focused window minimized"},
        {"MinimizeUndoesMaximize",
         [](ActionsFixture& f) {
             f.maximize();
             f.minimize();
         },
         false, false, before,
         "Minimize Window: focused window was maximized; restored to pre-maximize frame"},
        {"MinimizeAfterUndoneMaximizeMinimizes",
         [](ActionsFixture& f) {
             f.maximize();
             f.minimize();
             // The previous minimize only took the window back to its old frame, so this one finds
             // an ordinary window and minimises it.
             f.minimize();
         },
         true, false, before, "Minimize Window: focused window minimized"},
        {"MaximizedThenMovedIsMinimized",
         [](ActionsFixture& f) {
             f.maximize();
             // After a 20 point shift the window no longer counts as maximized, so it is minimised
             // where it stands, at y = 45.
             f.world().window(1)->frame.translate(0, 20);
             f.minimize();
         },
         true, false, full.translated(0, 20), "Minimize Window: focused window minimized"},
        {"MaximizeTwiceRestores",
         [](ActionsFixture& f) {
             f.maximize();
             // The second maximize ends as a restore logged under the snap's name, as when the
             // same snap is repeated.
             f.maximize();
         },
         false, false, before, "Snap Window: Editor restored to (100, 100) 400x300"},
    };
    for (const Case& c : cases) {
        ActionsFixture f;
        // Added windows go behind those already there, so window 1 keeps the focus.
        f.add(2, WindowWorldFixture::editor, QRectF(600, 100, 300, 300));
        c.run(f);
        EXPECT_EQ(f.world().window(1)->minimized, c.minimized1) << c.name;
        EXPECT_EQ(f.world().window(2)->minimized, c.minimized2) << c.name;
        EXPECT_EQ(f.frameOf(1), c.frame1) << c.name;
        // With an empty log the index is -1, for which value() gives an empty string, so the row
        // fails normally instead of reading out of range.
        EXPECT_EQ(f.logLines().value(f.logLines().size() - 1), c.lastLine) << c.name;
    }
}

TEST(MaximizeMinimizeToggles, NoFocusedWindowAndNothingToRestore)
{
    ActionsFixture f;
    f.world().frontmost.reset();
    f.minimize();
    EXPECT_EQ(f.logLines(), QStringList{"Minimize Window: no focused window"});
}

}  // namespace
