// Window management under a real KWin on Wayland, headless, with Qt client windows that the
// test opens in it: the cases every desktop passes, and what belongs to KWin's form.
#include "platform/desktopactions/linux/LinuxDesktopActions.h"
#include "platform/screens/WorkAreas.h"
#include "platform/windowserver/linux/KWinWindowSystem.h"
#include "support/KWinSession.h"
#include "windows/DesktopWindowCases.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

KWinSession* g_session = nullptr;

// Numbers in the script's report that the program's types cannot hold name no window and no
// process (they were undefined conversions before), and the others are kept.
TEST(KWinReport, NumbersOutOfRangeNameNoWindowAndNoProcess)
{
    const std::optional<KWinWindowSystem::State> state = KWinWindowSystem::parseState(
        R"({"active": 1e200, "windows": [{"id": 3, "pid": 1e200}, {"id": 4294967296, "pid": 7},
            {"id": -1}, {"id": 5, "pid": -1e300}, {"id": 6.5, "pid": 2147483647}]})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->active, 0u);
    QList<std::pair<quint32, pid_t>> windows;
    for (const KWinWindowSystem::Window& w : state->windows)
        windows.append({w.id, w.pid});
    EXPECT_EQ(windows, (QList<std::pair<quint32, pid_t>>{{3, 0}, {5, 0}, {6, 2147483647}}));
}

// The strips that panels take from a monitor, as KWin tells its work area: each monitor gets
// its work area back from them, and another monitor stays whole.
TEST(MonitorWorkAreas, TheStripsTheWorkAreaLeavesOutGiveItBack)
{
    using Edge = EdgeReservation::Edge;
    const QRectF left(0, 0, 1280, 800), right(1280, 0, 1024, 768);
    const struct {
        const char* name;
        QList<std::pair<QRectF, QRectF>> monitors;  // frame, work area
        QList<std::pair<Edge, QRectF>> strips;
    } cases[] = {
        {"no panels", {{left, left}, {right, right}}, {}},
        {"a panel along the bottom of the first monitor",
         {{left, QRectF(0, 0, 1280, 756)}, {right, right}},
         {{Edge::bottom, QRectF(0, 756, 1280, 44)}}},
        {"panels on the left and the top of the second monitor",
         {{left, left}, {right, QRectF(1328, 30, 976, 738)}},
         {{Edge::left, QRectF(1280, 0, 48, 768)}, {Edge::top, QRectF(1280, 0, 1024, 30)}}},
        {"a work area that is empty", {{left, QRectF()}}, {}},
    };
    for (const auto& c : cases) {
        QList<EdgeReservation> found;
        for (const auto& [frame, workArea] : c.monitors)
            found << WorkAreas::leftOut(frame, workArea);
        QList<std::pair<Edge, QRectF>> strips;
        for (const EdgeReservation& r : found)
            strips.append({r.edge, r.area});
        EXPECT_EQ(strips, c.strips) << c.name;
        // What the monitors keep, as the program works it out from the strips.
        for (const auto& [frame, workArea] : c.monitors) {
            if (!workArea.isEmpty()) {
                EXPECT_EQ(WorkAreas::available(frame, found), workArea) << c.name;
            }
        }
    }
}

// The single virtual monitor of the session.
const QRectF kMonitor(0, 0, 1024, 768);

class KWinWindows : public DesktopWindows {
protected:
    static void SetUpTestSuite()
    {
        g_session = new KWinSession;
        g_session->startOrSkip();
    }
    static void TearDownTestSuite()
    {
        delete g_session;
        g_session = nullptr;
    }

    void SetUp() override
    {
        system = std::make_unique<KWinWindowSystem>(g_session->bus());
        ASSERT_TRUE(waitServing([&] { return system->isAvailable() && system->outputs(); }, 20))
            << "KWin did not run the script or tell its monitors";
        const QList<KWinWindowSystem::Output> outputs = *system->outputs();
        ASSERT_EQ(outputs.size(), 1);
        EXPECT_EQ(outputs[0].frame, kMonitor);
        f.sim->screens.list = {{kMonitor, 1.0, true, outputs[0].workArea}};
        f.sim->screens.pointer = kMonitor.center();
    }

