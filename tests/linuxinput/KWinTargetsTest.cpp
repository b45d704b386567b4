// The targets under KWin on Wayland: a real KWin, headless, with two Qt windows of different
// applications in it.
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProgramPath.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/targets/linux/KWinInputTargets.h"
#include "support/FocusWatch.h"
#include "support/KWinSession.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

const QString kOne = QStringLiteral("org.example.KWinOne");
const QString kTwo = QStringLiteral("org.example.KWinTwo");

KWinSession* g_session = nullptr;

// Runs `change` (script, with the window as `w`) on the window of `appId`.
bool inWindow(const QString& appId, const QString& change)
{
    return g_session->runScript(QStringLiteral(R"JS(
var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < list.length; ++i) {
    var w = list[i];
    if (String(w.desktopFileName) === "%1") {
        %2
    }
}
)JS")
                                     .arg(appId, change));
}

// Gives the window of `appId` the focus; KWin raises it.
bool activate(const QString& appId)
{
    return inWindow(appId, QStringLiteral(R"JS(
        if (workspace.activeWindow !== undefined)
            workspace.activeWindow = w;
        else
            workspace.activeClient = w;)JS"));
}

long count(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::count_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}

// Before the tests that need KWin, which end the program as skipped where it cannot start.
TEST(KWinDesktopFileNames, AreTheDesktopFileIds)
{
    const struct {
        const char* given;
        const char* identifier;
    } cases[] = {
        {"org.kde.dolphin", "org.kde.dolphin"},
        {"firefox.desktop", "firefox"},
        {"/usr/share/applications/org.gnome.Terminal.desktop", "org.gnome.Terminal"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KWinInputTargets::desktopFileIdentifier(QString::fromUtf8(c.given)), QString::fromUtf8(c.identifier))
            << c.given;
}

class KWinTargets : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_session = new KWinSession;
        g_session->startOrSkip();
        s_one = g_session->openWindow(kOne);
        s_two = g_session->openWindow(kTwo);
        ASSERT_TRUE(s_one && s_two);
        ASSERT_TRUE(g_session->waitForWindow(kOne));
        ASSERT_TRUE(g_session->waitForWindow(kTwo));
        // Both fill the screen: the one on top lies under the cursor.
        for (const QString& appId : {kOne, kTwo})
            ASSERT_TRUE(inWindow(appId, QStringLiteral("w.setMaximize(true, true);")));
    }
    static void TearDownTestSuite()
    {
        delete g_session;
        g_session = nullptr;
    }

    static qint32 pidOf(const QString& appId) { return qint32((appId == kOne ? s_one : s_two)->processId()); }

    static QProcess* s_one;
    static QProcess* s_two;
};
QProcess* KWinTargets::s_one = nullptr;
QProcess* KWinTargets::s_two = nullptr;

TEST_F(KWinTargets, FollowTheFocusAndTheWindowUnderTheCursor)
{
    const std::unique_ptr<KWinInputTargets> targets = KWinInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));

    const struct {
        const char* name;
        const QString& activated;
        const QString& under;  // the window under the cursor
        bool oneAbove;         // window one is kept above the others
    } cases[] = {
        {"one activated", kOne, kOne, false},
        {"two activated", kTwo, kTwo, false},
        {"one activated again", kOne, kOne, false},
        {"two activated under one, which is kept above", kTwo, kOne, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(inWindow(kOne, QStringLiteral("w.keepAbove = %1;").arg(c.oneAbove ? "true" : "false")));
        ASSERT_TRUE(activate(c.activated));
        EXPECT_TRUE(waitServing([&] {
            const InputTargetsSnapshot now = targets->current();
            return now.focus.applicationIdentifier() == c.activated &&
                   now.pointer.applicationIdentifier() == c.under;
        })) << c.name << ": focus " << qPrintable(targets->current().focus.applicationIdentifier())
            << ", pointer " << qPrintable(targets->current().pointer.applicationIdentifier());
        const InputTargetsSnapshot now = targets->current();
        EXPECT_EQ(now.focus.processId, pidOf(c.activated)) << c.name;
        EXPECT_EQ(now.pointer.processId, pidOf(c.under)) << c.name;
        EXPECT_NE(now.focus.window, 0u) << c.name;
        // The cursor stays where KWin put it: the middle of the screen.
        EXPECT_NEAR(now.pointerX, 512, 1) << c.name;
        EXPECT_NEAR(now.pointerY, 384, 1) << c.name;
        // Keys go to the focused window, the wheel to the one under the cursor.
        InputEvent key;
        key.type = InputEventType::keyDown;
        annotateWithTargets(now, key);
        EXPECT_EQ(key.targetProcessId(), pidOf(c.activated)) << c.name;
        InputEvent wheel;
        wheel.type = InputEventType::scrollWheel;
        annotateWithTargets(now, wheel);
        EXPECT_EQ(wheel.targetProcessId(), pidOf(c.under)) << c.name;
    }
    ASSERT_TRUE(inWindow(kOne, QStringLiteral("w.keepAbove = false;")));
}

