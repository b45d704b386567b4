/*
 * Checks which windows the stack and browse lists keep, and how rotating and browsing choose one,
 * show a panel and then bring the window forward. A request is put on the main queue, the panel
 * appears when that runs, and 220 ms later it is dismissed and the chosen window raised and its
 * application activated. Panels and simulated world both note their calls as text, which tests
 * collect between steps of virtual time. Work handed to the manager's two runner functions is done
 * inline, except where one test holds it back to deliver pictures late.
 */
#include "WindowWorldFixture.h"

#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the real panels and draws nothing. Only the x of a rectangle is noted, so tests
// that check a dismissal give their windows different x positions.
struct RecordingPanels : WindowStackPanels {
    QStringList calls;
    QList<WindowEntry> browseEntries;
    QList<Row> rows;
    quint64 showings = 0;
    QList<quint64> imageShowings;  // the showing each row picture was delivered for
    quint64 showStackSelector(const QList<Row>& r, int i, QPointF) override
    {
        rows = r;
        calls << QStringLiteral("selector %1").arg(i);
        // The first showing is number 1, and the manager passes the number back with each row
        // picture.
        return ++showings;
    }
    void updateRowImage(quint64 showing, int row, const QImage& image) override
    {
        imageShowings << showing;
        calls << QStringLiteral("row %1 %2")
                     .arg(row)
                     .arg(image.isNull() ? QStringLiteral("none") : QStringLiteral("image"));
    }
    void dismissStackSelector(const QRectF& r) override
    {
        calls << QStringLiteral("dismiss selector %1").arg(r.x());
    }
    void showBrowseOverlay(const QList<WindowEntry>& e, int i, QPointF) override
    {
        browseEntries = e;
        calls << QStringLiteral("overlay %1").arg(i);
    }
    void dismissBrowseOverlay(std::optional<QRectF> r) override
    {
        // No rectangle means the chosen window has no place on screen to point at, as with a
        // minimised one.
        calls << (r ? QStringLiteral("dismiss overlay %1").arg(r->x())
                    : QStringLiteral("dismiss overlay none"));
    }
};

struct StackFixture : WindowWorldFixture {
    static constexpr pid_t self = 4242;  // the simulated program's own process
    RecordingPanels panels;
    // Both runners call the work immediately, so the tests need no threads and results are there
    // as soon as the scheduler has been advanced.
    WindowStackManager manager{platform(), panels, [](std::function<void()> w) { w(); },
                               [](std::function<void()> w) { w(); }};

    // Appended after the fixture's own applications, so apps[1] remains the viewer, which the
    // browse cases rely on.
    StackFixture() { world().apps.append({self, QStringLiteral("Tervalin")}); }
    QStringList titles(const QList<WindowEntry>& list)
    {
        QStringList out;
        // A missing title shows as a dash, so it can be told from an empty one.
        for (const WindowEntry& e : list)
            out << e.title.value_or(QStringLiteral("-"));
        return out;
    }
    // What happened, panels and world together, since the last call.
    QStringList take()
    {
        // Panel calls come before world calls whatever their real order. To check the order
        // between the two, collect them at separate times, as the rotation tests do.
        QStringList out = panels.calls + world().calls;
        panels.calls.clear();
        world().calls.clear();
        return out;
    }
};

TEST(WindowListing, StackKeepsOnScreenLayerZeroWindowsOfAtLeast80PointsFrontToBack)
{
    StackFixture f;
    // The limit is inclusive: 80 points wide stays, while 79 is dropped even with a height of 400.
    f.add(1, f.editor, {0, 0, 80, 80}, "A");
    f.add(2, f.editor, {0, 0, 79, 400}, "narrow");
    // The program's own windows belong in the stack list, whereas the browse list leaves them out.
    f.add(3, f.self, {0, 0, 300, 300}, "own");
    f.add(4, f.viewer, {0, 0, 300, 300}, "panel").layer = 20;
    f.add(5, f.viewer, {0, 0, 300, 300}, "min").minimized = true;
    f.add(6, f.viewer, {0, 0, 300, 300}, "elsewhere").desktop = 1;
    f.add(7, f.viewer, {0, 0, 300, 300}, "B");
    EXPECT_EQ(f.titles(f.manager.stackWindows()), (QStringList{"A", "own", "B"}));
}