    void TearDown() override
    {
        dropComponents();
        for (QProcess* process : processes)
            process->kill();
        // Gone from KWin before the next test counts windows.
        EXPECT_TRUE(waitServing([&] {
            const auto list = system->windows(0);
            return list && std::none_of(list->begin(), list->end(), [&](const WindowListRecord& r) {
                       return std::any_of(processes.begin(), processes.end(), [&](QProcess* p) {
                           return r.ownerPid == pid_t(p->processId()) || p->state() == QProcess::NotRunning;
                       });
                   });
        }, 20));
        system.reset();
    }

    Forms forms() override { return {system.get(), system.get(), system.get()}; }

    QList<Opened> open(const QString& name, int count = 1) override
    {
        QStringList titles;
        for (int i = 1; i <= count; ++i)
            titles << (count > 1 ? QStringLiteral("%1 %2").arg(name).arg(i) : name);
        QProcess* process = g_session->openWindow(name, QStringList{QString()} + titles);
        EXPECT_TRUE(process) << "the test window did not start";
        if (!process)
            return {};
        processes << process;
        const pid_t pid = pid_t(process->processId());
        QList<Opened> out;
        const bool listed = waitServing(
            [&] {
                out.clear();
                const auto list = system->windows(WindowListOption::onScreenOnly);
                for (const QString& title : titles)
                    for (const WindowListRecord& r : list.value_or(QList<WindowListRecord>{}))
                        if (r.ownerPid == pid && r.name == title)
                            out << Opened{WindowElement{*r.number}, pid, title};
                return out.size() == count;
            },
            20);
        EXPECT_TRUE(listed) << "KWin did not show " << count << " window(s) of " << name.toStdString();
        if (!listed)
            return {};
        // Each comes to the front in turn.
        for (const Opened& o : out) {
            EXPECT_EQ(system->activate(o.window), WindowElementError::none);
            EXPECT_TRUE(waitServing([&] { return system->focusedWindow(pid).window == o.window; }))
                << o.title.toStdString() << " was not activated";
        }
        return out;
    }

