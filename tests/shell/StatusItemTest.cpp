/*
 * Exercises the tray item against a simulated desktop: its menus, when its icon is visible, and
 * the popovers or windows that it opens for results and updates. Tests set up preferences, hooks
 * and simulated devices, call the item, then move simulated time with advance(), which makes due
 * timers fire. A popover is usually requested first and shown 100 ms later, so a test must advance
 * before it looks. popover() tells whether the item holds one of a kind, isPopoverShown() whether
 * it is on screen; the two differ while one is waiting to open.
 */
#include "ShellFixture.h"
#include "shell/PopoverWindow.h"
#include "shell/VersionUpdatePopoverView.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWidgetAction>
#include <QWindow>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Kind = StatusItem::PopoverKind;

namespace {

// Reduces a menu to comparable strings. Separators and widget actions become markers, as their own
// text would not tell them apart from an action without a title.
QStringList menuTitles(const QMenu& menu)
{
    QStringList titles;
    for (const QAction* action : menu.actions())
        titles << (action->isSeparator()                        ? QStringLiteral("-")
                   : qobject_cast<const QWidgetAction*>(action) ? QStringLiteral("[gallery]")
                                                                : action->text());
    return titles;
}

// Returns a label without a parent, so the caller must take it over. The fixed size keeps window
// positions independent of the font.
QWidget* stubView(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFixedSize(200, 60);
    return label;
}

TEST(StatusItemMenu, HoldsItsItemsAndTheGalleryWhenEitherGalleryPreferenceIsOn)
{
    // The closing separator is there even when no gallery follows it, so the main menu has eight
    // entries without the gallery and nine with it.
    const QStringList fixed{QStringLiteral("Open Tervalin App"),
                            QStringLiteral("Settings..."),
                            QStringLiteral("Visit tervalin.app"),
                            QStringLiteral("Check for Updates..."),
                            QStringLiteral("Report a Problem..."),
                            QStringLiteral("-"),
                            QStringLiteral("Quit"),
                            QStringLiteral("-")};
    struct Case {
        bool screenshots;
        bool clipboard;
        bool gallery;
    };
    // All four combinations: the gallery goes only when both preferences are off.
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true},
                         Case{false, false, false}}) {
        ShellFixture f;
        f.preferences.set(PreferenceKeys::enableScreenshotManagement, c.screenshots);
        f.preferences.set(PreferenceKeys::enableClipboardHistory, c.clipboard);
        f.hooks.galleryView = [] { return stubView(QStringLiteral("gallery")); };
        QStringList expected = fixed;
        if (c.gallery)
            expected << QStringLiteral("[gallery]");
        EXPECT_EQ(menuTitles(f.statusItem().mainBarMenu()), expected) << c.screenshots << c.clipboard;
        // The tray host's menu: items 1 to 7 only.
        ASSERT_EQ(f.sim.tray.contextMenu.size(), 7);
        EXPECT_EQ(f.sim.tray.contextMenu[1].title, QStringLiteral("Settings..."));
        EXPECT_EQ(f.sim.tray.contextMenu[2].title, QStringLiteral("Visit tervalin.app"));
        EXPECT_TRUE(f.sim.tray.contextMenu[5].separator);
    }
    // A build without an update feed: both menus say where updates come from.
    ShellFixture f;
    // Set before the first statusItem() call, so the menus are read with the feed already missing.
    f.sim.updater.hasFeed = false;
    EXPECT_EQ(menuTitles(f.statusItem().mainBarMenu()).value(3),
              QStringLiteral("Updates Come with the Package..."));
    EXPECT_EQ(f.sim.tray.contextMenu[3].title, QStringLiteral("Updates Come with the Package..."));
}

