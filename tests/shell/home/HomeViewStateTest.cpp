/*
 * Checks the state behind the home screen without drawing it: which items the grid lists, which
 * page opens first, which banners stand and what a click on a card or banner does. Simulated
 * devices, processes, preferences and window server are set through HomeFixture, the state is
 * called, and its answers are read back as titles, texts, counts and log lines. Most tests are
 * tables that build a new fixture for each row, so rows cannot affect each other; the card test
 * shares one fixture and depends on its row order. Time passes for the timers through f.advance,
 * and f.advance(0ms) stands where a result is due at once.
 */
#include "HomeFixture.h"

#include "platform/hid/sim/SimHidServiceClient.h"
#include "ui/kit/ConflictingPrograms.h"
#include "ui/kit/WindowVisibleTimer.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;

// What a grid item is, in a few letters: the device's product, "Default Mouse" or "Keyboard".
QStringList describe(const std::vector<DeviceDisplayable>& items)
{
    QStringList names;
    // The titles are compared as a list, so a wrong order, a missing item and a duplicate each
    // fail.
    for (const DeviceDisplayable& item : items)
        names << HomeViewState::pageTitle(item);
    return names;
}

// Expects the default mouse exactly in the rows where no connected device counts as a mouse, and
// the keyboard last in every row, even with nothing connected.
TEST(HomeGrid, OrdersMiceThenTrackpadsThenTheKeyboard)
{
    struct Case {
        const char* name;
        std::vector<SimHidService> devices;
        QStringList expected;
    };
    // The mixed rows connect a trackpad before the mouse, so connection order alone cannot give
    // the expected result. With Trackpad, MX, Touch Pad, Other connected in that order, the mice
    // come out first as MX, Other and the trackpads follow as Trackpad, Touch Pad: grouped by
    // kind, unsorted within it.
    const std::vector<Case> cases = {
        {"trackpad only: the default mouse stands in",
         {SimDevices::acceleratedTouchpad()},
         {"Default Mouse", "Trackpad", "Keyboard"}},
        {"a mouse and a trackpad: no default mouse",
         {SimDevices::acceleratedTouchpad(), SimDevices::mouse()},
         {"MX", "Trackpad", "Keyboard"}},
        {"two of each keep the manager's order within their kind",
         {SimDevices::acceleratedTouchpad(), SimDevices::mouse(), HomeDevices::anonymousTouchPad(),
          SimDevices::otherMouse()},
         {"MX", "Other", "Trackpad", "Touch Pad", "Keyboard"}},
        {"a Magic Mouse with the touch pad usage is a mouse",
         {HomeDevices::magicMouse()},
         {"Magic Mouse", "Keyboard"}},
        {"the other Magic Mouse pair too",
         {HomeDevices::magicMouse(0x05AC, 0x030D)},
         {"Magic Mouse", "Keyboard"}},
        {"a touch pad without a vendor is a trackpad",
         {HomeDevices::anonymousTouchPad()},
         {"Default Mouse", "Touch Pad", "Keyboard"}},
        {"no device at all", {}, {"Default Mouse", "Keyboard"}},
    };
    for (const Case& c : cases) {
        HomeFixture f;
        // Holds a reference to each client until the row ends, so the devices outlive the
        // comparison whoever else refers to them.
        std::vector<std::shared_ptr<SimHidServiceClient>> connected;
        for (const SimHidService& device : c.devices)
            connected.push_back(f.sim.hid.connect(device));
        EXPECT_EQ(describe(f.state.displayableDevices()), c.expected) << c.name;
    }
}

