/*
 * Builds the screen list and the pointer position from Qt, with the two optional callbacks taking
 * precedence where they give an answer. Nothing is cached, so each call reads the current state,
 * and both methods need a QGuiApplication before they touch Qt's screens.
 */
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
    // Asked once, so that one call measures all screens against the same reservations. A present
    // but empty list differs from an absent one: it makes the whole frame visible instead of
    // falling back to Qt's available geometry.
    const std::optional<QList<EdgeReservation>> reserved =
        m_reservations ? m_reservations() : std::optional<QList<EdgeReservation>>();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRectF frame(screen->geometry());
        QRectF visible(screen->availableGeometry());
        if (reserved) {
            // Qt's geometry is in points; the reservations are in device pixels.
            const double ratio = screen->devicePixelRatio();
            QList<EdgeReservation> scaled;
            // At a ratio of 2, a strip of 3840 by 60 pixels becomes 1920 by 30 points.
            for (const EdgeReservation& r : *reserved)
                scaled.append({r.edge, QRectF(r.area.topLeft() / ratio, r.area.size() / ratio)});
            visible = WorkAreas::available(frame, scaled);
        }
        out.append({frame, screen->devicePixelRatio(), screen == primary, visible, screen->refreshRate()});
    }
    return out;
}

std::optional<QPointF> LinuxScreens::pointerLocation() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    if (m_pointer) {
        if (const std::optional<QPointF> told = m_pointer())
            return told;
    }
    return QPointF(QCursor::pos());
}
