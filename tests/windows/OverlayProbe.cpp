// Shows the window panels and the gesture indicator on a real X11 display, one at a time, as
// the running program does, for the screenshot test: reads a command a line from stdin
// ("stack", "browse", "indicator", "hide", "quit") and answers "ready <shaped>" once the
// content has settled.
#include "actions/indicator/GestureIndicatorWindow.h"
#include "platform/screens/sim/SimScreens.h"
#include "platform/sim/SimPlatform.h"
#include "platform/windowserver/linux/LinuxWindowServer.h"
#include "windows/panels/PanelFixtures.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QTemporaryDir root;
    SimPlatform sim(root.path());
    LinuxWindowServer server;
    SimScreens screens;
    screens.list = {{QRectF(0, 0, 1280, 800), 1, true, QRectF(0, 0, 1280, 800)}};
    HeldPictureLoader pictures;

    WindowStackSelectorWindow stack(systemScheduler(), screens);
    WindowBrowserOverlayWindow browse(systemScheduler(), screens, pictures);
    GestureIndicatorWindow indicator(sim.preferences, [](const MappingAction&) { return QImage(); });
    stack.followCompositing(server);
    browse.followCompositing(server);
    indicator.followCompositing(server);

    const auto answer = [&](bool shaped) {
        QTimer::singleShot(700, [shaped] {
            std::printf("ready %d\n", shaped ? 1 : 0);
            std::fflush(stdout);
        });
    };
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            app.quit();
            return;
        }
        stack.hide();
        browse.hide();
        indicator.hide();
        if (line == "stack") {
            QList<StackSelectorRow> rows;
            for (const QColor c : {QColor(70, 130, 180), QColor(200, 120, 60), QColor(90, 160, 90)})
                rows.append({iconOf(c.lighter(130)), QStringLiteral("Application"), pictureOf(c)});
            stack.show(rows, 1, {640, 400});
            answer(stack.view()->isShaped());
        } else if (line == "browse") {
            browse.show(windowsIn({Group::Minimized, Group::CurrentDesktop, Group::CurrentDesktop}), 1,
                        {640, 400});
            answer(browse.view()->isShaped());
        } else if (line == "indicator") {
            indicator.show(MappingAction(MappingAction::SimpleAction::snapWindowGesture), {640, 400});
            answer(indicator.isShaped());
        } else {
            answer(false);
        }
    });
    std::printf("started\n");
    std::fflush(stdout);
    return app.exec();
}