// Covers the choice made when the home screen first appears. A current mouse opens its own page,
// the default mouse opens when no mouse is connected, and a connected mouse that is not current
// opens nothing. A page already on the path stops all of this.
TEST(HomeNavigation, OpensTheCurrentMouseOrTheDefaultMouseOnce)
{
    enum class Current { none, mouse, trackpad };
    struct Case {
        const char* name;
        bool mouse;
        Current current;
        bool pathNotEmpty;
        QStringList expectedPath;
        bool defaultMouseSelected;
    };
    const std::vector<Case> cases = {
        {"the current mouse opens", true, Current::mouse, false, {"MX"}, false},
        {"a current trackpad with a mouse connected opens nothing",
         true,
         Current::trackpad,
         false,
         {},
         false},
        {"no mouse: the default mouse is selected and opens",
         false,
         Current::trackpad,
         false,
         {"Default Mouse"},
         true},
        {"no device at all: the default mouse opens", false, Current::none, false, {"Default Mouse"}, true},
        {"a page already pushed: nothing more", true, Current::mouse, true, {"Keyboard"}, false},
    };
    for (const Case& c : cases) {
        HomeFixture f;
        // Automatic switching is off so that the current device is the one the row sets, not one
        // picked from activity.
        f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
        std::shared_ptr<SimHidServiceClient> mouse =
            c.mouse ? f.sim.hid.connect(SimDevices::mouse()) : nullptr;
        // The trackpad is connected in every row, so it is in the grid even where the row makes no
        // device current. It must not keep the default mouse from opening: only a mouse does that.
        std::shared_ptr<SimHidServiceClient> touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
        if (c.current == Current::mouse)
            f.deviceState.setCurrentDevice(f.deviceOf(mouse));
        else if (c.current == Current::trackpad)
            f.deviceState.setCurrentDevice(f.deviceOf(touchpad));
        // The keyboard page goes on the path first. The current mouse would open otherwise, so a
        // path that still holds only Keyboard shows that the call backed off.
        if (c.pathNotEmpty)
            f.state.openKeyboard();
        f.state.openInitialDestination();
        QStringList path;
        for (const DeviceDisplayable& item : f.state.navigationPath())
            path << HomeViewState::pageTitle(item);
        EXPECT_EQ(path, c.expectedPath) << c.name;
        EXPECT_EQ(f.deviceState.isDefaultMouseSelected(), c.defaultMouseSelected) << c.name;
        // A second call must add nothing. Where a page opened, the path is no longer empty; where
        // none opened, the same conditions hold again. The length therefore stays at 1 or 0.
        f.state.openInitialDestination();
        EXPECT_EQ(f.state.navigationPath().size(), c.expectedPath.size()) << c.name << ": appearing again";
    }
}