    std::unique_ptr<KWinWindowSystem> system;
    QList<QProcess*> processes;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(KWin, DesktopWindowCases, KWinWindows);

namespace {

using KWinForm = KWinWindows;

// Only KWin may say what the windows are or take the commands for them: a call from another
// client of the bus is refused and changes nothing.
TEST_F(KWinForm, RefusesCallsFromAnyoneButKWin)
{
    const QList<Opened> opened = open(QStringLiteral("guarded"));
    ASSERT_EQ(opened.size(), 1);
    QDBusConnection intruder = QDBusConnection::connectToBus(g_session->busAddress(), QStringLiteral("intruder"));
    ASSERT_TRUE(intruder.isConnected());
    for (const auto& [member, arguments] :
         {std::pair{QStringLiteral("report"), QVariantList{QStringLiteral(R"({"windows": [], "active": 0})")}},
          std::pair{QStringLiteral("commands"), QVariantList{}}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(g_session->bus().baseService(),
                                                           QStringLiteral("/org/tervalin/KWinWindows"),
                                                           QStringLiteral("org.tervalin.KWinWindows"), member);
        call.setArguments(arguments);
        const QDBusMessage reply = intruder.call(call, QDBus::BlockWithGui, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << member.toStdString();
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")) << member.toStdString();
    }
    EXPECT_EQ(system->title(opened[0].window), opened[0].title);
    QDBusConnection::disconnectFromBus(QStringLiteral("intruder"));
}

// Workspace switching and Show Desktop through KWin's own interface, where no X11 window
// manager takes root-window messages: past the last desktop nothing moves and nothing fails.
TEST_F(KWinForm, SwitchesDesktopsAndShowsTheDesktop)
{
    const QList<Opened> opened = open(QStringLiteral("desktops"));
    ASSERT_EQ(opened.size(), 1);
    const auto kwin = [&](const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path, interface, method);
        call.setArguments(arguments);
        return g_session->bus().call(call);
    };
    // A second desktop beside the first.
    const QDBusMessage created = kwin(QStringLiteral("/VirtualDesktopManager"), QStringLiteral("org.kde.KWin.VirtualDesktopManager"),
                                      QStringLiteral("createDesktop"), {1u, QStringLiteral("Two")});
    ASSERT_EQ(created.type(), QDBusMessage::ReplyMessage) << qPrintable(created.errorMessage());
    // The current desktop's place, from 1, as KWin's desktop manager tells it.
    const auto current = [&] {
        const auto property = [&](const QString& name) {
            return kwin(QStringLiteral("/VirtualDesktopManager"), QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("Get"), {QStringLiteral("org.kde.KWin.VirtualDesktopManager"), name})
                .arguments()
                .value(0)
                .value<QDBusVariant>()
                .variant();
        };
        const QString id = property(QStringLiteral("current")).toString();
        const QDBusArgument desktops = property(QStringLiteral("desktops")).value<QDBusArgument>();
        desktops.beginArray();
        while (!desktops.atEnd()) {
            uint position = 0;
            QString each, name;
            desktops.beginStructure();
            desktops >> position >> each >> name;
            desktops.endStructure();
            if (each == id)
                return int(position) + 1;
        }
        return 0;
    };
    LinuxDesktopActions actions({}, QStringLiteral("KDE"), kwinDesktopRoute(g_session->bus()));
    const struct {
        DesktopAction action;
        int desktop;
        bool showing;  // KWin shows the desktop
    } cases[] = {
        {DesktopAction::desktopRight, 2, false}, {DesktopAction::desktopRight, 2, false},
        {DesktopAction::desktopLeft, 1, false},  {DesktopAction::desktopLeft, 1, false},
        {DesktopAction::showDesktop, 1, true},   {DesktopAction::showDesktop, 1, false},
    };
    for (const auto& c : cases) {
        const Status done = actions.perform(c.action);
        EXPECT_TRUE(done.ok()) << qPrintable(done.ok() ? QString() : done.message());
        EXPECT_TRUE(waitServing([&] { return current() == c.desktop; }, 5)) << c.desktop << ", not " << current();
        const QDBusMessage showing = g_session->bus().call(
            QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
                                           QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
            << QStringLiteral("org.kde.KWin") << QStringLiteral("showingDesktop"));
        EXPECT_EQ(showing.arguments().value(0).value<QDBusVariant>().variant().toBool(), c.showing);
    }
}

// Maximise and restore at the program's own pace, the read-back not held until KWin caught up:
// the window gets its first frame back every time, and no snap is logged as failed.
TEST_F(KWinForm, MaximisesAndRestoresAgainAndAgain)
{
    const QList<Opened> opened = open(QStringLiteral("maximised"));
    ASSERT_EQ(opened.size(), 1);
    const WindowElement w = opened[0].window;
    ASSERT_TRUE(frontmostBecomes(opened[0].pid));
    const std::optional<QRectF> before = frameOf(w);
    ASSERT_TRUE(before);
    for (int round = 1; round <= 4; ++round) {
        for (const QRectF& expected : {workArea(), *before}) {
            actions().toggleMaximizeWindow(log);
            runAnimations();
            EXPECT_TRUE(frameBecomes(w, expected))
                << "round " << round << ": " << describe(frameOf(w)) << ", not " << describe(expected);
            // Past the read-back, which waits for KWin.
            waitServing([] { return false; }, 1.6);
        }
    }
    for (const SystemLogEntry& entry : f.sim->systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), {}))
        EXPECT_NE(entry.level, SystemLogLevel::Error) << qPrintable(entry.message);
}

}  // namespace
