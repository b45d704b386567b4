#include "platform/screens/linux/LinuxScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QList<ScreenInfo> LinuxScreens::screens() const
{
    QList<ScreenInfo> out;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return out;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        out.append({QRectF(screen->geometry()), screen->devicePixelRatio(), screen == primary,
                    QRectF(screen->availableGeometry()), screen->refreshRate()});
    }
    return out;
}

std::optional<QPointF> LinuxScreens::pointerLocation() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    return QPointF(QCursor::pos());
}