TEST(WindowListing, RecordsWithMissingFieldsAreSkippedOrDefaulted)
{
    struct Case {
        const char* name;
        std::function<void(WindowListRecord&)> change;
        std::optional<QRectF> bounds;  // none: skipped
    };
    const QList<Case> cases = {
        {"Complete", [](WindowListRecord&) {}, QRectF(10, 20, 30, 40)},
        {"NoLayer", [](WindowListRecord& r) { r.layer.reset(); }, std::nullopt},
        {"NoOwner", [](WindowListRecord& r) { r.ownerPid.reset(); }, std::nullopt},
        {"NoNumber", [](WindowListRecord& r) { r.number.reset(); }, std::nullopt},
        {"NoBounds", [](WindowListRecord& r) { r.bounds.reset(); }, std::nullopt},
        {"NoHeight", [](WindowListRecord& r) { r.bounds->height.reset(); }, std::nullopt},
        {"EmptyBounds", [](WindowListRecord& r) { r.bounds = WindowListBounds{}; }, std::nullopt},
        {"NoXYWidthReadAsZero",
         [](WindowListRecord& r) {
             // Only the height is set. The other three read as 0 and the record is kept, so the
             // height is the one part of the bounds that must be present.
             r.bounds = WindowListBounds{{}, {}, {}, 40};
         },
         QRectF(0, 0, 0, 40)},
    };
    for (const Case& c : cases) {
        WindowListRecord r{0,   7, 9, WindowListBounds{10, 20, 30, 40}, QStringLiteral("App"), std::nullopt,
                           true};
        c.change(r);
        const std::optional<ListedWindow> w = listedWindow(r);
        // Asserts instead of expecting, because the comparison below reads both optionals.
        ASSERT_EQ(w.has_value(), c.bounds.has_value()) << c.name;
        if (w) {
            EXPECT_EQ(w->entry.bounds, *c.bounds) << c.name;
        }
    }
}

// The browse list of the primary screen: which windows it keeps.
TEST(WindowListing, BrowseSkipRules)
{
    struct Case {
        const char* name;
        std::function<void(StackFixture&)> arrange;
        bool listed;
    };
    // Rows start from a window that is listed and change what the rule under test looks at. The
    // title and picture rules are tried on another desktop, where the window is kept even though
    // it is not on screen.
    const QList<Case> cases = {
        {"Plain", [](StackFixture&) {}, true},
        {"79PointsWide", [](StackFixture& f) { f.world().window(9)->frame.setWidth(79); }, false},
        {"OwnWindow", [](StackFixture& f) { f.world().window(9)->pid = StackFixture::self; }, false},
        {"NotARegularApplication", [](StackFixture& f) { f.world().apps[1].regular = false; }, false},
        {"ApplicationNotRunning", [](StackFixture& f) { f.world().apps.removeAt(1); }, false},
        {"CentreOnTheOtherScreen",
         [](StackFixture& f) {
             // The centre is at x = 700 + 800 / 2 = 1100, past the primary screen's edge at 1000,
             // so the window belongs to the other screen although 300 points of it lie on this
             // one.
             f.world().window(9)->frame = {700, 100, 800, 300};
         },
         false},
        {"OnlyAStandardWindowMatches",
         [](StackFixture& f) { f.world().window(9)->role = WindowRole::dialog; }, false},
        {"OtherDesktopUnmapped", [](StackFixture& f) { f.world().window(9)->desktop = 1; }, true},
        {"OtherDesktopBlankTitle",
         [](StackFixture& f) {
             f.world().window(9)->desktop = 1;
             // Spaces and line breaks alone count as no title.
             f.world().window(9)->title = QStringLiteral(" \n ");
         },
         false},
        {"OtherDesktopPictureTooSmall",
         [](StackFixture& f) {
             f.world().window(9)->desktop = 1;
             f.world().window(9)->pictureSize = QSize(40, 300);
         },
         false},
        {"OtherDesktopPictureTooSmallWithoutCapture",
         [](StackFixture& f) {
             f.world().window(9)->desktop = 1;
             f.world().window(9)->pictureSize = QSize(40, 300);
             // Without permission to capture there is no picture to measure, so the same small
             // size no longer excludes the window.
             f.sim->windowServer.captureAllowed = false;
         },
         true},
    };
    for (const Case& c : cases) {
        StackFixture f;
        f.add(9, f.viewer, {100, 100, 300, 300}, "doc");
        c.arrange(f);
        EXPECT_EQ(f.manager.browseWindows({50, 50}).size(), c.listed ? 1 : 0) << c.name;
    }
}

TEST(WindowListing, BrowseMatchesStandardFramesWithinFourPoints)
{
    for (const auto& [offset, listed] :
         {std::pair{4.0, true}, std::pair{-4.0, true}, std::pair{4.5, false}}) {
        // The bounds in the window list differ from the window's own frame in both y and height.
        // At 4.0 they read (100, 104) 300x296 and still match; at 4.5 they do not.
        StackFixture f;
        f.add(9, f.viewer, {100, 100, 300, 300}, "doc").listBounds =
            QRectF(100, 100 + offset, 300, 300 - offset);
        EXPECT_EQ(f.manager.browseWindows({50, 50}).size(), listed ? 1 : 0) << offset;
    }
}

