// The tray icon and a popover in a headless sway session with a real tray host (waybar's tray,
// which also runs the StatusNotifierWatcher), read back over the session's bus as a host reads
// them; skipped, with the reason, where sway or waybar cannot run.
#include "support/PrivateBus.h"
#include "support/WaitFor.h"
#include "support/WaylandSession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Plays a third party on a private session bus between a tray host and the client program. The
// icon tests find the client's item through the watcher, read its properties over D-Bus and call
// its menu and activation methods, while the popover test moves the compositor's focus instead.
// Commands reach the client on its standard input, and its answers come back through the events
// file, which is polled. The bus has to be up before host or client starts, as both learn its
// address from their environment. Whether the host or the client starts first is part of what is
// tested.
constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

// One entry of an exported menu and its children.
struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

// Reads one dbusmenu layout structure, (ia{sv}av), and recurses into its children. The fields must
// be taken in wire order, since the argument is a stream. Children are appended, so `node` should
// come in fresh.
void readNode(const QDBusArgument& argument, MenuNode& node)
{
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuNode childNode;
        // A child arrives inside a variant, and QtDBus leaves a structure it has no type for as a
        // QDBusArgument, which has its own read position for the recursion.
        readNode(qvariant_cast<QDBusArgument>(child.variant()), childNode);
        node.children.append(childNode);
    }
    argument.endArray();
    argument.endStructure();
}

struct Pixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;  // network byte order, a pixel after another
};

// Reads an a(iiay) array from the argument's present position and leaves the position just behind
// it, so it serves for a whole property as well as for the array in the middle of the tooltip
// structure. An empty array gives an empty list.
QList<Pixmap> readPixmaps(const QDBusArgument& argument)
{
    QList<Pixmap> pixmaps;
    argument.beginArray();
    while (!argument.atEnd()) {
        Pixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.argb;
        argument.endStructure();
        pixmaps.append(pixmap);
    }
    argument.endArray();
    return pixmaps;
}

