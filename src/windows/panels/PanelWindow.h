#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QtGlobal>

// One listed window as the panels show it. Frames are global desktop coordinates in points,
// origin at the top left, y downward.
struct PanelWindow {
    // Where a window sits in the browse order; the strip separates the groups.
    enum class Group { Minimized, CurrentDesktop, OtherDesktop };

    quint64 id = 0;
    QString title;
    QString ownerName;
    QImage ownerIcon;  // null when the owning application is gone or has no icon
    QRectF frame;
    bool minimized = false;
    Group group = Group::CurrentDesktop;
};
