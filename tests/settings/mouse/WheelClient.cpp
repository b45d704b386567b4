// A window on a real X display for the wheel test: prints "ready <x> <y>" (its centre on the
// screen) once shown, then for each wheel event that its window receives the held key ("Ctrl"
// or "Alt") and the direction the touchpad page reads from it, one a line.
#include "settings/mouse/TouchpadDirections.h"

#include <QApplication>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

struct Reader : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const ModifierKey key =
            wheel->modifiers().testFlag(Qt::AltModifier) ? ModifierKey::option : ModifierKey::control;
        const std::optional<ScrollDirection> direction =
            detectDirection(key, wheel->modifiers(), wheel->pixelDelta(), wheel->angleDelta(),
                            windowSystemSwapsAxesUnderAlt());
        std::printf("%s %s\n", qPrintable(ModifierKeys::displayName(key)),
                    direction ? qPrintable(directionName(*direction)) : "none");
        std::fflush(stdout);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    Reader reader;
    window.windowHandle()->installEventFilter(&reader);
    QTimer::singleShot(300, [&] {
        const QPoint centre = window.mapToGlobal(QPoint(200, 150));
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    return app.exec();
}