class TraySession : public ::testing::Test {
protected:
    // Runs once, before the first test. Without waybar the whole process ends with the skip exit
    // code, so no test is reported as passed or failed.
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("waybar")).isEmpty()) {
            std::fprintf(stderr, "SKIPPED: waybar, the tray host of these tests, is not installed\n");
            // std::_Exit runs no destructors or exit handlers and need not flush streams, so the
            // reason is pushed out first.
            std::fflush(stderr);
            std::_Exit(WaylandSession::kSkipExitCode);
        }
        WaylandSession::shared();
    }

    // The host, the program's side and this test share a session bus of the test's own user
    // (the host and the program run as that user, not as the compositor's).
    void SetUp() override
    {
        // A failed assertion in here skips the test body, but TearDown still runs and has to cope
        // with whatever was not set up yet.
        ASSERT_TRUE(folder.isValid());
        events = folder.filePath(QStringLiteral("events"));
        QString error;
        busAddress =
            startPrivateBus(daemon, QStringLiteral("session"), folder.filePath(QStringLiteral("bus")),
                            folder.filePath(QStringLiteral("bus.conf")), false, error);
        ASSERT_FALSE(busAddress.isEmpty()) << error.toStdString();
        // A named connection to the private address, as QDBusConnection::sessionBus() would follow
        // this process's own environment. The name is used again by the next test, so TearDown has
        // to give it up.
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(busAddress, QStringLiteral("tray-test")));
        ASSERT_TRUE(bus->isConnected()) << bus->lastError().message().toStdString();
    }

    // Takes things down in reverse: the clients first, then this test's connection, then the
    // daemon they all talk to.
    void TearDown() override
    {
        for (QProcess* client : clients) {
            client->kill();
            client->waitForFinished(5000);
        }
        // Qt closes a named connection once no QDBusConnection object refers to it, so the held
        // one goes before the disconnect.
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("tray-test"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // Starts a program in the Wayland session on the private bus and notes it for TearDown to
    // kill. The address is inserted last, so it wins over one in `extra`. Returns null when the
    // session could not open the program.
    QProcess* open(const QString& program, const QStringList& arguments,
                   QProcessEnvironment extra = QProcessEnvironment())
    {
        extra.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        QProcess* client = wayland.open(program, arguments, extra);
        if (client)
            clients.append(client);
        return client;
    }

    // A tray host on a bar along the top of the screen; true once its watcher has a host.
    bool startHost()
    {
        // Makes a second call harmless: no second waybar is started on the same bus.
        if (hostRunning())
            return true;
        const QString config = folder.filePath(QStringLiteral("waybar.json"));
        const QString style = folder.filePath(QStringLiteral("waybar.css"));
        QFile configFile(config);
        QFile styleFile(style);
        if (!configFile.open(QIODevice::WriteOnly) || !styleFile.open(QIODevice::WriteOnly))
            return false;
        configFile.write(R"({"layer": "top", "position": "top", "height": 26, "modules-right": ["tray"],
                             "tray": {"icon-size": 16}})");
        styleFile.write("* { font-size: 12px; }\n");
        // QFile buffers what is written, so both files are closed before waybar is started to read
        // them.
        configFile.close();
        styleFile.close();
        if (!open(QStringLiteral("waybar"), {QStringLiteral("-c"), config, QStringLiteral("-s"), style}))
            return false;
        // A started process is not yet a host: the watcher's name and its host registration appear
        // some time later.
        return waitFor([&] { return hostRunning(); }, 30);
    }

    bool hostRunning()
    {
        // The name is checked first, because a property call to a name without an owner has nobody
        // to answer it.
        if (!bus->interface()->isServiceRegistered(QString::fromLatin1(kWatcher)).value())
            return false;
        return watcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
    }

    // Reads one property with a plain Get call, waiting at most 5 s. An error, a timeout or an
    // empty reply gives an invalid QVariant, which callers see as false, an empty string or an
    // empty list. Structures and arrays of structures come back as a QDBusArgument for the caller
    // to read.
    QVariant property(const QString& service, const QString& path, const QString& interface,
                      const QString& name)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << interface << name;
        const QDBusMessage reply = bus->call(call, QDBus::Block, 5000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
    }

    QVariant watcherProperty(const QString& name)
    {
        return property(QString::fromLatin1(kWatcher), QStringLiteral("/StatusNotifierWatcher"),
                        QString::fromLatin1(kWatcher), name);
    }

    // The registered item of the process `pid`: its bus name and object path; empty when none.
    std::pair<QString, QString> itemOf(qint64 pid)
    {
        for (const QString& entry :
             watcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList()) {
            // An entry may be a bus name with an object path behind it or a bare bus name. For
            // example ":1.7/Some/Item" splits at index 4 into ":1.7" and "/Some/Item", while
            // ":1.7" alone gets the default path.
            const qsizetype slash = entry.indexOf(QLatin1Char('/'));
            const QString service = slash < 0 ? entry : entry.left(slash);
            const QString path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : entry.mid(slash);
            // The bus itself says which process owns the name, so the match does not depend on how
            // the item calls itself.
            if (bus->interface()->servicePid(service).value() == uint(pid))
                return {service, path};
        }
        return {};
    }

    // Reads the whole file anew at each call. A file the client has not created yet counts as no
    // lines, so polling can begin before its first report.
    QStringList eventLines()
    {
        QFile file(events);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Looks for the exact line anywhere in the file, including lines written before the call. A
    // second occurrence of the same event therefore cannot be told from the first.
    bool waitForEvent(const QString& line, double seconds = 20)
    {
        return waitFor([&] { return eventLines().contains(line); }, seconds);
    }

    // Starts the client with the events file as its first argument and waits up to 30 s for its
    // "available" line, whichever value it has. That line is written before the icon is made
    // visible, so callers still have to wait for the item to register. On a timeout it returns
    // null, but the process is already noted for TearDown.
    QProcess* startClient(const QStringList& arguments = {}, QProcessEnvironment extra = QProcessEnvironment())
    {
        extra.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        extra.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        QProcess* client = open(QStringLiteral(TRAY_SESSION_CLIENT), QStringList{events} + arguments, extra);
        if (client &&
            !waitFor([&] { return !eventLines().filter(QStringLiteral("available")).isEmpty(); }, 30))
            return nullptr;
        return client;
    }

    void send(QProcess& client, const char* command)
    {
        client.write(QByteArray(command) + '\n');
        // No event loop runs here, so QProcess would keep the command in its buffer without this
        // wait. It covers the writing alone; the effect has to be awaited through the events or
        // the bus.
        client.waitForBytesWritten(5000);
    }

    // The tooltip's title, and an icon of the colour the program drew.
    void expectToolTipAndIcon(const QString& service, const QString& path)
    {
        const QString itemInterface = QString::fromLatin1(kItemInterface);
        const QDBusArgument toolTip =
            qvariant_cast<QDBusArgument>(property(service, path, itemInterface, QStringLiteral("ToolTip")));
        QString iconName;
        QString title;
        QString subTitle;
        // The structure is (sa(iiay)ss): icon name, pixmaps, title, text.
        toolTip.beginStructure();
        toolTip >> iconName;
        // The pixmaps are read just to move past them to the title.
        readPixmaps(toolTip);
        toolTip >> title >> subTitle;
        toolTip.endStructure();
        EXPECT_EQ(title, QStringLiteral("Tervalin tray test"));
        const QList<Pixmap> pixmaps = readPixmaps(qvariant_cast<QDBusArgument>(
            property(service, path, itemInterface, QStringLiteral("IconPixmap"))));
        ASSERT_FALSE(pixmaps.isEmpty()) << "no icon";
        for (const Pixmap& pixmap : pixmaps) {
            // Four bytes a pixel; checked before the index below relies on it. A failed ASSERT
            // leaves this helper, not the test that called it.
            ASSERT_EQ(pixmap.argb.size(), pixmap.width * pixmap.height * 4);
            // Byte offset of the middle pixel: for 32 by 32 it is (16 * 32 + 16) * 4 = 2112.
            const int centre = (pixmap.height / 2 * pixmap.width + pixmap.width / 2) * 4;
            // Alpha first, then red, green and blue of the colour the client fills its pixmap
            // with. One colour covers the whole picture, so the middle holds it at whatever size
            // the icon is sent.
            EXPECT_EQ(pixmap.argb.mid(centre, 4), QByteArray("\xff\x2a\x7f\xd4", 4)) << pixmap.width;
        }
    }

    WaylandSession& wayland = WaylandSession::shared();
    QTemporaryDir folder;
    QProcess daemon;
    QString busAddress;
    // Killed in TearDown but not deleted by this fixture.
    QList<QProcess*> clients;
    QString events;
    // Held by pointer so that TearDown can drop it before the connection is closed by name.
    std::unique_ptr<QDBusConnection> bus;
};

// Follows one item through its life with the host already running: registration, tooltip and icon,
// menu, activation, hiding and showing again.
TEST_F(TraySession, TheItemShowsWhatTheProgramSetRunsItsMenuAndLeavesWhenHidden)
{
    ASSERT_TRUE(startHost()) << "waybar's tray registered no watcher and host";
    QProcess* client = startClient();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(eventLines().contains(QStringLiteral("available 1")));
    std::pair<QString, QString> item;
    // The predicate stores the pair it found, so the item that ended the wait is the one used
    // below.
    ASSERT_TRUE(waitFor([&] { return !(item = itemOf(client->processId())).first.isEmpty(); }, 20))
        << "the item never registered with the watcher";
    const QString service = item.first;
    const QString path = item.second;
    const QString itemInterface = QString::fromLatin1(kItemInterface);

    expectToolTipAndIcon(service, path);

    // The menu as the host reads it: the entries in order, and a click runs the entry's action.
    const QString menuPath =
        qvariant_cast<QDBusObjectPath>(property(service, path, itemInterface, QStringLiteral("Menu"))).path();
    ASSERT_FALSE(menuPath.isEmpty());
    QDBusMessage getLayout = QDBusMessage::createMethodCall(
        service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    // Parent 0 is the menu's root, depth -1 asks for all levels, and the empty list of names asks
    // for all properties.
    getLayout << 0 << -1 << QStringList();
    const QDBusMessage layout = bus->call(getLayout, QDBus::Block, 5000);
    ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
    // The reply holds the layout's revision and then the root structure.
    ASSERT_EQ(layout.arguments().size(), 2);
    MenuNode root;
    readNode(qvariant_cast<QDBusArgument>(layout.arguments().at(1)), root);
    QStringList entries;
    // Stays -1 when no visible entry has the label, which the check before the click catches.
    int openId = -1;
    for (const MenuNode& child : root.children) {
        // dbusmenu leaves out properties that have their default value, so a missing "visible"
        // means true. In the same way a missing "type" below means an ordinary entry.
        if (!child.properties.value(QStringLiteral("visible"), true).toBool())
            continue;
        const bool separator =
            child.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator");
        const QString label = child.properties.value(QStringLiteral("label")).toString();
        entries << (separator ? QStringLiteral("-") : label);
        if (label == QLatin1String("Open Tervalin App"))
            openId = child.id;
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Open Tervalin App"), QStringLiteral("-"),
                                    QStringLiteral("Quit")}));
    ASSERT_GE(openId, 0);
    QDBusMessage click = QDBusMessage::createMethodCall(
        service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
    // The method's signature is (isvu), so the data must be wrapped in a variant and the timestamp
    // must be unsigned.
    click << openId << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(QString())) << 0u;
    // The reply is not looked at: the proof is the line the entry's action writes.
    bus->call(click, QDBus::Block, 5000);
    EXPECT_TRUE(waitForEvent(QStringLiteral("menu Open Tervalin App")))
        << eventLines().join(u'|').toStdString();

    // The host's primary activation is the icon's left click.
    QDBusMessage activate =
        QDBusMessage::createMethodCall(service, path, itemInterface, QStringLiteral("Activate"));
    activate << 0 << 0;
    bus->call(activate, QDBus::Block, 5000);
    EXPECT_TRUE(waitForEvent(QStringLiteral("activated")));

    // Hidden, the item leaves the watcher and its bus name goes; shown again, it comes back.
    send(*client, "hide");
    EXPECT_TRUE(waitFor([&] { return itemOf(client->processId()).first.isEmpty(); }, 20));
    // `service` is the name from the first registration. After "show" the item is looked up by
    // process again, as it may come back under another name.
    EXPECT_TRUE(waitFor([&] { return !bus->interface()->isServiceRegistered(service).value(); }, 20));
    send(*client, "show");
    EXPECT_TRUE(waitFor([&] { return !itemOf(client->processId()).first.isEmpty(); }, 20));
}