TEST(StatusItemMenu, RendersToAPng)
{
    ShellFixture f;
    f.hooks.galleryView = [] {
        auto* gallery = new QLabel(QStringLiteral("(gallery of screenshots and clipboard items)"));
        gallery->setAlignment(Qt::AlignCenter);
        gallery->setFixedSize(260, 80);
        return gallery;
    };
    QMenu& menu = f.statusItem().mainBarMenu();
    // popup() returns at once, where exec() would block the test until the menu closed.
    menu.popup(QPoint(100, 100));
    // Saving an image does not create missing folders, so the output folder has to exist first.
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    // Asserts that the picture can be written, not what it shows.
    EXPECT_TRUE(menu.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/status-menu.png")));
    menu.close();
}

TEST(StatusItemMenu, ItemsRunTheirActions)
{
    ShellFixture f;
    int homes = 0;
    int settings = 0;
    f.hooks.showHomeWindow = [&] { ++homes; };
    f.hooks.showSettingsWindow = [&] { ++settings; };
    QMenu& menu = f.statusItem().mainBarMenu();
    // Indices follow the order that the first menu test pins down: open, settings, site, update
    // check, then quit at 6, because the separator takes 5.
    menu.actions()[0]->trigger();
    menu.actions()[1]->trigger();
    menu.actions()[2]->trigger();
    menu.actions()[3]->trigger();
    menu.actions()[6]->trigger();
    // The tray host's own menu has to reach the same hook, which is why two settings calls are
    // expected below and just one home call.
    f.sim.tray.contextMenu[1].action();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(settings, 2);
    ASSERT_EQ(f.sim.workspace.openedUrls.size(), 1);
    EXPECT_EQ(f.sim.workspace.openedUrls[0], QUrl(QStringLiteral("https://tervalin.app/")))
        << "the site's root";
    EXPECT_EQ(f.sim.updater.calls, QStringList{QStringLiteral("user check")});
    EXPECT_EQ(f.quits, 1);
}

// Until the input access is there the icon shows whatever "Show tray icon" says (its menu is
// then the only way to the program); from then on it follows the preference.
TEST(StatusItemVisibility, ShownUntilInputAccessThenFollowsShowInMenuBar)
{
    for (const bool permission : {false, true}) {
        ShellFixture f(permission);
        f.preferences.set(PreferenceKeys::showInMenuBar, false);
        StatusItem& item = f.statusItem();
        // With the preference off, the icon's visibility depends on the missing permission alone.
        EXPECT_EQ(item.isVisible(), !permission) << permission;
        f.advance(5s);
        EXPECT_EQ(item.isObserving(), permission);
        EXPECT_EQ(item.isVisible(), !permission) << permission;
        f.preferences.set(PreferenceKeys::showInMenuBar, true);
        EXPECT_TRUE(item.isVisible()) << permission;
        f.preferences.set(PreferenceKeys::showInMenuBar, false);
        EXPECT_EQ(item.isVisible(), !permission) << permission;
        if (!permission) {
            // Granted later: the preference takes over.
            f.sim.accessibility.setTrusted(true);
            // The grant is not expected to show at once: the item gets 5 s of simulated time to
            // notice it and start observing.
            f.advance(5s);
            EXPECT_TRUE(item.isObserving());
            EXPECT_FALSE(item.isVisible());
        }
    }
}

TEST(StatusItemVisibility, TheLogSaysWhenTheDesktopHasNoTray)
{
    for (const bool available : {false, true}) {
        ShellFixture f;
        // Has to come before statusItem(), because the log line describes the tray as it was at
        // the start.
        f.sim.tray.available = available;
        f.statusItem();
        // Exactly one line without a tray, so a repeated message would fail as well.
        EXPECT_EQ(f.logLines().filter(QStringLiteral("no system tray at start")).size(), available ? 0 : 1);
    }
}

TEST(StatusItemVersionPopover, OpensFromAnUpdateStateAndFromAClick)
{
    struct Case {
        const char* name;
        bool required;
        bool available;
        bool click;
        bool popover;
    };
    for (const Case c : {Case{"required already when observing starts", true, false, false, true},
                         Case{"available already when observing starts", false, true, false, true},
                         Case{"nothing pending", false, false, false, false},
                         Case{"nothing pending, a click", false, false, true, false}}) {
        ShellFixture f;
        // Both states are set before the item exists, so the popover must come from what is
        // already pending when observing starts, not from a change signal.
        f.versionCheckState.setRequiresUpdate(c.required);
        if (c.available)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
        // Delivers the updater's report, which takes effect on a later turn; without it the item
        // would start with no update available.
        f.advance(0ms);
        StatusItem& item = f.statusItem();
        if (c.click)
            f.sim.tray.click();
        // Twice the 100 ms opening delay, so that a popover which is wrongly due would be up by
        // now.
        f.advance(200ms);
        EXPECT_EQ(item.isPopoverShown(Kind::versionUpdate), c.popover) << c.name;
    }
}

TEST(StatusItemVersionPopover, AClickWithAnUpdateOpensThePopoverAndTheMenu)
{
    for (const bool required : {true, false}) {
        ShellFixture f(false);  // not observing: only the click opens it
        StatusItem& item = f.statusItem();
        f.versionCheckState.setRequiresUpdate(required);
        if (!required)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
        f.advance(0ms);
        // The update has been reported by now, but an item that is not observing does not react to
        // it.
        EXPECT_EQ(item.popover(Kind::versionUpdate), nullptr);
        f.sim.tray.click();
        EXPECT_TRUE(item.isMenuOpen());
        // The menu has to close first, as a popover does not open over it. No time has passed
        // since the click, so the 100 ms delay still has to run afterwards.
        item.mainBarMenu().close();
        f.advance(100ms);
        EXPECT_TRUE(item.isPopoverShown(Kind::versionUpdate)) << required;
    }
}

// The menu's grab would take the popover's clicks: a popover due while the menu is open waits
// until it closes, and then has its full time.
TEST(StatusItemVersionPopover, NeverOpensOverTheMenu)
{
    for (const bool fromClick : {true, false}) {
        SCOPED_TRACE(fromClick ? "a click" : "an update found while the menu is open");
        ShellFixture f;
        StatusItem& item = f.statusItem();
        // Lets work that was queued at the start run before the update or the click comes in.
        f.advance(0ms);
        if (fromClick)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
        f.sim.tray.click();
        ASSERT_TRUE(item.isMenuOpen());
        if (!fromClick)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
        // Longer than the opening delay and the 8 s display time together. A display time counted
        // from the request would be over before the menu closes.
        f.advance(10s);
        EXPECT_FALSE(item.isPopoverShown(Kind::versionUpdate));
        // The popover exists but is hidden: it is waiting for the menu, not dropped.
        ASSERT_NE(item.popover(Kind::versionUpdate), nullptr);
        item.mainBarMenu().close();
        // No advance is needed here, since the opening delay ran out while the menu was open.
        EXPECT_TRUE(item.isPopoverShown(Kind::versionUpdate));
        // The 8 s start when the menu closes: still up at 7,999 ms, gone at 8,000 ms.
        f.advance(8s - 1ms);
        EXPECT_TRUE(item.isPopoverShown(Kind::versionUpdate));
        f.advance(1ms);
        EXPECT_EQ(item.popover(Kind::versionUpdate), nullptr);
    }
}

TEST(StatusItemVersionPopover, UpdateStartsTheCheckOrOpensTheSite)
{
    for (const bool available : {true, false}) {
        ShellFixture f;
        StatusItem& item = f.statusItem();
        // An update is required in both rounds; whether the updater has also found one decides
        // between its check and the website.
        f.versionCheckState.setRequiresUpdate(true);
        if (available)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
        f.advance(200ms);
        PopoverWindow* popover = item.popover(Kind::versionUpdate);
        ASSERT_NE(popover, nullptr);
        auto* view = popover->findChild<VersionUpdatePopoverView*>();
        ASSERT_NE(view, nullptr);
        QPushButton* update = nullptr;
        // Finds the action button by ruling out "Later", so the test does not depend on the
        // wording of its label.
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() != QStringLiteral("Later"))
                update = button;
        update->click();
        // The popover goes during the click itself, without any advance, so popover, view and
        // update must not be used from here on.
        EXPECT_EQ(item.popover(Kind::versionUpdate), nullptr);
        if (available) {
            EXPECT_EQ(f.sim.updater.calls, QStringList{QStringLiteral("user check")});
            EXPECT_TRUE(f.sim.workspace.openedUrls.isEmpty());
        } else {
            EXPECT_TRUE(f.sim.updater.calls.isEmpty());
            EXPECT_EQ(f.sim.workspace.openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://tervalin.app/"))});
        }
    }
}

// Gives the kinds that need a hook a stub view and starts the item, so that a test can go straight
// to showing popovers. The version update has no hook here and brings its own view.
struct PopoverFixture : ShellFixture {
    PopoverFixture()
    {
        hooks.screenshotView = [](const QString& path, std::function<void()>, std::function<void()>) {
            return stubView(path);
        };
        hooks.recognizingView = [] { return stubView(QStringLiteral("recognizing")); };
        hooks.textDetectedView = [](const std::optional<QString>& text) {
            return stubView(text.value_or(QString()));
        };
        // Keeps the callback that the item passes to the view, so a test can play the part of the
        // view's settings. A later translation view overwrites it. The lambda holds this, so the
        // fixture must stay where it was built.
        hooks.translateView = [this](const std::optional<QString>& text, std::function<void(bool)> settings) {
            settingsChanged = std::move(settings);
            return stubView(text.value_or(QString()));
        };
        statusItem();
        // Runs what the start has queued, so that a test begins with a settled item and its own
        // timings start from zero.
        advance(0ms);
    }
    // Requests a popover of the kind with fixed sample content. The switch has no default, so a
    // compiler that checks enum switches can point out a kind added later.
    void show(Kind kind)
    {
        switch (kind) {
        case Kind::screenshot:
            item->showScreenshotPopover(QStringLiteral("/tmp/a.png"));
            break;
        case Kind::recognizing:
            item->showRecognizingPopover(QStringLiteral("test"));
            break;
        case Kind::textDetected:
            item->showTextDetectedPopover(QStringLiteral("text"));
            break;
        case Kind::translate:
            item->showTranslatePopover(QStringLiteral("text"));
            break;
        case Kind::versionUpdate:
            item->showVersionUpdatePopover();
            break;
        }
    }
    // True reports that the translation's settings opened, false that they closed. Empty until the
    // translateView hook has run, so show that kind and let its delay pass before calling it.
    std::function<void(bool)> settingsChanged;
};

TEST(StatusItemPopovers, CloseThemselvesAfterTheirTime)
{
    // Both times count from the show() call, so closesAfter includes the opening delay.
    struct Case {
        Kind kind;
        std::chrono::milliseconds shownAfter;
        std::chrono::milliseconds closesAfter;
    };
    for (const Case c : {Case{Kind::screenshot, 100ms, 4s}, Case{Kind::recognizing, 0ms, 90s},
                         Case{Kind::textDetected, 100ms, 4s}, Case{Kind::translate, 100ms, 30s},
                         Case{Kind::versionUpdate, 100ms, 8s}}) {
        PopoverFixture f;
        f.show(c.kind);
        // The recognizing popover has no delay and must be up as soon as show() returns.
        if (c.shownAfter.count() > 0) {
            EXPECT_FALSE(f.item->isPopoverShown(c.kind)) << int(c.kind);
            f.advance(c.shownAfter);
        }
        EXPECT_TRUE(f.item->isPopoverShown(c.kind)) << int(c.kind);
        // Stops 1 ms short of the end. For the screenshot that is 100 + 3,899 = 3,999 ms after the
        // request, and the last advance makes it 4,000.
        f.advance(c.closesAfter - c.shownAfter - 1ms);
        EXPECT_TRUE(f.item->isPopoverShown(c.kind)) << int(c.kind);
        f.advance(1ms);
        EXPECT_EQ(f.item->popover(c.kind), nullptr) << int(c.kind);
    }
}

TEST(StatusItemPopovers, ANewOneReplacesTheOldAndGetsItsOwnFullTime)
{
    PopoverFixture f;
    f.show(Kind::screenshot);
    f.advance(3s);
    // Kept for comparison only; it must not be dereferenced once the second show() has replaced
    // the popover.
    PopoverWindow* first = f.item->popover(Kind::screenshot);
    f.show(Kind::screenshot);
    EXPECT_NE(f.item->popover(Kind::screenshot), first);
    // 6 s after the first request and 3 s after the second: the first popover's 4 s would have
    // ended at 4 s and taken the new one along.
    f.advance(3s);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::screenshot)) << "the first one's timer went with it";
    // Takes the second popover to 4.1 s, just past its own 4 s.
    f.advance(1s + 100ms);
    EXPECT_EQ(f.item->popover(Kind::screenshot), nullptr);
}