// The permission and other-vendor banners are independent of the rest, while the update banner is
// a single value: an available update takes the place of both reasons for being out of date.
TEST(HomeBannerRows, FollowPermissionUpdatesVersionAndOtherVendor)
{
    using Update = HomeBanners::Update;
    struct Case {
        const char* name;
        bool trusted;
        bool updateFound;
        bool requiresUpdate;
        bool forceOutOfDate;
        bool otherVendor;
        HomeBanners expected;
        QString updateText;
    };
    // An expected value of {} is a HomeBanners with nothing set. The last row turns on an update
    // and the forced mode together and still expects updateAvailable, so the forced mode does not
    // outrank a found update either.
    const std::vector<Case> cases = {
        {"nothing to say", true, false, false, false, false, {}, {}},
        {"no input access", false, false, false, false, false, {.permission = true}, {}},
        {"an update found wins over out of date",
         true,
         true,
         true,
         false,
         false,
         {.update = Update::updateAvailable},
         QStringLiteral("Version 2.3 of Tervalin is available")},
        {"out of date",
         true,
         false,
         true,
         false,
         false,
         {.update = Update::outOfDate},
         QStringLiteral("Please update Tervalin to the latest version")},
        {"forced out of date",
         true,
         false,
         false,
         true,
         false,
         {.update = Update::outOfDate},
         QStringLiteral("Please update Tervalin to stay compatible with your system")},
        {"other vendor running", true, false, false, false, true, {.otherVendor = true}, {}},
        {"all at once",
         false,
         true,
         false,
         true,
         true,
         {.permission = true, .update = Update::updateAvailable, .otherVendor = true},
         QStringLiteral("Version 2.3 of Tervalin is available")},
    };
    for (const Case& c : cases) {
        HomeFixture f;
        f.sim.accessibility.setTrusted(c.trusted);
        // Gives the trust set above 1100 ms of fixture time to reach the state before the banners
        // are read.
        f.advance(1100ms);
        if (c.updateFound)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.3"));
        f.advance(0ms);
        f.versionCheckState.setRequiresUpdate(c.requiresUpdate);
        f.preferences.set(PreferenceKeys::forceOutOfDateMode, c.forceOutOfDate);
        if (c.otherVendor)
            f.processes.processes[4242] = {QStringLiteral("keyd")};
        // Counting starts after the setup, so the signals that permission, update and version
        // changes may send are left out. What is counted comes from the two detect calls below.
        int changes = 0;
        QObject::connect(&f.state, &HomeViewState::bannersChanged, [&] { ++changes; });
        f.state.detectLogitechOptions();
        EXPECT_EQ(changes, c.otherVendor ? 1 : 0) << c.name << ": a tick announces what it found";
        // The process list has not changed, so the second look must stay silent: the count remains
        // 1 with keyd running and 0 without it.
        f.state.detectLogitechOptions();
        EXPECT_EQ(changes, c.otherVendor ? 1 : 0) << c.name << ": and only when it changed";
        EXPECT_EQ(f.state.banners(), c.expected) << c.name;
        // Each text is read only when its own banner is expected; rows without an update banner
        // leave updateText empty and unchecked.
        if (c.expected.update == Update::updateAvailable) {
            EXPECT_EQ(f.state.updateAvailableText(), c.updateText) << c.name;
        }
        if (c.expected.update == Update::outOfDate) {
            EXPECT_EQ(f.state.outOfDateText(), c.updateText) << c.name;
        }
    }
}

// Each program that takes the same devices is found by the name its process runs under, the
// first process wins, and the banner names the program; the button shows its instructions.
TEST(HomeOtherVendor, FindsEachProgramThatTakesTheSameDevices)
{
    struct Case {
        std::map<pid_t, QString> processes;
        const char* banner;  // nullptr: none
    };
    // The name must match exactly, case included: "Keyd" and "keyd.sh" find nothing. The banner
    // uses the program's display name, which can differ from the process name, as logid gives
    // logiops. In the row with two programs, pid 9 is written first, but keyd at pid 4 is expected
    // to win.
    const Case cases[] = {
        {{{3, QStringLiteral("firefox")}}, nullptr},
        {{{3, QStringLiteral("logid")}}, "Please stop logiops to use Tervalin"},
        {{{3, QStringLiteral("input-remapper-service")}}, "Please stop Input Remapper to use Tervalin"},
        {{{3, QStringLiteral("keyd")}}, "Please stop keyd to use Tervalin"},
        {{{3, QStringLiteral("kmonad")}}, "Please stop KMonad to use Tervalin"},
        {{{3, QStringLiteral("evsieve")}}, "Please stop evsieve to use Tervalin"},
        {{{3, QStringLiteral("udevmon")}}, "Please stop Interception Tools (udevmon) to use Tervalin"},
        {{{3, QStringLiteral("imwheel")}}, "Please stop IMWheel to use Tervalin"},
        {{{3, QStringLiteral("solaar")}}, "Please stop Solaar to use Tervalin"},
        {{{9, QStringLiteral("solaar")}, {4, QStringLiteral("keyd")}}, "Please stop keyd to use Tervalin"},
        {{{3, QStringLiteral("Keyd")}, {4, QStringLiteral("keyd.sh")}}, nullptr},
    };
    for (const Case& c : cases) {
        HomeFixture f;
        for (const auto& [pid, name] : c.processes)
            f.processes.processes[pid] = {name};
        QStringList shown;
        f.state.setOtherVendorPrompt([&](const ConflictingProgram& program) { shown << program.name; });
        f.state.detectLogitechOptions();
        // std::map is ordered by pid, so this is the name at the lowest pid. It serves only to
        // label a failed check.
        const QString first = c.processes.begin()->second;
        EXPECT_EQ(f.state.banners().otherVendor, c.banner != nullptr) << first.toStdString();
        EXPECT_EQ(f.state.otherVendorText(), c.banner ? QString::fromUtf8(c.banner) : QString())
            << first.toStdString();
        // Called in every row, also where nothing was found: the prompt must then not run at all,
        // so shown stays empty.
        f.state.showOtherVendorPrompt();
        EXPECT_EQ(shown.size(), c.banner ? 1 : 0) << first.toStdString();
        // Only rows with a banner have a program whose steps can be read.
        if (c.banner) {
            EXPECT_FALSE(f.state.conflictingProgram()->steps.isEmpty());
        }
    }
}