// The bus is new for each test, so no watcher exists when the client starts and it must report
// "available 0". The item then has to register by itself once waybar brings the watcher.
TEST_F(TraySession, AHostThatStartsAfterTheProgramStillGetsTheItem)
{
    QProcess* client = startClient();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(eventLines().contains(QStringLiteral("available 0")));
    ASSERT_TRUE(startHost()) << "waybar's tray registered no watcher and host";
    std::pair<QString, QString> item;
    ASSERT_TRUE(waitFor([&] { return !(item = itemOf(client->processId())).first.isEmpty(); }, 20))
        << "the item never registered with the watcher that came later";
    expectToolTipAndIcon(item.first, item.second);
}

// Where the program's symbolic icon is installed, the host is given its name, which it draws in
// the bar's own text colour (light on a dark bar); the cases above, without it, get the image.
TEST_F(TraySession, AHostIsGivenTheInstalledSymbolicIconByName)
{
    const QString share = folder.filePath(QStringLiteral("share"));
    // The folder of the hicolor theme in which symbolic application icons are looked up, below a
    // data directory.
    const QString apps = share + QStringLiteral("/icons/hicolor/symbolic/apps");
    ASSERT_TRUE(QDir().mkpath(apps));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVALIN_SYMBOLIC_ICON),
                            apps + QStringLiteral("/com.tervalin.Tervalin-symbolic.svg")));
    ASSERT_TRUE(startHost()) << "waybar's tray registered no watcher and host";
    QProcessEnvironment extra;
    // The test's folder holds the icon but no index.theme, so /usr/share stays in the path for the
    // theme's own description.
    extra.insert(QStringLiteral("XDG_DATA_DIRS"), share + QStringLiteral(":/usr/share"));
    // The client sets this as its desktop file name; the icon name expected below is the same name
    // with "-symbolic" behind it.
    QProcess* client = startClient({QStringLiteral("com.tervalin.Tervalin")}, extra);
    ASSERT_NE(client, nullptr);
    std::pair<QString, QString> item;
    ASSERT_TRUE(waitFor([&] { return !(item = itemOf(client->processId())).first.isEmpty(); }, 20))
        << "the item never registered with the watcher";
    EXPECT_EQ(property(item.first, item.second, QString::fromLatin1(kItemInterface), QStringLiteral("IconName"))
                  .toString(),
              QStringLiteral("com.tervalin.Tervalin-symbolic"))
        << "Qt found no theme icon of that name (it reads SVG icons only with its SVG icon engine)";
}

