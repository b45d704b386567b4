// The tray icon under a real GNOME Shell (headless, on Wayland) whose tray host is the
// AppIndicator extension, as stock GNOME gets a tray: the icon that the host draws in the top bar
// is the installed symbolic one, light on the bar's dark background. Skipped with the reason
// where the shell or the extension is not installed.
#include "platform/targets/linux/GnomeShellExtensionForm.h"
#include "support/GnomeShellSession.h"
#include "support/WaitFor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kAppIndicatorUuid = QStringLiteral("ubuntu-appindicators@ubuntu.com");
const QString kProbeUuid = QStringLiteral("tray-probe@tests.tervalin.org");

// Where the host's item is in the top bar and which icon it shows, and a screenshot of a part of
// the screen.
const char* const kProbe = R"JS(
const XML = `<node><interface name="org.tervalin.TrayProbe">
<method name="Item"><arg type="i" direction="out"/><arg type="i" direction="out"/><arg type="i" direction="out"/>
<arg type="i" direction="out"/><arg type="s" direction="out"/></method>
<method name="Shoot"><arg type="s" direction="in"/><arg type="i" direction="in"/><arg type="i" direction="in"/>
<arg type="i" direction="in"/><arg type="i" direction="in"/><arg type="b" direction="out"/></method>
</interface></node>`;

class TrayProbe {
    enable() {
        this._object = Gio.DBusExportedObject.wrapJSObject(XML, this);
        this._object.export(Gio.DBus.session, "/org/tervalin/TrayProbe");
    }

    disable() {
        this._object.unexport();
    }

    // x, y, width and height of the host's first item on the screen, and the icon that the item
    // shows (its first St.Icon's); all 0 and "" while there is none.
    Item() {
        const item = Object.entries(Main.panel.statusArea)
            .find(([key, button]) => key.startsWith("appindicator-") && button && button.is_mapped());
        if (!item)
            return [0, 0, 0, 0, ""];
        const [x, y] = item[1].get_transformed_position();
        const [width, height] = item[1].get_transformed_size();
        const findIcon = actor => actor instanceof St.Icon ? actor
            : actor.get_children().map(findIcon).find(icon => icon) ?? null;
        const icon = findIcon(item[1]);
        const shown = icon && icon.gicon ? icon.gicon.to_string() ?? "(an image)" : "";
        return [...[x, y, width, height].map(Math.round), shown];
    }

    // Writes a PNG of the area to `path` (whole, once done).
    Shoot(path, x, y, width, height) {
        const part = Gio.File.new_for_path(path + ".part");
        const stream = part.replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot_area(x, y, width, height, stream, (shooter, result) => {
            try {
                shooter.screenshot_area_finish(result);
                stream.close(null);
                part.move(Gio.File.new_for_path(path), Gio.FileCopyFlags.OVERWRITE, null, null);
            } catch (e) {
                logError(e);
            }
        });
        return true;
    }
}
)JS";

void skip(const QString& reason)
{
    std::fprintf(stderr, "SKIPPED: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(GnomeShellSession::kSkipExitCode);
}

// The pixels drawn light (every channel at least 160 of 255): the bar's own text and symbolic
// icons are, where the bar is dark; a black, dark or coloured icon is not.
int lightPixels(const QImage& image)
{
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (std::min({colour.red(), colour.green(), colour.blue()}) >= 160)
                ++light;
        }
    return light;
}

TEST(TrayUnderGnomeShell, TheAppIndicatorHostDrawsTheSymbolicIconLightOnTheDarkBar)
{
    if (!QFile::exists(QStringLiteral("/usr/share/gnome-shell/extensions/") + kAppIndicatorUuid))
        skip(QStringLiteral("GNOME's AppIndicator extension is not installed (scripts/setup installs it)"));
    GnomeShellSession session;
    QString share;
    session.startOrSkip(
        [&](const QString& extensions, int shellVersion) {
            // The program's symbolic icon, installed for the user, where the shell's icon theme
            // and the program's Qt both look.
            share = QDir::cleanPath(extensions + QStringLiteral("/../.."));
            const QString apps = share + QStringLiteral("/icons/hicolor/symbolic/apps");
            const GnomeShellExtensionScript script{
                .libraries = {QStringLiteral("Gio"), QStringLiteral("Shell"), QStringLiteral("St")},
                .shellModules = {{QStringLiteral("Main"), QStringLiteral("ui/main")}},
                .body = QString::fromUtf8(kProbe),
                .className = QStringLiteral("TrayProbe")};
            return QDir().mkpath(apps) &&
                   QFile::copy(QStringLiteral(TERVALIN_SYMBOLIC_ICON),
                               apps + QStringLiteral("/com.tervalin.Tervalin-symbolic.svg")) &&
                   writeGnomeShellExtension(extensions, kProbeUuid, QStringLiteral("Tray probe"),
                                            QStringLiteral("Tests"), shellVersion, script);
        },
        {kAppIndicatorUuid, kProbeUuid});

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString events = folder.filePath(QStringLiteral("events"));
    qputenv("XDG_DATA_HOME", share.toLocal8Bit());
    QProcess* client = session.startClient(QStringLiteral(TRAY_SESSION_CLIENT),
                                           {events, QStringLiteral("com.tervalin.Tervalin")});
    ASSERT_NE(client, nullptr);

    const auto probe = [&](const QString& method, const QList<QVariant>& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
                                                           QStringLiteral("/org/tervalin/TrayProbe"),
                                                           QStringLiteral("org.tervalin.TrayProbe"), method);
        call.setArguments(arguments);
        return session.bus().call(call, QDBus::Block, 10000);
    };
    // The host shows the program's item, with the installed symbolic icon, which it found by
    // the name the item gives.
    QList<QVariant> item;
    ASSERT_TRUE(waitFor(
        [&] {
            item = probe(QStringLiteral("Item")).arguments();
            return item.size() == 5 && item[2].toInt() > 0 && item[3].toInt() > 0;
        },
        30))
        << "the AppIndicator extension shows no item of the program in the top bar\n"
        << session.shellOutput().right(2000).toStdString();
    EXPECT_TRUE(waitFor(
        [&] {
            item = probe(QStringLiteral("Item")).arguments();
            return item.value(4).toString().contains(QStringLiteral("com.tervalin.Tervalin-symbolic"));
        },
        20))
        << "the item shows " << item.value(4).toString().toStdString();
    item.removeLast();

    // The icon is drawn once the host has loaded it: shot until it shows, or for 20 s.
    const QString shot = folder.filePath(QStringLiteral("item.png"));
    QImage image;
    int light = 0;
    waitFor(
        [&] {
            QFile::remove(shot);
            probe(QStringLiteral("Shoot"), QList<QVariant>{shot} + item);
            if (!waitFor([&] { return QFile::exists(shot); }, 5))
                return false;
            image = QImage(shot);
            light = lightPixels(image);
            return light >= 20;
        },
        20);
    ASSERT_FALSE(image.isNull()) << "the shell took no screenshot\n" << session.shellOutput().right(2000).toStdString();
    if (light < 20)
        folder.setAutoRemove(false);
    EXPECT_GE(light, 20) << "the item's icon is not light on the bar: " << shot.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    GnomeShellSession::becomeSessionUserIfRoot();
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