// A device whose grab failed as busy is named in the banner, with the program holding it when
// it can be found (looked up once, when the device turns up), and the button shows that
// program's instructions; the banner goes when the device does.
TEST(HomeOtherVendor, NamesADeviceAnotherProgramHolds)
{
    struct Case {
        const char* name;
        std::optional<QString> holder;  // the holding process's name; none: not found
        const char* banner;
        const char* prompt;  // nullptr: the button shows nothing
    };
    // The three outcomes of the lookup. A known program is named and has instructions to show; an
    // unknown one is named by its raw process name but has none; without a holder the text speaks
    // of another program and the button does nothing.
    const Case cases[] = {
        {"known program", QStringLiteral("keyd"),
         "MX Master 3 is held by keyd: stop it to use the device with Tervalin", "keyd"},
        {"other program", QStringLiteral("my-remapper"),
         "MX Master 3 is held by my-remapper: stop it to use the device with Tervalin", nullptr},
        {"holder not found", std::nullopt,
         "MX Master 3 is held by another program, so Tervalin cannot use it", nullptr},
    };
    for (const Case& c : cases) {
        HomeFixture f;
        const QByteArray node = "/dev/input/event7";
        // The lookup takes two steps, from the device node to pid 321 and from the pid to a name,
        // so both tables are filled. A row without a holder leaves both empty.
        if (c.holder) {
            f.processes.processes[321] = {*c.holder};
            f.processes.holders[node] = 321;
        }
        QStringList prompts;
        f.state.setOtherVendorPrompt([&](const ConflictingProgram& program) { prompts << program.name; });
        int changes = 0;
        QObject::connect(&f.state, &HomeViewState::bannersChanged, [&] { ++changes; });
        // In the first row keyd is already running, yet there is no banner, because
        // detectLogitechOptions has not been called. The banner that follows therefore comes from
        // the busy device alone.
        EXPECT_FALSE(f.state.banners().otherVendor) << c.name;
        f.sim.eventTaps.setBusyDevices({{QStringLiteral("MX Master 3"), node}});
        EXPECT_EQ(changes, 1) << c.name;
        EXPECT_TRUE(f.state.banners().otherVendor) << c.name;
        EXPECT_EQ(f.state.otherVendorText(), QString::fromUtf8(c.banner)) << c.name;
        f.state.showOtherVendorPrompt();
        EXPECT_EQ(prompts, c.prompt ? QStringList{QString::fromUtf8(c.prompt)} : QStringList{}) << c.name;
        // An empty list means that no device is held any more. That is the second change: one
        // signal for the banner appearing, one for it going.
        f.sim.eventTaps.setBusyDevices({});
        EXPECT_FALSE(f.state.banners().otherVendor) << c.name;
        EXPECT_EQ(changes, 2) << c.name;
    }
}