TEST(StatusItemPopovers, ATimerDueWhileTheMenuIsOpenClosesWhenTheMenuDoes)
{
    PopoverFixture f;
    f.show(Kind::screenshot);
    f.advance(1s);
    f.sim.tray.click();
    ASSERT_TRUE(f.item->isMenuOpen());
    // 6 s since the request, so the 4 s timer fell due with the menu open and its effect was put
    // off.
    f.advance(5s);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::screenshot));
    f.item->mainBarMenu().close();
    // Closing the menu carries out the overdue close directly; no further time has to pass.
    EXPECT_EQ(f.item->popover(Kind::screenshot), nullptr);
}

TEST(StatusItemPopovers, AHiddenItemBuildsNone)
{
    for (const Kind kind :
         {Kind::screenshot, Kind::recognizing, Kind::textDetected, Kind::translate, Kind::versionUpdate}) {
        PopoverFixture f;
        f.preferences.set(PreferenceKeys::showInMenuBar, false);
        f.show(kind);
        // Goes past the opening delay, so that a popover which was merely late would be caught
        // too.
        f.advance(200ms);
        EXPECT_EQ(f.item->popover(kind), nullptr) << int(kind);
    }
    PopoverFixture f;
    f.preferences.set(PreferenceKeys::showInMenuBar, false);
    // Passing no text is what makes the log line below end in hasText=0.
    f.item->showTextDetectedPopover(std::nullopt);
    EXPECT_TRUE(f.logLines().contains(
        QStringLiteral("ERR DetectText popover skipped: menu bar icon is hidden hasText=0")));
}

