// The targets under GNOME Shell on Wayland: a real shell, headless, with the program's
// extension enabled and two Qt windows of different applications in it.
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProgramPath.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "support/GnomeShellSession.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace {

const QString kOne = QStringLiteral("org.example.ShellOne");
const QString kTwo = QStringLiteral("org.example.ShellTwo");

GnomeShellSession* g_session = nullptr;


long count(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::count_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}

class GnomeShellTargets : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_session = new GnomeShellSession;
        g_session->startOrSkip(&GnomeShellInputTargets::installExtension, {GnomeShellInputTargets::extensionUuid()});
        // The test stands in for the program, whose bus name the extension answers.
        ASSERT_TRUE(g_session->bus()
                        .interface()
                        ->registerService(GnomeShellInputTargets::programBusName())
                        .isValid());
        s_one = g_session->openWindow(kOne);
        s_two = g_session->openWindow(kTwo);
        ASSERT_TRUE(s_one && s_two);
        ASSERT_TRUE(g_session->waitForWindow(kOne));
        ASSERT_TRUE(g_session->waitForWindow(kTwo));
        // Both fill the screen below the top bar: the one on top lies under the pointer.
        for (const QString& appId : {kOne, kTwo})
            ASSERT_TRUE(g_session->settle(appId, QStringLiteral("maximize"), QStringLiteral("maximized")));
    }
    static void TearDownTestSuite()
    {
        delete g_session;
        g_session = nullptr;
    }

    static qint32 pidOf(const QString& appId) { return qint32((appId == kOne ? s_one : s_two)->processId()); }

    // Gives `activated` the focus, with window one kept above the others or not, and puts
    // the pointer in the middle of the screen.
    static void arrange(const QString& activated, bool oneAbove)
    {
        ASSERT_TRUE(g_session->settle(activated, QStringLiteral("point"), QStringLiteral("pointed")));
        ASSERT_TRUE(g_session->window(kOne, oneAbove ? QStringLiteral("above") : QStringLiteral("below")));
        ASSERT_TRUE(g_session->settle(activated, QStringLiteral("activate"), QStringLiteral("focused")));
        // The window kept above stays on top of the one activated.
        if (oneAbove) {
            ASSERT_TRUE(g_session->settle(kOne, QStringLiteral("above"), QStringLiteral("on top")));
        }
    }

    static QProcess* s_one;
    static QProcess* s_two;
};
QProcess* GnomeShellTargets::s_one = nullptr;
QProcess* GnomeShellTargets::s_two = nullptr;

TEST_F(GnomeShellTargets, FollowTheFocusAndTheWindowUnderThePointer)
{
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }))
        << g_session->shellOutput().right(3000).constData();

    const struct {
        const char* name;
        const QString& activated;
        const QString& under;  // the window under the pointer
        bool oneAbove;         // window one is kept above the others
    } cases[] = {
        {"one activated", kOne, kOne, false},
        {"two activated", kTwo, kTwo, false},
        {"one activated again", kOne, kOne, false},
        {"two activated under one, which is kept above", kTwo, kOne, true},
    };
    for (const auto& c : cases) {
        arrange(c.activated, c.oneAbove);
        EXPECT_TRUE(waitServing([&] {
            const InputTargetsSnapshot now = targets->current();
            return now.focus.applicationIdentifier() == c.activated &&
                   now.pointer.applicationIdentifier() == c.under;
        })) << c.name << ": focus " << qPrintable(targets->current().focus.applicationIdentifier())
            << ", pointer " << qPrintable(targets->current().pointer.applicationIdentifier()) << " at "
            << targets->current().pointerX << "," << targets->current().pointerY;
        const InputTargetsSnapshot now = targets->current();
        EXPECT_EQ(now.focus.processId, pidOf(c.activated)) << c.name;
        EXPECT_EQ(now.pointer.processId, pidOf(c.under)) << c.name;
        EXPECT_NE(now.focus.window, 0u) << c.name;
        // Keys go to the focused window, the wheel to the one under the pointer.
        InputEvent key;
        key.type = InputEventType::keyDown;
        annotateWithTargets(now, key);
        EXPECT_EQ(key.targetProcessId(), pidOf(c.activated)) << c.name;
        InputEvent wheel;
        wheel.type = InputEventType::scrollWheel;
        annotateWithTargets(now, wheel);
        EXPECT_EQ(wheel.targetProcessId(), pidOf(c.under)) << c.name;
    }
    ASSERT_TRUE(g_session->window(kOne, QStringLiteral("below")));
}

