// One identifier per application, whichever way the desktop names it: the Wayland app id, the
// X11 class and the process of a window all lead to the desktop-file id the application picker
// lists, over desktop entries written into folders of the test's own.
#include "platform/applications/linux/DesktopApplicationIdentities.h"
#include "platform/applications/linux/DesktopEntryFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ApplicationIdentity, TheAppIdTheClassAndTheProcessNameTheEntryThePickerLists)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The user's own folder first, then the system's, as XDG searches them.
    const QString user = root.filePath(QStringLiteral("home/applications"));
    const QString system = root.filePath(QStringLiteral("usr/share/applications"));
    ASSERT_TRUE(QDir().mkpath(user) && QDir().mkpath(system));
    const auto install = [](const QString& folder, const char* name, const QByteArray& entry) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::WriteOnly) && file.write("[Desktop Entry]\nType=Application\n" + entry) > 0;
    };
    ASSERT_TRUE(install(system, "org.gtk.WidgetFactory4.desktop", "Name=Widget Factory\nExec=gtk4-widget-factory\n"));
    ASSERT_TRUE(install(system, "org.kde.dolphin.desktop", "Name=Dolphin\nExec=dolphin %u\n"));
    ASSERT_TRUE(install(system, "code.desktop",
                        "Name=Code\nExec=/usr/share/code/code --unity-launch %F\nStartupWMClass=Code\n"));
    ASSERT_TRUE(install(system, "firefox-esr.desktop",
                        "Name=Firefox\nExec=\"/usr/lib/firefox esr/firefox-bin\" %u\nStartupWMClass=Firefox-esr\n"));
    ASSERT_TRUE(install(system, "gimp.desktop", "Name=GIMP\nExec=env GDK_BACKEND=x11 gimp-2.10 %U\n"));
    // Two entries run the same interpreter: its process names neither.
    ASSERT_TRUE(install(system, "notes.desktop", "Name=Notes\nExec=python3 /opt/notes/main.py\n"));
    ASSERT_TRUE(install(system, "tasks.desktop", "Name=Tasks\nExec=python3 /opt/tasks/main.py\n"));
    // The user's copy of an entry is the one the picker lists.
    ASSERT_TRUE(install(user, "org.kde.dolphin.desktop", "Name=My Dolphin\nExec=dolphin --split %u\n"));
    ASSERT_TRUE(install(system, "hidden.desktop", "Name=Hidden\nExec=hiddenapp\nHidden=true\n"));

    const QStringList folders{user, system};
    QStringList listed;
    for (const DesktopApplication& app : DesktopEntryFolders(folders).applications(QString()))
        listed << app.identifier;

    const struct {
        const char* name;
        const char* window;   // the app id or class the window names; empty: none
        const char* process;  // the process's name (its executable, or the desktop file it was launched from)
        const char* identity;
    } cases[] = {
        {"a Wayland app id that is the entry's id", "org.gtk.WidgetFactory4", "gtk4-widget-factory",
         "org.gtk.WidgetFactory4"},
        {"the same program's process on X11", "", "gtk4-widget-factory", "org.gtk.WidgetFactory4"},
        {"an X11 class the entry names as StartupWMClass", "Code", "code", "code"},
        {"a StartupWMClass in another case", "FIREFOX-ESR", "", "firefox-esr"},
        {"a program in a quoted path with a blank", "", "firefox-bin", "firefox-esr"},
        {"a class that is the last part of a reverse-DNS id", "dolphin", "dolphin", "org.kde.dolphin"},
        {"a process run through env", "", "gimp-2.10", "gimp"},
        {"a class named after the id in capitals", "Gimp", "", "gimp"},
        {"a process launched from its desktop file", "", "org.kde.dolphin", "org.kde.dolphin"},
        {"an interpreter that several entries run", "", "python3", "python3"},
        {"a hidden entry's program", "", "hiddenapp", "hiddenapp"},
        {"an app id no entry knows", "org.example.Unknown", "unknown", "org.example.Unknown"},
        {"a process no entry knows", "", "unknown", "unknown"},
    };
    DesktopApplicationIdentities identities(folders);
    for (const auto& c : cases) {
        const QString identity = identities.identify(QString::fromUtf8(c.window), QString::fromUtf8(c.process));
        EXPECT_EQ(identity, QString::fromUtf8(c.identity)) << c.name;
        // What the picker offers for a scheme is what the targets name.
        const bool entry = QFile::exists(system + QLatin1Char('/') + identity + QStringLiteral(".desktop")) &&
                           identity != QLatin1String("hidden");
        EXPECT_EQ(listed.contains(identity), entry) << c.name;
    }
}

}  // namespace