TEST(WindowListing, BrowseScreenUnderThePointer)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300}, "primary");
    f.add(2, f.viewer, {1100, 100, 300, 300}, "secondary");
    EXPECT_EQ(f.titles(f.manager.browseWindows({50, 50})), QStringList{"primary"});
    EXPECT_EQ(f.titles(f.manager.browseWindows({1500, 50})), QStringList{"secondary"});
    // Browsing does not fall back to the primary screen when the pointer is on none, unlike
    // snapping.
    EXPECT_TRUE(f.manager.browseWindows({1500, 700}).isEmpty()) << "below the secondary screen";
}

TEST(WindowListing, BrowseEntriesDeduplicateAndGroup)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300}, "front");
    // The twins share title and application but lie 20 points apart, so both must survive the
    // removal of duplicates.
    f.add(2, f.viewer, {100, 100, 300, 300}, "twin").desktop = 1;
    f.add(3, f.viewer, {120, 100, 300, 300}, "twin").desktop = 1;
    auto& listedToo = f.add(4, f.editor, {100, 100, 300, 300}, "min same");
    listedToo.minimized = true;
    // The window is known from two sources, as a minimised window and through the window list. Its
    // title is the same in both, so it appears once.
    listedToo.pictureSize = QSize(300, 300);  // the window list still reports it
    auto& renamed = f.add(5, f.viewer, {100, 100, 300, 300}, "min title");
    renamed.minimized = true;
    // Here the two sources disagree on the name, so the window is not recognised as the same and
    // is listed twice: under its title as minimised, and under the list name among the other
    // desktops.
    renamed.listName = QStringLiteral("min list name");
    renamed.pictureSize = QSize(300, 300);
    f.add(6, f.viewer, {100, 100, 300, 300}, "back");

    // The order is minimised windows first, then those of the current desktop from front to back,
    // then those of other desktops.
    const QList<WindowEntry> list = f.manager.buildBrowseEntries({50, 50});
    EXPECT_EQ(f.titles(list),
              (QStringList{"min same", "min title", "front", "back", "twin", "twin", "min list name"}));
    EXPECT_EQ(list[0].group, BrowseGroup::minimized);
    // A minimised entry carries no window number; it is reached through axWindow instead, so code
    // that handles entries must not rely on windowID.
    EXPECT_EQ(list[0].windowID, 0u);
    EXPECT_EQ(list[0].axWindow, WindowElement{4});
    EXPECT_EQ(list[2].group, BrowseGroup::currentDesktop);
    EXPECT_EQ(list[4].group, BrowseGroup::otherDesktop);
    EXPECT_EQ(list[6].group, BrowseGroup::otherDesktop);
}

TEST(WindowListing, EachApplicationsWindowsAreReadOncePerBrowse)
{
    StackFixture f;
    for (quint32 n = 1; n <= 4; ++n)
        f.add(n, f.viewer, {100.0 + n, 100, 300, 300});
    // Reset after the windows are added, so that only reads made by browsing are counted.
    f.world().windowListReads = 0;
    EXPECT_EQ(f.manager.browseWindows({50, 50}).size(), 4);
    EXPECT_EQ(f.world().windowListReads, 1);
}

TEST(WindowStackRotation, RaisesTheChosenWindowAfterThePanelShowed)
{
    struct Case {
        const char* name;
        int windows;
        bool up;
        quint32 raised;
        int index;
    };
    // Index 0 is the front window. Up picks the next one behind it, index 1, and down picks the
    // last. With three windows that is index 2, but with two windows both directions meet at index
    // 1.
    for (const Case& c : {Case{"TwoUp", 2, true, 2, 1}, Case{"TwoDown", 2, false, 2, 1},
                          Case{"ThreeUp", 3, true, 2, 1}, Case{"ThreeDown", 3, false, 3, 2}}) {
        StackFixture f;
        // Window n sits at x = 100 * n, so the x in the dismissal shows which window was chosen.
        for (int n = 1; n <= c.windows; ++n)
            f.add(quint32(n), n == 1 ? f.editor : f.viewer, {100.0 * n, 100, 300, 300});
        c.up ? f.manager.rotateStackUp({50, 50}) : f.manager.rotateStackDown({50, 50});
        EXPECT_TRUE(f.take().isEmpty()) << "nothing happens before the main queue runs";
        // Advancing by nothing still runs what is already due on the main queue, which shows the
        // panel and fills its rows.
        f.advance(0);
        QStringList expected{QStringLiteral("selector %1").arg(c.index)};
        for (int n = 0; n < c.windows; ++n)
            expected << QStringLiteral("row %1 image").arg(n);
        EXPECT_EQ(f.take(), expected) << c.name;
        // 219 ms and then 1 more pin the delay to 220 ms: nothing may happen earlier.
        f.advance(219);
        EXPECT_TRUE(f.take().isEmpty()) << c.name;
        f.advance(1);
        const pid_t pid = c.raised == 1 ? f.editor : f.viewer;
        EXPECT_EQ(f.take(), (QStringList{QStringLiteral("dismiss selector %1").arg(100.0 * c.raised),
                                         QStringLiteral("raise %1").arg(c.raised),
                                         QStringLiteral("activate %1").arg(pid)}))
            << c.name;
    }
}

