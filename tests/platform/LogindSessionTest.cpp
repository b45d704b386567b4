#include "platform/session/linux/LogindSessionEvents.h"
#include "platform/session/linux/SessionBusAddress.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>

namespace {

// The bus the environment names is kept; without one, the user's bus socket is named (whether
// it exists or not), so that no library starts a daemon of its own.
TEST(SessionBusAddress, NamesAnExistingBusAndNeverAutolaunch)
{
    struct Case {
        QByteArray named;
        QByteArray runtime;
        QByteArray expected;
    };
    // A relative runtime folder is not used; the user ID 1000 passed below then gives
    // /run/user/1000. In the last case the blank, semicolon and comma become %20, %3b and %2c,
    // because a bare semicolon or comma would separate parts of a D-Bus address.
    const Case cases[] = {
        {"unix:path=/tmp/bus-1", "/run/user/7", "unix:path=/tmp/bus-1"},
        {"", "/run/user/7", "unix:path=/run/user/7/bus"},
        {"  ", "", "unix:path=/run/user/1000/bus"},
        {"", "relative/dir", "unix:path=/run/user/1000/bus"},
        {"", "/tmp/a b;c,d", "unix:path=/tmp/a%20b%3bc%2cd/bus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sessionBusAddress(c.named, c.runtime, 1000), c.expected) << c.runtime.constData();
}

// Returned by the lookup, used to register the session object and named in its signals; the three
// have to agree for the facility to find and follow the session.
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

// The parts of logind the session facility reads: the manager's session lookup and the
// session's Active property. Lives on a thread of its own, so that the facility's blocking
// calls from the main thread are answered.
class FakeManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    // Answers with the one session whatever the process ID. The slot's name and its uint argument
    // are what callers see on the bus, so renaming or retyping it breaks the lookup.
    QDBusObjectPath GetSessionByPID(uint pid) { return QDBusObjectPath(kSessionPath); }
};

class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool Active READ active)
public:
    // Stays true even after setActive(false), which only sends a signal; the new state travels in
    // the signal's arguments.
    bool active() const { return true; }
};

// start() has to succeed before the other methods are of use, since it fills in the address that
// the connection is made with.
struct FakeLogind {
    QProcess daemon;
    QString address;
    QThread thread;
    FakeManager manager;
    FakeSession session;

    bool start()
    {
        // Runs in the child before the daemon is executed: the kernel then kills the daemon if the
        // test dies without reaching the destructor.
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        // Without forking, the daemon stays the process that QProcess can kill, and it prints its
        // address to standard output, where it is read below.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead(5000))
            return false;
        address = QString::fromUtf8(daemon.readLine().trimmed());
        thread.start();
        // The objects move before they are registered, so the calls are delivered to the worker's
        // event loop. Qt lets an object be pushed only from the thread it currently belongs to,
        // here the one that made it.
        manager.moveToThread(&thread);
        session.moveToThread(&thread);
        QDBusConnection bus = connection();
        return bus.isConnected() && bus.registerService(QStringLiteral("org.freedesktop.login1")) &&
               bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerObject(kSessionPath, &session, QDBusConnection::ExportAllProperties);
    }
    QDBusConnection connection()
    {
        // Qt hands back the existing connection when the name is already taken, so later calls
        // share the one that start() opened.
        return QDBusConnection::connectToBus(address, QStringLiteral("fake-logind"));
    }

    void setActive(bool active)
    {
        QDBusMessage changed =
            QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("PropertiesChanged"));
        // The standard argument order: interface, changed values, then names of properties that
        // became invalid, of which there are none.
        changed << QStringLiteral("org.freedesktop.login1.Session")
                << QVariantMap{{QStringLiteral("Active"), active}} << QStringList();
        connection().send(changed);
    }
    void prepareForSleep(bool starting)
    {
        QDBusMessage sleep = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                        QStringLiteral("org.freedesktop.login1.Manager"),
                                                        QStringLiteral("PrepareForSleep"));
        sleep << starting;
        connection().send(sleep);
    }

    ~FakeLogind()
    {
        // The connection goes first, then the worker is stopped and waited for, because a QThread
        // must not be destroyed while it runs and the two objects living on it are destroyed right
        // after this body.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
        thread.quit();
        thread.wait();
        daemon.kill();
        daemon.waitForFinished();
    }
};

// Runs the event loop in slices of up to 20 ms for about 5 seconds at most. The condition is
// evaluated once more for the result, so it should have no side effects.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(LogindSessionEvents, FollowsTheSessionsActivePropertyAndTheWake)
{
    FakeLogind logind;
    ASSERT_TRUE(logind.start());
    // The system bus is the test's own. A connection of its own, since another test in this
    // program may have opened the process's shared system-bus connection already.
    LogindSessionEvents events(
        QDBusConnection::connectToBus(logind.address, QStringLiteral("test-system-bus")));
    QList<SessionChange> seen;
    // The callback writes to the list, which is declared earlier and so outlives the subscription.
    Subscription subscription = events.observe([&](SessionChange change) { seen << change; });
    EXPECT_EQ(events.sessionPath(), kSessionPath);

    logind.setActive(false);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    logind.setActive(false);  // repeated: no news
    logind.setActive(true);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // Going to sleep must add nothing; only the signal with false, sent on waking, gives the third
    // entry.
    logind.prepareForSleep(true);
    logind.prepareForSleep(false);
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (QList<SessionChange>{SessionChange::resignedActive, SessionChange::becameActive,
                                          SessionChange::didWake}));
}

}  // namespace

#include "LogindSessionTest.moc"