// The extension follows the pointer by the shell's own signals, never on a timer: while the
// program follows and nothing moves, the shell sleeps; a move is still reported.
TEST_F(GnomeShellTargets, NothingWakesTheShellWhileNothingMoves)
{
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    arrange(kOne, false);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().focus.applicationIdentifier() == kOne; }));
    // The times the shell's main thread was woken (it sleeps in its main loop's poll).
    const auto wakeups = [] {
        const qint64 shell = g_session->shellProcessId();
        QFile status(QStringLiteral("/proc/%1/task/%1/status").arg(shell));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(-1);
        qint64 total = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return total;
    };
    ASSERT_GE(wakeups(), 0);
    // Once what the shell's start and the arrangement began has settled, a second passes with
    // few wake-ups (a timer of 16 ms alone would wake it 62 times a second).
    QList<qint64> seen;
    const bool quiet = waitFor(
        [&] {
            const qint64 first = wakeups();
            QThread::sleep(1);
            seen << wakeups() - first;
            return seen.last() < 20;
        },
        20);
    QStringList counts;
    for (const qint64 n : seen)
        counts << QString::number(n);
    EXPECT_TRUE(quiet) << "wake-ups in each second: " << qPrintable(counts.join(QStringLiteral(", ")));

    ASSERT_TRUE(g_session->window(kOne, QStringLiteral("point aside")));
    EXPECT_TRUE(waitServing([&] { return targets->current().pointerX == 540; }))
        << "the pointer is at " << targets->current().pointerX;
    ASSERT_TRUE(g_session->window(kOne, QStringLiteral("point")));
}

// The program writes the extension in the form the running shell loads.
TEST_F(GnomeShellTargets, TheExtensionWrittenIsTheFormTheRunningShellLoads)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::unique_ptr<GnomeShellInputTargets> targets =
        GnomeShellInputTargets::start({.bus = g_session->bus(), .extensionsFolder = folder.path()});
    ASSERT_TRUE(targets);
    const QString written = folder.filePath(GnomeShellInputTargets::extensionUuid());
    QFile metadata(written + QStringLiteral("/metadata.json"));
    QFile script(written + QStringLiteral("/extension.js"));
    ASSERT_TRUE(waitServing([&] { return script.exists() && metadata.exists(); }));
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly) && script.open(QIODevice::ReadOnly));
    const QJsonArray versions = QJsonDocument::fromJson(metadata.readAll()).object().value(QStringLiteral("shell-version")).toArray();
    EXPECT_TRUE(versions.contains(QString::number(g_session->shellVersion())))
        << "shell " << g_session->shellVersion() << ", metadata " << QJsonDocument(versions).toJson().constData();
    const QByteArray source = script.readAll();
    const bool module = g_session->shellVersion() >= 45;
    EXPECT_EQ(source.contains("export default class"), module);
    EXPECT_EQ(source.contains("imports.gi"), !module);
}

// Only the shell may say where input goes: a report from another client of the bus is
// refused and changes nothing.
TEST_F(GnomeShellTargets, RefuseReportsFromAnyoneButTheShell)
{
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));
    const quint64 answers = targets->answers();
    const InputTargetsSnapshot before = targets->current();

    QDBusConnection intruder = QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    const QDBusMessage reply = intruder.call(
        QDBusMessage::createMethodCall(g_session->bus().baseService(), QStringLiteral("/org/tervalin/GnomeShellTargets"),
                                       QStringLiteral("org.tervalin.GnomeShellTargets"), QStringLiteral("target"))
        << QStringLiteral("focus") << 1 << QStringLiteral("evil") << QStringLiteral("org.example.Evil") << 99u
        << 0.0 << 0.0);
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(targets->answers(), answers);
    EXPECT_EQ(targets->current().focus.applicationIdentifier(), before.focus.applicationIdentifier());
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// A wheel notch through the program's chain with a scheme for one application: reversed while
// that application's window is under the pointer, whichever window has the focus.
TEST_F(GnomeShellTargets, APerApplicationSchemeFollowsTheWindowUnderThePointer)
{
    const std::unique_ptr<GnomeShellInputTargets> targets = GnomeShellInputTargets::start({.bus = g_session->bus()});
    ASSERT_TRUE(targets);
    ASSERT_TRUE(waitServing([&] { return targets->running() && targets->current().known; }));

    FakeEvdevDevice device;
    // The chain asks about the processes as the program's does: what the targets learnt, each
    // process named as the shell names its window's application.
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
        bool oneAbove;  // window one is kept above the others, and so under the pointer
        qint32 wheel;
    } cases[] = {
        {"one under the pointer", kOne, false, 1},
        {"two under the pointer", kTwo, false, -1},
        {"one under the pointer while two has the focus", kTwo, true, 1},
    };
    for (const auto& c : cases) {
        arrange(c.activated, c.oneAbove);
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
    ASSERT_TRUE(g_session->window(kOne, QStringLiteral("below")));
}

}  // namespace

int main(int argc, char** argv)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