TEST(WindowStackRotation, RowPicturesCarryTheShowingTheyWereMadeFor)
{
    StackFixture f;
    std::vector<std::function<void()>> queued;
    // The first runner only stores its work here, so the test decides when the row pictures are
    // made.
    WindowStackManager manager{f.platform(), f.panels,
                               [&](std::function<void()> w) { queued.push_back(std::move(w)); },
                               [](std::function<void()> w) { w(); }};
    f.add(1, f.editor, {100, 100, 300, 300});
    f.add(2, f.viewer, {200, 100, 300, 300});
    manager.rotateStackUp({50, 50});
    f.advance(0);
    manager.rotateStackUp({50, 50});
    f.advance(0);
    ASSERT_EQ(queued.size(), 2u);
    queued[0]();  // the first showing's pictures arrive after the second showing
    queued[1]();
    // Two rows per showing. The late pictures still carry number 1, by which a panel can tell them
    // from those of the showing now on screen.
    EXPECT_EQ(f.panels.imageShowings, (QList<quint64>{1, 1, 2, 2}));
}

TEST(WindowStackRotation, RowsNameTheApplicationsAndOneWindowDoesNothing)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300});
    // A lone window leaves nothing to rotate to, so neither a panel nor a raise may follow.
    f.manager.rotateStackUp({50, 50});
    f.advance(300);
    EXPECT_TRUE(f.take().isEmpty());

    f.add(2, 999, {200, 100, 300, 300});  // an application that is not running
    f.manager.rotateStackUp({50, 50});
    f.advance(0);
    ASSERT_EQ(f.panels.rows.size(), 2);
    // An application that is not running has no icon, yet its window still gets a row.
    EXPECT_EQ(f.panels.rows[1].icon.isNull(), true);
}

TEST(WindowStackRotation, AnApplicationThatQuitIsNotRaisedButThePanelCloses)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300});
    f.add(2, f.viewer, {200, 100, 300, 300});
    f.manager.rotateStackUp({50, 50});
    f.advance(0);
    // Throws away the selector and row calls, so that the final check sees only what follows the
    // quit.
    f.take();
    f.world().quit(f.viewer);
    f.advance(220);
    // The panel closes towards the window's listed position, x = 200, and no raise or activate
    // follows.
    EXPECT_EQ(f.take(), QStringList{"dismiss selector 200"});
}

TEST(WindowStackRotation, ARefusedRaiseIsLoggedAndTheApplicationStillActivated)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300});
    // Makes the world refuse the raise. The failure must end up in the log but must not stop the
    // activation.
    f.add(2, f.viewer, {200, 100, 300, 300}).refusesWrites = true;
    f.manager.rotateStackUp({50, 50});
    f.advance(220);
    EXPECT_TRUE(f.take().contains(QStringLiteral("activate %1").arg(f.viewer)));
    EXPECT_EQ(f.logLines(), QStringList{"Raise failed for pid=200 wid=2 err=3"});
}

TEST(WindowStackRotation, FindsTheWindowByFrameWithinTwoPointsOrTheOnlyOne)
{
    struct Case {
        double offset;
        int windows;
        bool found;
    };
    // The tolerance excludes 2 itself: 1.9 matches and 2.0 does not. When the application has only
    // one window, that window is taken even though its frame does not match.
    for (const Case& c : {Case{1.9, 2, true}, Case{2.0, 2, false}, Case{2.0, 1, true}}) {
        StackFixture f;
        f.add(1, f.viewer, {100, 100, 300, 300});
        if (c.windows == 2)
            f.add(2, f.viewer, {500, 100, 300, 300});
        // windowID is not set, so the search has only the frame to go by.
        WindowEntry entry;
        entry.pid = f.viewer;
        entry.bounds = QRectF(100 + c.offset, 100, 300, 300);
        EXPECT_EQ(f.manager.findAXWindow(entry).has_value(), c.found) << c.offset << " " << c.windows;
    }
}

