// An editor window of an opened file on a real X display, for the editor's X11 test. Opens the
// editor at the point given as arguments on the display's one screen and prints
// "placed <x> <y> <width> <height>": the window's frame on the screen, once the window manager
// has framed it and the editor has settled.
#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"
#include "screenshots/editor/ScreenshotEditors.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QPointF point(QString::fromLatin1(argv[1]).toDouble(), QString::fromLatin1(argv[2]).toDouble());
    QTemporaryDir root;
    SimPlatform sim(root.path());
    sim.screens.list = {ScreenInfo{.frame = QRectF(QGuiApplication::primaryScreen()->geometry()), .isMain = true}};
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    preferences.set(PreferenceKeys::screenshotFolderPath, root.filePath(QStringLiteral("Shots")));
    DebugLog debugLog{sim.platform};
    const ImageWorkQueue::Runner inline_ = [](std::function<void()> work) { work(); };
    NotificationCenter notifications{inline_};
    ImageWorkQueue imageWork{sim.scheduler, debugLog, inline_, inline_};
    ScreenshotEditingState state;
    ScreenshotEditors editors({.platform = sim.platform,
                               .preferences = preferences,
                               .imageWork = imageWork,
                               .notifications = notifications,
                               .debugLog = debugLog,
                               .state = state,
                               .recognizer = {}});
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 244));
    const QString path = root.filePath(QStringLiteral("photo.png"));
    image.save(path);
    ScreenshotEditingWindow* window = editors.open(image, point, path, true);
    // Reports once the frame is known and has not moved for a while.
    auto* poll = new QTimer(&app);
    QRect last;
    int still = 0;
    QObject::connect(poll, &QTimer::timeout, [&] {
        const QRect frame = window->frameGeometry();
        if (window->windowHandle()->frameMargins().isNull() || frame != last) {
            last = frame;
            still = 0;
            return;
        }
        if (++still < 10)
            return;
        poll->stop();
        std::printf("placed %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height());
        std::fflush(stdout);
    });
    poll->start(30);
    return app.exec();
}