TEST(StatusItemPopovers, ASecondResultWithinATenthOfASecondSupersedesTheFirst)
{
    PopoverFixture f;
    f.item->showTextDetectedPopover(QStringLiteral("one"));
    // Half of the opening delay: the first request is still waiting when the second arrives.
    f.advance(50ms);
    f.item->showTextDetectedPopover(QStringLiteral("two"));
    // Now at 150 ms, when the second request is due. The first would have been due at 100 ms, and
    // the log has to say once that it was superseded.
    f.advance(100ms);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::textDetected));
    const QStringList lines = f.logLines();
    EXPECT_EQ(lines.filter(QStringLiteral("DetectText popover superseded before it was shown")).size(), 1);
}

TEST(StatusItemPopovers, AResultClosesTheRecognizingPopover)
{
    for (const Kind result : {Kind::textDetected, Kind::translate}) {
        PopoverFixture f;
        f.show(Kind::recognizing);
        ASSERT_TRUE(f.item->isPopoverShown(Kind::recognizing));
        f.show(result);
        // The progress popover goes as soon as the result is requested, before the result's own
        // 100 ms delay has passed.
        EXPECT_EQ(f.item->popover(Kind::recognizing), nullptr) << int(result);
    }
}

TEST(StatusItemPopovers, TheTranslationPopoverClosesOnAnOutsidePressAndStaysWhileItsSettingsShow)
{
    PopoverFixture f;
    f.show(Kind::translate);
    f.advance(100ms);
    ASSERT_TRUE(f.item->isPopoverShown(Kind::translate));

    // A press inside it keeps it.
    QWidget* inside = f.item->popover(Kind::translate)->content();
    QTest::mouseClick(inside, Qt::LeftButton);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::translate));
    // So does a press in a menu it opened.
    QMenu* menu = new QMenu(inside);
    menu->addAction(QStringLiteral("item"));
    menu->popup(QPoint(0, 0));
    // A menu is a top-level window of its own, so the press lands outside the popover's window;
    // the menu's parent, the popover's content, is what ties the two together.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(f.item->isPopoverShown(Kind::translate));
    menu->hide();

    // Its settings open: neither a press elsewhere nor 30 s close it.
    f.settingsChanged(true);
    f.sim.mouseMonitor.press();
    // Ten seconds more than a translation popover normally gets, so a timer left running would
    // have closed it.
    f.advance(40s);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::translate));

    // Closed again: a fresh 30 s and fresh monitors.
    f.settingsChanged(false);
    // About 69 s after the popover was first requested and 29 s after its settings closed: it can
    // only still be up if the time started afresh.
    f.advance(29s);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::translate));
    f.sim.mouseMonitor.press();  // in another application
    EXPECT_EQ(f.item->popover(Kind::translate), nullptr);

    // A press in another of the program's windows closes it too, and still reaches that window.
    f.show(Kind::translate);
    f.advance(100ms);
    ASSERT_TRUE(f.item->isPopoverShown(Kind::translate));
    QPushButton other(QStringLiteral("other"));
    other.show();
    bool clicked = false;
    QObject::connect(&other, &QPushButton::clicked, [&] { clicked = true; });
    // Sent to a real widget of this process, not through the simulated monitor, so the popover has
    // to notice it among the program's own events and still let it through to the button.
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(f.item->popover(Kind::translate), nullptr);
    EXPECT_TRUE(clicked) << "the press is never swallowed";
}