TEST(WindowStackRotation, TheListedWindowIsActivatedItselfAmongItsApplicationsWindows)
{
    // Three windows of one application, two of them on the same frame.
    StackFixture f;
    f.add(1, f.viewer, {100, 100, 300, 300});
    f.add(2, f.viewer, {100, 100, 300, 300});
    f.add(3, f.viewer, {100, 100, 300, 300});
    WindowEntry entry;
    entry.pid = f.viewer;
    // All three windows share a frame, so the number has to decide; a match by frame alone could
    // bring up window 1 or 2.
    entry.windowID = 3;
    entry.bounds = QRectF(100, 100, 300, 300);
    EXPECT_EQ(f.manager.findAXWindow(entry), WindowElement{3});
    f.manager.raiseWindow(entry);
    EXPECT_EQ(f.take(), (QStringList{"raise 3", QStringLiteral("activate %1").arg(f.viewer)}));
    EXPECT_EQ(f.world().stack.first().number, 3u);
}

TEST(WindowBrowsing, StepsFromTheFirstShownWindowAndRestoresMinimizedOnes)
{
    struct Case {
        const char* name;
        bool allMinimized;
        int step;
        // An index into the shown entries, which are M1, M2, A, B, or only the first two when all
        // are minimised.
        int target;
        QStringList after;  // at 0.22 s
        QStringList later;  // 0.05 s after that
    };
    // Stepping starts at the first window that is not minimised, here A at index 2, so right gives
    // 3 and left gives 1. With only minimised entries it starts at 0: right gives 1, and left
    // wraps round to the last, also 1.
    const QList<Case> cases = {
        {"RightFromFrontSelectsNext", false, +1, 3, {"dismiss overlay 250", "raise 4", "activate 200"}, {}},
        {"LeftFromFrontSelectsLastMinimized",
         false,
         -1,
         1,
         {"dismiss overlay none", "restore 2"},
         {"raise 2", "activate 200"}},
        {"AllMinimizedRightSelectsSecond",
         true,
         +1,
         1,
         {"dismiss overlay none", "restore 2"},
         {"raise 2", "activate 200"}},
        {"AllMinimizedLeftSelectsLast",
         true,
         -1,
         1,
         {"dismiss overlay none", "restore 2"},
         {"raise 2", "activate 200"}},
    };
    for (const Case& c : cases) {
        StackFixture f;
        f.add(1, f.editor, {100, 100, 300, 300}, "M1").minimized = true;
        f.add(2, f.viewer, {200, 100, 300, 300}, "M2").minimized = true;
        if (!c.allMinimized) {
            f.add(3, f.editor, {100, 100, 300, 300}, "A");
            f.add(4, f.viewer, {250, 100, 300, 300}, "B");
        }
        c.step < 0 ? f.manager.browseLeft({50, 50}) : f.manager.browseRight({50, 50});
        f.advance(0);
        EXPECT_EQ(f.take(), QStringList{QStringLiteral("overlay %1").arg(c.target)}) << c.name;
        f.advance(220);
        // A window on screen is raised and activated at once. A minimised one is only restored
        // here, and its raise and activation wait another 50 ms.
        EXPECT_EQ(f.take(), c.after) << c.name;
        // 49 ms and then 1 more pin the second delay to 50 ms. Windows that were on screen have
        // nothing left to do by then.
        f.advance(49);
        EXPECT_TRUE(f.take().isEmpty()) << c.name;
        f.advance(1);
        EXPECT_EQ(f.take(), c.later) << c.name;
    }
}

TEST(WindowBrowsing, FewerThanTwoEntriesShowNothingAndNoX11IsLogged)
{
    StackFixture f;
    f.add(1, f.editor, {100, 100, 300, 300}, "A");
    f.manager.browseRight({50, 50});
    f.advance(300);
    EXPECT_TRUE(f.take().isEmpty());

    // From here both commands must do nothing but log one line, which starts with the name of the
    // command.
    f.world().available = false;
    f.manager.browseRight({50, 50});
    f.manager.rotateStackDown({50, 50});
    f.advance(300);
    EXPECT_TRUE(f.take().isEmpty());
    EXPECT_EQ(
        f.logLines(),
        (QStringList{"Browse Windows Right: window management needs an X11 session; nothing done",
                     "Rotate Window Stack Down: window management needs an X11 session; nothing done"}));
}

}  // namespace