// Closes the popover through a change of focus made by the compositor, with no mouse press sent.
// No tray host is started, as the popover does not need one.
TEST_F(TraySession, APopoverClosesWhenAnotherClientTakesTheFocus)
{
    // The long sleep keeps the terminal's window open during the test, and the app id is how the
    // session finds it.
    ASSERT_NE(
        open(QStringLiteral("foot"), {QStringLiteral("--app-id"), QStringLiteral("tray-test-other"),
                                      QStringLiteral("--"), QStringLiteral("sleep"), QStringLiteral("600")}),
        nullptr);
    // The other window must be there before the popover, or its late arrival could take the focus
    // and close the popover too early.
    ASSERT_TRUE(wayland.waitForWindow(QStringLiteral("tray-test-other")));
    QProcess* client = startClient();
    ASSERT_NE(client, nullptr);

    send(*client, "popover");
    ASSERT_TRUE(waitForEvent(QStringLiteral("popover shown")));
    ASSERT_TRUE(waitForEvent(QStringLiteral("popover focused")))
        << "the compositor never focused the popover";
    // waitForEvent also accepts old lines, so an early "popover closed" would satisfy the last
    // check without the focus change having caused it.
    EXPECT_FALSE(eventLines().contains(QStringLiteral("popover closed")))
        << "closed before anything else was focused";

    ASSERT_TRUE(wayland.focus(QStringLiteral("tray-test-other")));
    EXPECT_TRUE(waitForEvent(QStringLiteral("popover closed"))) << eventLines().join(u'|').toStdString();
}

}  // namespace