TEST(StatusItemPopovers, WithoutAGlobalMonitorAPopoverClosesWhenItsFocusGoesElsewhere)
{
    // Where presses in other applications cannot be seen (Wayland), the focus that the
    // compositor gave the popover going to another window stands for the click elsewhere.
    struct Case {
        const char* name;
        bool toOwnWindow;  // the popover's own window (a list it opened) takes the focus
        bool closes;
    };
    for (const Case& c : {Case{"another window takes the focus", false, true},
                          Case{"a window the popover opened takes it", true, false}}) {
        PopoverFixture f;
        // The tests before this one report outside presses through this monitor; here focus is the
        // only sign left.
        f.sim.mouseMonitor.available = false;
        for (const Kind kind : {Kind::translate, Kind::screenshot}) {
            f.show(kind);
            f.advance(100ms);
            PopoverWindow* popover = f.item->popover(kind);
            ASSERT_TRUE(popover && popover->isVisible()) << c.name;
            // Without a usable monitor, no observer may be left registered on it.
            EXPECT_EQ(f.sim.mouseMonitor.observerCount(), 0u) << c.name;
            // The popover has to hold the focus first, because what closes it is losing the focus.
            popover->windowHandle()->requestActivate();
            // Focus changes come from the window system in real time, so they are waited for here;
            // advance() moves just the simulated clock.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return QGuiApplication::focusWindow() == popover->windowHandle();
            })) << c.name;
            // The parent makes the difference between the cases: a child of the content belongs to
            // the popover, a parentless window does not. As a stack object with a parent, it must
            // be destroyed before the popover is, and it is, as the popover outlives this pass
            // when it stays open.
            QWidget other(c.toOwnWindow ? popover->content() : nullptr, Qt::Tool);
            other.show();
            other.windowHandle()->requestActivate();
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return QGuiApplication::focusWindow() == other.windowHandle();
            })) << c.name;
            EXPECT_EQ(f.item->isPopoverShown(kind), !c.closes) << c.name << " " << int(kind);
            // For the translation the item must also have let go of the popover, or still hold it
            // when it stays. For the screenshot just its visibility is checked.
            if (kind == Kind::translate) {
                EXPECT_EQ(f.item->popover(kind) == nullptr, c.closes) << c.name;
            }
        }
    }
}

