// A client of a test's desktop session that holds the program's tray icon and popover: the icon
// and its menu through the program's tray facility, the popover with the program's closing rule.
// It takes one command a line on its standard input and appends what happens, one line each, to
// the file named by its first argument (a second names the program's desktop file, as the
// program sets it):
//   hide, show          the icon is hidden or shown ("hidden", "shown")
//   popover             a popover is shown ("popover shown"); "popover focused" once it has the
//                       focus, "popover closed" when a click elsewhere closed it
// and, whenever they happen: "available 1|0" at the start, "menu <title>" when a menu item runs,
// "activated" on the icon's primary activation.
#include "platform/mousemonitor/linux/XInputMouseMonitor.h"
#include "platform/tray/linux/QtSystemTray.h"
#include "shell/PopoverWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QSocketNotifier>
#include <QWindow>

#include <memory>

#include <unistd.h>

namespace {

QString g_events;

void report(const QString& line)
{
    QFile file(g_events);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    g_events = QString::fromLocal8Bit(argv[1]);
    if (argc > 2)
        QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(argv[2]));

    QtSystemTray tray;
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0x2a, 0x7f, 0xd4));
    tray.setIcon(QIcon(pixmap));
    tray.setToolTip(QStringLiteral("Tervalin tray test"));
    QList<TrayMenuEntry> entries;
    for (const QString& title : {QStringLiteral("Open Tervalin App"), QString(), QStringLiteral("Quit")}) {
        if (title.isEmpty())
            entries.append(TrayMenuEntry{.separator = true});
        else
            entries.append(TrayMenuEntry{.title = title,
                                         .action = [title] { report(QStringLiteral("menu ") + title); }});
    }
    tray.setContextMenu(entries);
    tray.setActivationHandler([] { report(QStringLiteral("activated")); });
    report(QStringLiteral("available %1").arg(tray.isAvailable() ? 1 : 0));
    tray.setVisible(true);

    XInputMouseMonitor monitor;
    std::unique_ptr<PopoverWindow> popover;
    std::unique_ptr<OutsidePressWatcher> watcher;
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, &application, [&](QWindow* focus) {
        if (popover && focus && focus == popover->windowHandle())
            report(QStringLiteral("popover focused"));
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(buffer, count);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (command == "hide" || command == "show") {
                tray.setVisible(command == "show");
                report(command == "show" ? QStringLiteral("shown") : QStringLiteral("hidden"));
            } else if (command == "popover") {
                watcher.reset();
                popover = std::make_unique<PopoverWindow>(new QLabel(QStringLiteral("Copied")));
                PopoverWindow* window = popover.get();
                watcher = std::make_unique<OutsidePressWatcher>(*window, monitor, [window] {
                    if (window->isVisible())
                        report(QStringLiteral("popover closed"));
                    window->dismiss();
                });
                window->showAt(QPoint(600, 30));
                report(QStringLiteral("popover shown"));
            }
        }
    });
    return QApplication::exec();
}