// Follows one timer through hidden, shown, covered, uncovered and hidden again. Becoming visible
// ticks at once and then every 2 s; while the window cannot be seen nothing ticks, and missed
// ticks are not made up for.
TEST(HomeOtherVendor, ChecksOnlyWhileTheWindowIsVisible)
{
    HomeFixture f;
    // Declared after the fixture, so the window and the timer it owns are destroyed before the
    // scheduler and window server the timer uses.
    QWidget window;
    window.resize(200, 100);
    int ticks = 0;
    auto* timer = new WindowVisibleTimer(
        f.sim.scheduler, f.sim.windowServer, 2s,
        [&] {
            ++ticks;
            f.state.detectLogitechOptions();
        },
        &window);
    f.advance(5s);
    EXPECT_EQ(ticks, 0) << "hidden";

    f.processes.processes[10] = {QStringLiteral("logid")};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    f.advance(0ms);
    EXPECT_EQ(ticks, 1) << "at once when it becomes visible";
    EXPECT_TRUE(f.state.isLogitechOptionsRunning());
    // Two periods of 2 s fit in 4 s, which takes the count from 1 to 3.
    f.advance(4s);
    EXPECT_EQ(ticks, 3) << "then every 2 s";

    // The native window exists only once the widget has been shown, so windowHandle() can be used
    // here but not before show().
    f.sim.windowServer.setCovered(window.windowHandle()->winId(), true);
    f.advance(10s);
    EXPECT_EQ(ticks, 3) << "fully covered";
    // The program goes while the window is covered, so only the tick on uncovering can notice it;
    // the flag checked below proves that this tick ran the detection.
    f.processes.processes.erase(10);
    f.sim.windowServer.setCovered(window.windowHandle()->winId(), false);
    f.advance(0ms);
    EXPECT_EQ(ticks, 4) << "uncovered: at once";
    EXPECT_FALSE(f.state.isLogitechOptionsRunning());

    window.hide();
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating());
    f.advance(10s);
    EXPECT_EQ(ticks, 4);
}

// Two rules of the timer: a new action keeps the running period, and visibility is judged by
// whichever window is the timer's parent at the moment.
TEST(WindowVisibleTimerTest, KeepsItsPhaseWhenTheActionIsReplacedAndFollowsItsWindow)
{
    HomeFixture f;
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    std::vector<QString> runs;
    auto* timer = new WindowVisibleTimer(
        f.sim.scheduler, f.sim.windowServer, 2s, [&] { runs.push_back(QStringLiteral("old")); }, &first);
    f.advance(0ms);
    EXPECT_TRUE(timer->isRepeating());
    ASSERT_EQ(runs.size(), 1u);
    // The old action ran at 0 ms and is replaced at 1500 ms. Nothing may run at 1999 ms and the
    // new action must run at 2000 ms; a restart on replacement would have put it off to 3500 ms.
    f.advance(1500ms);
    timer->setAction([&] { runs.push_back(QStringLiteral("new")); });
    f.advance(499ms);
    EXPECT_EQ(runs.size(), 1u) << "no restart when the action is replaced";
    f.advance(1ms);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs.back(), QStringLiteral("new")) << "the next tick runs the new action";

    first.showMinimized();
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating()) << "minimized";
    first.showNormal();
    f.advance(0ms);
    EXPECT_TRUE(timer->isRepeating());

    timer->setParent(&second);
    f.advance(0ms);
    // Taken after the move to the second window has settled, so that a run caused by the move
    // itself does not count as proof that ticking goes on.
    const std::size_t before = runs.size();
    f.sim.windowServer.setCovered(first.windowHandle()->winId(), true);
    f.advance(4s);
    EXPECT_GT(runs.size(), before) << "the old window's covering no longer counts";
    f.sim.windowServer.setCovered(second.windowHandle()->winId(), true);
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating()) << "the new window's does";

    // Without a parent there is no window to be visible in, so the timer stops. It also has no
    // owner left, which is why the test deletes it itself.
    timer->setParent(nullptr);
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating()) << "out of every window";
    delete timer;
}