TEST(StatusItemPopovers, WithoutATrayEachShowsInAWindowOfItsOwnUntilClosed)
{
    const Kind kinds[] = {Kind::screenshot, Kind::recognizing, Kind::textDetected, Kind::translate,
                          Kind::versionUpdate};
    for (const bool tray : {true, false}) {
        for (const Kind kind : kinds) {
            PopoverFixture f;
            // Changed after the item was built, so the choice between popover and window has to be
            // made when one is shown.
            f.sim.tray.available = tray;
            f.show(kind);
            f.advance(100ms);
            PopoverWindow* window = f.item->popover(kind);
            ASSERT_TRUE(window && window->isVisible()) << tray << " " << int(kind);
            if (tray) {
                EXPECT_EQ(window->form(), PopoverWindow::Form::popover) << int(kind);
                continue;
            }
            EXPECT_EQ(window->form(), PopoverWindow::Form::window) << int(kind);
            EXPECT_EQ(window->windowType(), Qt::Window) << int(kind);
            // A normal window needs its frame for the close button and must accept focus for keys
            // such as Escape to reach it.
            EXPECT_FALSE(window->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus))
                << int(kind);
            // The stub views have no title: the program's name stands for it.
            EXPECT_EQ(window->windowTitle(),
                      kind == Kind::versionUpdate ? window->content()->windowTitle() : QStringLiteral("Tervalin"))
                << int(kind);
            EXPECT_FALSE(window->windowTitle().isEmpty()) << int(kind);
            EXPECT_EQ(window->pos(), centredWindowPosition(window->size(), QRect(0, 24, 1280, 776))) << int(kind);
            // Neither the popover's time nor a press elsewhere closes a window; the progress
            // window alone ends after its 90 s, as a recognition that never reports would leave it.
            f.sim.mouseMonitor.press();
            // Outlasts every kind's time, the longest being the 90 s of the recognizing popover.
            f.advance(100s);
            EXPECT_EQ(f.item->isPopoverShown(kind), kind != Kind::recognizing) << int(kind);
        }
    }
}

