// The status item on a real X11 display with a real tray: the program's tray facility, screens
// and mouse monitor, the rest simulated, and an update available from the start. It writes what
// happens, one line each, to its standard output:
//   icon X Y W H                  where the tray icon is (again when it moves)
//   menu open, menu closed        the status menu
//   popover shown X Y W H         the update popover, with "button TEXT X Y" for its buttons'
//                                 centres; "popover closed" when it goes
//   update                        the update popover's update button ran its action
//   report                        the menu's "Report a Problem..." ran
#include "ShellFixture.h"
#include "platform/mousemonitor/linux/XInputMouseMonitor.h"
#include "platform/screens/linux/LinuxScreens.h"
#include "platform/tray/linux/QtSystemTray.h"
#include "shell/PopoverWindow.h"
#include "shell/VersionUpdatePopoverView.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString rect(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ShellFixture f;
    QtSystemTray tray;
    LinuxScreens screens;
    XInputMouseMonitor mouseMonitor;
    f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.0"));
    // The update state's own scheduler is the fixture's virtual one.
    f.sim.scheduler.advance(std::chrono::milliseconds(0));
    StatusItem item(f.services(tray, mouseMonitor, screens, systemScheduler()));
    QMenu& menu = item.mainBarMenu();
    QObject::connect(&menu, &QMenu::aboutToShow, [] { say(QStringLiteral("menu open")); });
    QObject::connect(&menu, &QMenu::aboutToHide, [] { say(QStringLiteral("menu closed")); });
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(QLatin1String("Report")))
            QObject::connect(action, &QAction::triggered, [] { say(QStringLiteral("report")); });
    }

    // What changed since the last look, every 20 ms. The icon and a popover are named once they
    // have kept their place for 100 ms (the tray and the window manager may still move them).
    QRect iconSaid;
    QRect iconSeen;
    int iconSteady = 0;
    PopoverWindow* shown = nullptr;
    PopoverWindow* seen = nullptr;
    QRect seenPlace;
    int steady = 0;
    qsizetype updates = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QRect icon = tray.iconGeometry().value_or(QRect());
        iconSteady = icon == iconSeen ? iconSteady + 1 : 0;
        iconSeen = icon;
        if (!icon.isEmpty() && icon != iconSaid && iconSteady >= 5) {
            iconSaid = icon;
            say(QStringLiteral("icon ") + rect(icon));
        }
        PopoverWindow* popover = item.isPopoverShown(StatusItem::PopoverKind::versionUpdate)
                                     ? item.popover(StatusItem::PopoverKind::versionUpdate)
                                     : nullptr;
        const QRect place = popover ? popover->frameGeometry() : QRect();
        steady = popover == seen && place == seenPlace ? steady + 1 : 0;
        seen = popover;
        seenPlace = place;
        if (shown && popover != shown) {
            say(QStringLiteral("popover closed"));
            shown = nullptr;
        }
        if (popover && popover != shown && steady >= 5) {
            shown = popover;
            say(QStringLiteral("popover shown ") + rect(place));
            for (QPushButton* button : popover->findChildren<QPushButton*>())
                say(QStringLiteral("button %1 %2 %3")
                        .arg(button->text())
                        .arg(button->mapToGlobal(button->rect().center()).x())
                        .arg(button->mapToGlobal(button->rect().center()).y()));
        }
        for (; updates < f.sim.updater.calls.size(); ++updates)
            say(QStringLiteral("update"));
    });
    watch.start(20);
    return QApplication::exec();
}