// Clicks the cards one after another on the same state and checks the log line, the current
// device, the default mouse flag and the page on top after each.
TEST(HomeCards, OpenTheirPagesAndSetTheDevice)
{
    HomeFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    auto mouse = f.sim.hid.connect(HomeDevices::fiveButtonMouse());
    auto plain = f.sim.hid.connect(SimDevices::otherMouse());
    auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());

    struct Case {
        const char* name;
        std::function<void()> click;
        QString logLine;
        DevicePtr current;
        bool defaultMouse;
        QString page;
    };
    // Row order matters: the keyboard row expects no current device and the default mouse
    // selected, which is what the row before it left behind. The log pieces are matched as parts
    // of a line, so "buttons=?" pins the missing count, while the trackpad row accepts whatever
    // follows "buttons=".
    const std::vector<Case> cases = {
        {"a mouse with its buttons", [&] { f.state.openDevice(f.deviceOf(mouse)); },
         QStringLiteral("open device M720 Triathlon (VID=0x046D, PID=0x4082) category=mouse buttons=5"),
         f.deviceOf(mouse), false, QStringLiteral("M720 Triathlon")},
        {"a mouse without a button count", [&] { f.state.openDevice(f.deviceOf(plain)); },
         QStringLiteral("category=mouse buttons=?"), f.deviceOf(plain), false, QStringLiteral("Other")},
        {"a trackpad", [&] { f.state.openDevice(f.deviceOf(touchpad)); },
         QStringLiteral("category=trackpad buttons="), f.deviceOf(touchpad), false,
         QStringLiteral("Trackpad")},
        {"the default mouse clears the device", [&] { f.state.openDefaultMouse(); },
         QStringLiteral("open default mouse"), nullptr, true, QStringLiteral("Default Mouse")},
        {"the keyboard leaves the device state alone", [&] { f.state.openKeyboard(); },
         QStringLiteral("open keyboard"), nullptr, true, QStringLiteral("Keyboard")},
    };
    for (const Case& c : cases) {
        c.click();
        const QStringList lines = f.logLines();
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        EXPECT_TRUE(lines.last().contains(c.logLine)) << c.name << ": " << lines.last().toStdString();
        EXPECT_TRUE(sameDevice(f.deviceState.currentDevice(), c.current)) << c.name;
        EXPECT_EQ(f.deviceState.isDefaultMouseSelected(), c.defaultMouse) << c.name;
        EXPECT_EQ(HomeViewState::pageTitle(f.state.navigationPath().last()), c.page) << c.name;
    }
    // The selection is also written to the preferences, and opening the keyboard afterwards has
    // not cleared it.
    EXPECT_EQ(f.preferences.value(PreferenceKeys::isDefaultMouseSelected), true);
}

TEST(HomeBannerActions, OpenTheSiteStartTheUpdateAndAskForAccess)
{
    HomeFixture f;
    f.state.openProductSite();
    ASSERT_EQ(f.sim.workspace.openedUrls.size(), 1);
    EXPECT_EQ(f.sim.workspace.openedUrls.first(), QUrl(QStringLiteral("https://tervalin.app/")));
    f.state.requestAccessibilityPermission();
    f.state.requestAccessibilityPermission();
    EXPECT_EQ(f.sim.accessibility.trustRequests, 2) << "every click asks again";
    int prompts = 0;
    // The program must be found before the prompt is asked for. The first click then fails only
    // because no prompt is registered, which is logged; the same click works once one is.
    f.processes.processes[50] = {QStringLiteral("keyd")};
    f.state.detectLogitechOptions();
    f.state.showOtherVendorPrompt();
    EXPECT_TRUE(f.logLines().last().contains(QStringLiteral("not available"))) << "no prompt registered yet";
    f.state.setOtherVendorPrompt([&](const ConflictingProgram&) { ++prompts; });
    f.state.showOtherVendorPrompt();
    EXPECT_EQ(prompts, 1);
    f.state.installUpdate();
    EXPECT_TRUE(f.sim.updater.calls.contains(QStringLiteral("user check")));
}

}  // namespace