TEST(StatusItemPopovers, WithoutATrayOneWindowAtATimeThatItsUserCloses)
{
    PopoverFixture f;
    f.sim.tray.available = false;
    // Replaces the fixture's hook after the item was built, which relies on the item reading the
    // hook when it needs a view.
    f.hooks.textDetectedView = [](const std::optional<QString>& text) {
        QWidget* view = stubView(text.value_or(QString()));
        view->setWindowTitle(QStringLiteral("Text copied"));
        return view;
    };

    // The window's title is the view's, and follows it.
    f.show(Kind::screenshot);
    f.advance(100ms);
    ASSERT_TRUE(f.item->isPopoverShown(Kind::screenshot));
    f.show(Kind::textDetected);
    f.advance(100ms);
    PopoverWindow* window = f.item->popover(Kind::textDetected);
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(f.item->popover(Kind::screenshot), nullptr) << "a new result replaces the other kind's window";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Text copied"));
    // The window must take over the new title at once, without a turn of the event loop.
    window->content()->setWindowTitle(QStringLiteral("Link copied"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Link copied"));

    // Escape and the close button close it, and it goes.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // The window is hidden at once, but the item may let go of it a little later, so the event
    // loop gets a turn before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.item->popover(Kind::textDetected), nullptr);
    f.show(Kind::translate);
    f.advance(100ms);
    ASSERT_TRUE(f.item->isPopoverShown(Kind::translate));
    f.item->popover(Kind::translate)->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.item->popover(Kind::translate), nullptr);

    // A window closed just before a newer result of its kind leaves the newer one up.
    f.show(Kind::textDetected);
    f.advance(100ms);
    f.item->popover(Kind::textDetected)->close();
    // No events are processed between the close and this request, so clean-up for the closed
    // window may still be pending when the new one exists. It must not take the new one with it.
    f.show(Kind::textDetected);
    f.advance(100ms);
    EXPECT_TRUE(f.item->isPopoverShown(Kind::textDetected));
}

TEST(StatusItemPopovers, WithoutATrayTheWindowIsCentredOnTheScreenUnderThePointer)
{
    const QRect primary(0, 24, 1280, 776);
    const QRect second(1280, 0, 1920, 1080);
    // One pointer on each screen, then one that lies on neither, which falls back to the primary
    // screen.
    for (const auto& [pointer, screen] : {std::pair{QPointF(2000, 500), second},
                                          std::pair{QPointF(640, 400), primary},
                                          std::pair{QPointF(-5000, -5000), primary}}) {
        PopoverFixture f;
        f.sim.tray.available = false;
        // Added after the primary screen, and with its full frame expected as the usable area.
        f.sim.screens.list.append(ScreenInfo{.frame = QRectF(second)});
        f.sim.screens.pointer = pointer;
        f.show(Kind::textDetected);
        f.advance(100ms);
        const PopoverWindow* window = f.item->popover(Kind::textDetected);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->pos(), centredWindowPosition(window->size(), screen)) << pointer.x();
        EXPECT_TRUE(screen.contains(window->geometry())) << pointer.x();
    }
    // x is (1280 - 200) / 2 = 540 and y is 24 + (776 - 100) / 2 = 362; the area's own offset
    // counts.
    EXPECT_EQ(centredWindowPosition(QSize(200, 100), QRect(0, 24, 1280, 776)), QPoint(540, 362));
    // Centring would give x = (1280 - 2000) / 2 = -360, which is raised to the left edge at 0.
    EXPECT_EQ(centredWindowPosition(QSize(2000, 100), QRect(0, 24, 1280, 776)), QPoint(0, 362))
        << "a window wider than the screen starts at its left edge";
}

