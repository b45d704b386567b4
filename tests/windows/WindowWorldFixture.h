/*
 * Sets up a simulated desktop for window tests. The constructor fills in the screens, the pointer,
 * the applications and the one in front, but adds no windows; each test puts in those it needs.
 * The helpers change and read the same simulated platform object, so a test can add a window,
 * advance the simulated time and then read back the frame or the log.
 */
#pragma once

#include "platform/sim/SimPlatform.h"
#include "platform/windowserver/sim/SimWindowWorld.h"
#include "support/TempRoot.h"
#include "windows/WindowAccess.h"

#include <chrono>

// Two screens side by side (the primary one with a 25-point panel at its top) and a world of
// windows over them; one application in front.
struct WindowWorldFixture : SimFixture {
    static constexpr pid_t editor = 100;
    static constexpr pid_t viewer = 200;

    WindowWorldFixture()
    {
        sim->screens.list = {
            {QRectF(0, 0, 1000, 800), 1.0, true, QRectF(0, 25, 1000, 775)},
            {QRectF(1000, 0, 800, 600), 1.0, false, QRectF(1000, 0, 800, 600)},
        };
        sim->screens.pointer = QPointF(300, 300);
        world().apps = {{editor, QStringLiteral("Editor")}, {viewer, QStringLiteral("Viewer")}};
        world().frontmost = editor;
    }

    SimWindowWorld& world() { return sim->windows; }
    // The reference points into the stack itself, so use it before the next add(), which can move
    // the elements. Without a title, number 7 is called "Window 7".
    SimWindowWorld::Window& add(quint32 number, pid_t pid, QRectF frame, QString title = QString())
    {
        SimWindowWorld::Window w;
        w.number = number;
        w.pid = pid;
        w.frame = frame;
        w.title = title.isEmpty() ? QStringLiteral("Window %1").arg(number) : title;
        world().stack.append(w);
        return world().stack.last();
    }
    // The number must belong to a window in the world.
    QRectF frameOf(quint32 number) { return world().window(number)->frame; }
    void advance(int ms) { sim->scheduler.advance(std::chrono::milliseconds(ms)); }

    WindowActionLog log{sim->systemLog, QStringLiteral("com.tervalin.Tervalin"),
                        QStringLiteral("ButtonActions")};
    QStringList logLines()
    {
        QStringList out;
        for (const SystemLogEntry& e :
             sim->systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), {})) {
            out << e.message;
        }
        return out;
    }
};
