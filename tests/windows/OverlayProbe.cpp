// Shows the window panels and the gesture indicator on a real X11 display, one at a time, as
// the running program does, for the screenshot test: reads a command a line from stdin
// ("stack", "browse", "indicator", "hide", "quit") and answers "ready <shaped>" once the
// content has settled. "occlusion" shows two plain windows, answers "windows <left> <right>"
// once both are exposed and from then on prints "covered <window> <0|1>" for each report of
// the window server; "close" closes the right one and answers "closed". "workspaces" shows
// three windows, the first put on every workspace before it is shown and the second once it is
// shown, and answers "windows <first> <second> <third>".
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
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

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
    Subscription occlusion;
    std::vector<std::unique_ptr<QWidget>> plain;
    QTimer exposure;
    exposure.setInterval(20);
    QObject::connect(&exposure, &QTimer::timeout, [&] {
        for (const auto& w : plain) {
            if (!w->windowHandle() || !w->windowHandle()->isExposed())
                return;
        }
        exposure.stop();
        std::printf("windows %llu %llu\n", static_cast<unsigned long long>(plain[0]->winId()),
                    static_cast<unsigned long long>(plain[1]->winId()));
        std::fflush(stdout);
    });

    QTimer workspaces;
    workspaces.setInterval(20);
    QObject::connect(&workspaces, &QTimer::timeout, [&] {
        for (const auto& w : plain) {
            if (!w->windowHandle() || !w->windowHandle()->isExposed())
                return;
        }
        workspaces.stop();
        server.showOnAllWorkspaces(quint64(plain[1]->winId()));
        std::printf("windows %llu %llu %llu\n", static_cast<unsigned long long>(plain[0]->winId()),
                    static_cast<unsigned long long>(plain[1]->winId()),
                    static_cast<unsigned long long>(plain[2]->winId()));
        std::fflush(stdout);
    });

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
        } else if (line == "occlusion") {
            occlusion = server.watchOcclusion([](quint64 window, bool covered) {
                std::printf("covered %llu %d\n", static_cast<unsigned long long>(window), covered ? 1 : 0);
                std::fflush(stdout);
            });
            for (const int x : {100, 800}) {
                auto w = std::make_unique<QWidget>();
                w->setGeometry(x, 150, 300, 200);
                w->show();
                plain.push_back(std::move(w));
            }
            exposure.start();
        } else if (line == "workspaces") {
            // Put on every workspace before it is first shown, and once it is shown; the third
            // is left alone.
            for (const int x : {100, 500, 900}) {
                auto w = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
                w->setGeometry(x, 150, 300, 200);
                plain.push_back(std::move(w));
            }
            server.showOnAllWorkspaces(quint64(plain[0]->winId()));
            for (const auto& w : plain)
                w->show();
            workspaces.start();
        } else if (line == "close" && !plain.empty()) {
            plain.pop_back();
            std::printf("closed\n");
            std::fflush(stdout);
        } else {
            answer(false);
        }
    });
    std::printf("started\n");
    std::fflush(stdout);
    return app.exec();
}