TEST(StatusItemPopovers, KindsWithoutAViewShowNothingAndSaySo)
{
    // The plain fixture is used because it sets no view hooks for these kinds.
    ShellFixture f;
    StatusItem& item = f.statusItem();
    item.showScreenshotPopover(QStringLiteral("/tmp/a.png"));
    item.showTextDetectedPopover(QStringLiteral("x"));
    f.advance(200ms);
    EXPECT_EQ(item.popover(Kind::screenshot), nullptr);
    EXPECT_EQ(item.popover(Kind::textDetected), nullptr);
    EXPECT_FALSE(f.logLines().filter(QStringLiteral("popover has no view")).isEmpty());
}

TEST(PopoverPosition, SitsAgainstTheIconOnTheScreensSideAndStaysOnScreen)
{
    const QRect screen(0, 24, 1280, 776);
    const QSize size(240, 110);
    struct Case {
        const char* name;
        std::optional<QRect> icon;
        QPoint expected;
    };
    for (const Case& c : {
             // x is the icon's centre less half the width, 612 - 120 = 492; y is the icon's lower
             // edge plus a gap of 4, 24 + 4 = 28.
             Case{"top panel: below, centred", QRect(600, 0, 24, 24), QPoint(492, 28)},
             Case{"top panel at the right edge: kept inside", QRect(1250, 0, 24, 24), QPoint(1040, 28)},
             Case{"top-right corner, panel inside the area: below", QRect(1257, 25, 22, 22), QPoint(1040, 51)},
             Case{"bottom panel: above", QRect(600, 776, 24, 24), QPoint(492, 776 - 4 - 110)},
             Case{"left panel: to the right", QRect(0, 400, 24, 24), QPoint(28, 357)},
             Case{"no geometry: below the pointer", std::nullopt, QPoint(520, 404)},
         }) {
        EXPECT_EQ(popoverPosition(c.icon, QPoint(640, 400), size, screen), c.expected) << c.name;
    }
}

}  // namespace