// The focus moving from one window to another is published as it comes to rest: never a
// snapshot in between whose focus names no window, which would send keys to no application.
// Once no window has the focus, that is published.
TEST_F(KWinTargets, TheFocusMovesWithoutPassingThroughNoWindow)
{
    const std::unique_ptr<KWinInputTargets> targets = KWinInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));
    ASSERT_TRUE(activate(kOne));
    ASSERT_TRUE(waitServing([&] { return targets->current().focus.applicationIdentifier() == kOne; }));
    WindowlessFocusWatch watch(*targets);
    for (const QString& appId : {kTwo, kOne, kTwo, kOne}) {
        EXPECT_TRUE(activate(appId));
        EXPECT_TRUE(waitServing([&] { return targets->current().focus.applicationIdentifier() == appId; }))
            << qPrintable(appId) << ": " << qPrintable(targets->current().focus.applicationIdentifier()) << " "
            << targets->current().focus.window << " after " << targets->answers() << " reports";
    }
    EXPECT_EQ(watch.stop(), 0);

    // Both windows minimised: no window has the focus.
    for (const QString& appId : {kOne, kTwo})
        ASSERT_TRUE(inWindow(appId, QStringLiteral("w.minimized = true;")));
    EXPECT_TRUE(waitServing([&] { return targets->current().focus.window == 0; }))
        << qPrintable(targets->current().focus.applicationIdentifier());
    for (const QString& appId : {kOne, kTwo})
        ASSERT_TRUE(inWindow(appId, QStringLiteral("w.minimized = false;")));
    ASSERT_TRUE(activate(kOne));
    EXPECT_TRUE(waitServing([&] { return targets->current().focus.applicationIdentifier() == kOne; }));
}

