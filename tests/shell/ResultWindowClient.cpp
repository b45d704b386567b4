// The program's side of a text-recognition result on a desktop without a tray: the program's
// tray facility and screens, the rest simulated, and the detected-text view of `argv[1]`. It
// says, one line each, on its standard output:
//   tray 0|1                  whether the tray facility found a tray host
//   window FORM TITLE         the result is shown (FORM: "window" or "popover"); its picture
//                             goes to `argv[2]` when given
#include "ShellFixture.h"
#include "platform/screens/linux/LinuxScreens.h"
#include "platform/tray/linux/QtSystemTray.h"
#include "shell/PopoverWindow.h"
#include "textrecognition/CapturePopoverViews.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tervalin.ResultWindowClient"));
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString text = arguments.value(1);
    const QString picture = arguments.value(2);
    ShellFixture f;
    QtSystemTray tray;
    LinuxScreens screens;
    f.hooks.textDetectedView = [](const std::optional<QString>& detected) -> QWidget* {
        return new TextDetectedPopoverView(detected, {});
    };
    StatusItem item(f.services(tray, f.sim.mouseMonitor, screens, systemScheduler()));
    say(QStringLiteral("tray %1").arg(tray.isAvailable() ? 1 : 0));
    item.showTextDetectedPopover(text);

    bool said = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        PopoverWindow* shown = item.isPopoverShown(StatusItem::PopoverKind::textDetected)
                                   ? item.popover(StatusItem::PopoverKind::textDetected)
                                   : nullptr;
        if (!shown || said || !shown->windowHandle() || !shown->windowHandle()->isExposed())
            return;
        said = true;
        if (!picture.isEmpty())
            shown->grab().save(picture);
        say(QStringLiteral("window %1 %2")
                .arg(shown->form() == PopoverWindow::Form::window ? QStringLiteral("window")
                                                                  : QStringLiteral("popover"),
                     shown->windowTitle()));
    });
    watch.start(20);
    return QApplication::exec();
}
