#include "HomeFixture.h"

#include "platform/hid/sim/SimHidServiceClient.h"
#include "ui/kit/WindowVisibleTimer.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// What a grid item is, in a few letters: the device's product, "Default Mouse" or "Keyboard".
QStringList describe(const std::vector<DeviceDisplayable>& items)
{
    QStringList names;
    for (const DeviceDisplayable& item : items)
        names << HomeViewState::pageTitle(item);
    return names;
}

TEST(HomeGrid, OrdersMiceThenTrackpadsThenTheKeyboard)
{
    struct Case {
        const char* name;
        std::vector<SimHidService> devices;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"trackpad only: the default mouse stands in",
         {SimDevices::trackpad()},
         {"Default Mouse", "Trackpad", "Keyboard"}},
        {"a mouse and a trackpad: no default mouse",
         {SimDevices::trackpad(), SimDevices::mouse()},
         {"MX", "Trackpad", "Keyboard"}},
        {"two of each keep the manager's order within their kind",
         {SimDevices::trackpad(), SimDevices::mouse(), HomeDevices::anonymousTouchPad(),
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
        std::vector<std::shared_ptr<SimHidServiceClient>> connected;
        for (const SimHidService& device : c.devices)
            connected.push_back(f.sim.hid.connect(device));
        EXPECT_EQ(describe(f.state.displayableDevices()), c.expected) << c.name;
    }
}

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
        f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
        std::shared_ptr<SimHidServiceClient> mouse =
            c.mouse ? f.sim.hid.connect(SimDevices::mouse()) : nullptr;
        std::shared_ptr<SimHidServiceClient> trackpad = f.sim.hid.connect(SimDevices::trackpad());
        if (c.current == Current::mouse)
            f.deviceState.setCurrentDevice(f.deviceOf(mouse));
        else if (c.current == Current::trackpad)
            f.deviceState.setCurrentDevice(f.deviceOf(trackpad));
        if (c.pathNotEmpty)
            f.state.openKeyboard();
        f.state.openInitialDestination();
        QStringList path;
        for (const DeviceDisplayable& item : f.state.navigationPath())
            path << HomeViewState::pageTitle(item);
        EXPECT_EQ(path, c.expectedPath) << c.name;
        EXPECT_EQ(f.deviceState.isDefaultMouseSelected(), c.defaultMouseSelected) << c.name;
        f.state.openInitialDestination();
        EXPECT_EQ(f.state.navigationPath().size(), c.expectedPath.size()) << c.name << ": appearing again";
    }
}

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
        f.sim.accessibility.trusted = c.trusted;
        f.advance(1100ms);
        if (c.updateFound)
            f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.3"));
        f.advance(0ms);
        f.versionCheckState.setRequiresUpdate(c.requiresUpdate);
        f.preferences.set(PreferenceKeys::forceOutOfDateMode, c.forceOutOfDate);
        if (c.otherVendor)
            f.processes.processes[4242] = {QStringLiteral("com.logi.optionsplus")};
        int changes = 0;
        QObject::connect(&f.state, &HomeViewState::bannersChanged, [&] { ++changes; });
        f.state.detectLogitechOptions();
        EXPECT_GE(changes, 1) << c.name << ": every tick announces itself";
        EXPECT_EQ(f.state.banners(), c.expected) << c.name;
        if (c.expected.update == Update::updateAvailable) {
            EXPECT_EQ(f.state.updateAvailableText(), c.updateText) << c.name;
        }
        if (c.expected.update == Update::outOfDate) {
            EXPECT_EQ(f.state.outOfDateText(), c.updateText) << c.name;
        }
    }
}

TEST(HomeOtherVendor, MatchesOnlyTheExactIdentifiers)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {QStringLiteral("com.logitech.logioptionsplus"), true},
        {QStringLiteral("com.logitech.LogiOptionsPlus"), true},
        {QStringLiteral("com.logi.optionsplus"), true},
        {QStringLiteral("com.logi.OptionsPlus"), false},
        {QStringLiteral("COM.LOGITECH.LOGIOPTIONSPLUS"), false},
        {QStringLiteral("com.logitech.logioptionsplus.agent"), false},
        {QString(), false},
    };
    for (const auto& [identifier, expected] : cases)
        EXPECT_EQ(isOtherVendorRunning({QStringLiteral("firefox"), identifier}), expected)
            << identifier.toStdString();
}

TEST(HomeOtherVendor, ChecksOnlyWhileTheWindowIsVisible)
{
    HomeFixture f;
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

    f.processes.processes[10] = {QStringLiteral("com.logitech.LogiOptionsPlus")};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    f.advance(0ms);
    EXPECT_EQ(ticks, 1) << "at once when it becomes visible";
    EXPECT_TRUE(f.state.isLogitechOptionsRunning());
    f.advance(4s);
    EXPECT_EQ(ticks, 3) << "then every 2 s";

    f.sim.windowServer.setCovered(window.windowHandle()->winId(), true);
    f.advance(10s);
    EXPECT_EQ(ticks, 3) << "fully covered";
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
    const std::size_t before = runs.size();
    f.sim.windowServer.setCovered(first.windowHandle()->winId(), true);
    f.advance(4s);
    EXPECT_GT(runs.size(), before) << "the old window's covering no longer counts";
    f.sim.windowServer.setCovered(second.windowHandle()->winId(), true);
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating()) << "the new window's does";

    timer->setParent(nullptr);
    f.advance(0ms);
    EXPECT_FALSE(timer->isRepeating()) << "out of every window";
    delete timer;
}

TEST(HomeCards, OpenTheirPagesAndSetTheDevice)
{
    HomeFixture f;
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, false);
    auto mouse = f.sim.hid.connect(HomeDevices::fiveButtonMouse());
    auto plain = f.sim.hid.connect(SimDevices::otherMouse());
    auto trackpad = f.sim.hid.connect(SimDevices::trackpad());

    struct Case {
        const char* name;
        std::function<void()> click;
        QString logLine;
        DevicePtr current;
        bool defaultMouse;
        QString page;
    };
    const std::vector<Case> cases = {
        {"a mouse with its buttons", [&] { f.state.openDevice(f.deviceOf(mouse)); },
         QStringLiteral("open device M720 Triathlon (VID=0x046D, PID=0x4082) category=mouse buttons=5"),
         f.deviceOf(mouse), false, QStringLiteral("M720 Triathlon")},
        {"a mouse without a button count", [&] { f.state.openDevice(f.deviceOf(plain)); },
         QStringLiteral("category=mouse buttons=?"), f.deviceOf(plain), false, QStringLiteral("Other")},
        {"a trackpad", [&] { f.state.openDevice(f.deviceOf(trackpad)); },
         QStringLiteral("category=trackpad buttons="), f.deviceOf(trackpad), false,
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
    f.state.showOtherVendorPrompt();
    EXPECT_TRUE(f.logLines().last().contains(QStringLiteral("not available"))) << "no prompt registered yet";
    f.state.setOtherVendorPrompt([&] { ++prompts; });
    f.state.showOtherVendorPrompt();
    EXPECT_EQ(prompts, 1);
    f.state.installUpdate();
    EXPECT_TRUE(f.sim.updater.calls.contains(QStringLiteral("user check")));
}

}  // namespace