// A window on another workspace is not under the cursor, though its frame holds it.
TEST_F(KWinTargets, AWindowOnAnotherWorkspaceIsNotUnderTheCursor)
{
    const std::unique_ptr<KWinInputTargets> targets = KWinInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));
    const QDBusMessage created = g_session->bus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/VirtualDesktopManager"),
                                       QStringLiteral("org.kde.KWin.VirtualDesktopManager"), QStringLiteral("createDesktop"))
        << 1u << QStringLiteral("Two"));
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << qPrintable(created.errorMessage());
    ASSERT_TRUE(activate(kTwo));
    ASSERT_TRUE(waitServing([&] { return targets->current().pointer.applicationIdentifier() == kTwo; }));
    // KWin 6 gives a window's workspaces as a list of objects, KWin 5 as a number.
    ASSERT_TRUE(inWindow(kTwo, QStringLiteral(R"JS(
        if (workspace.windowList) w.desktops = [workspace.desktops[1]]; else w.desktop = 2;)JS")));
    EXPECT_TRUE(waitServing([&] { return targets->current().pointer.applicationIdentifier() == kOne; }))
        << qPrintable(targets->current().pointer.applicationIdentifier());
    ASSERT_TRUE(inWindow(kTwo, QStringLiteral(R"JS(
        if (workspace.windowList) w.desktops = [workspace.currentDesktop]; else w.desktop = workspace.currentDesktop;)JS")));
    EXPECT_TRUE(waitServing([&] { return targets->current().pointer.applicationIdentifier() == kTwo; }))
        << qPrintable(targets->current().pointer.applicationIdentifier());
}

// Only KWin may say where input goes: a call from another client of the bus is refused and
// changes nothing.
TEST_F(KWinTargets, RefuseReportsFromAnyoneButKWin)
{
    const std::unique_ptr<KWinInputTargets> targets = KWinInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));
    const quint64 answers = targets->answers();
    const InputTargetsSnapshot before = targets->current();

    // Another client: a connection of its own, as a program of someone else's would have.
    QDBusConnection intruder = QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    const QDBusMessage reply = intruder.call(
        QDBusMessage::createMethodCall(g_session->bus().baseService(), QStringLiteral("/org/tervalin/KWinTargets"),
                                       QStringLiteral("org.tervalin.KWinTargets"), QStringLiteral("target"))
        << QStringLiteral("focus") << 1 << QStringLiteral("evil") << QStringLiteral("org.example.Evil") << 99u
        << 0.0 << 0.0);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(targets->answers(), answers);
    EXPECT_EQ(targets->current().focus.applicationIdentifier(), before.focus.applicationIdentifier());
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// A wheel notch through the program's chain with a scheme for one application: reversed while
// that application's window is under the cursor, whichever window has the focus.
TEST_F(KWinTargets, APerApplicationSchemeFollowsTheWindowUnderTheCursor)
{
    const std::unique_ptr<KWinInputTargets> targets = KWinInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));

    FakeEvdevDevice device;
    // The chain asks about the processes as the program's does: what the targets learnt, each
    // process named as KWin names its window's application.
    const TargetApplications applications(*targets);
    ProgramPath path(QStringLiteral(R"([{"if": {"app": "%1"}, "scrolling": {"reverse": true}}])").arg(kTwo), {},
                     [&targets](InputEvent& event) { annotateWithTargets(targets->current(), event); }, nullptr,
                     LinuxEventTaps::kTimeLimit, &applications);
    ASSERT_TRUE(path.taps.isGrabbing());
    const std::vector<input_event> notch = {makeInputEvent(EV_REL, REL_WHEEL, 1),
                                            makeInputEvent(EV_REL, REL_WHEEL_HI_RES, 120),
                                            makeInputEvent(EV_SYN, SYN_REPORT, 0)};
    const struct {
        const char* name;
        const QString& activated;
        bool oneAbove;  // window one is kept above the others, and so under the cursor
        qint32 wheel;
    } cases[] = {
        {"one under the cursor", kOne, false, 1},
        {"two under the cursor", kTwo, false, -1},
        {"one under the cursor while two has the focus", kTwo, true, 1},
        {"one again", kOne, false, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(inWindow(kOne, QStringLiteral("w.keepAbove = %1;").arg(c.oneAbove ? "true" : "false")));
        ASSERT_TRUE(activate(c.activated));
        const QString& under = c.oneAbove ? kOne : c.activated;
        ASSERT_TRUE(waitServing([&] {
            const InputTargetsSnapshot now = targets->current();
            return now.focus.applicationIdentifier() == c.activated && now.pointer.applicationIdentifier() == under;
        })) << c.name;
        device.send(notch);
        const std::vector<input_event> seen = device.readOutputUntil([](const std::vector<input_event>& e) {
            return count(e, EV_REL, REL_WHEEL, 1) + count(e, EV_REL, REL_WHEEL, -1) > 0;
        });
        EXPECT_EQ(count(seen, EV_REL, REL_WHEEL, c.wheel), 1) << c.name;
        EXPECT_EQ(count(seen, EV_REL, REL_WHEEL, -c.wheel), 0) << c.name;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
