#pragma once

#include "windows/panels/PanelWindow.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

using Group = PanelWindow::Group;

// A window of `group` with a made-up title and frame; minimized windows are in their group.
inline PanelWindow windowIn(Group group, int n = 0)
{
    PanelWindow w;
    w.id = quint64(100 + n);
    w.title = QStringLiteral("Window %1").arg(n);
    w.ownerName = QStringLiteral("App %1").arg(n);
    w.frame = QRectF(40 + 20 * n, 60 + 10 * n, 800, 500);
    w.minimized = group == Group::Minimized;
    w.group = group;
    return w;
}

inline QList<PanelWindow> windowsIn(std::initializer_list<Group> groups)
{
    QList<PanelWindow> out;
    for (Group g : groups)
        out.append(windowIn(g, int(out.size())));
    return out;
}

// A flat picture of one colour with a darker band on top, so that stretching shows.
inline QImage pictureOf(QColor color, QSize size = {800, 500})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    for (int y = 0; y < size.height() / 12; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, color.darker(160));
    return image;
}

// A small round icon of one colour.
inline QImage iconOf(QColor color)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5) < 30 * 30)
                image.setPixelColor(x, y, color);
    return image;
}

#include "base/VirtualScheduler.h"
#include "platform/screens/Screens.h"
#include "platform/screens/sim/SimScreens.h"
#include "windows/panels/WindowPictureLoader.h"

// One 1440 × 900 screen with a 25-point bar along its top.
inline SimScreens oneScreen()
{
    SimScreens screens;
    screens.list = {{QRectF(0, 0, 1440, 900), 1, true, QRectF(0, 25, 1440, 875)}};
    return screens;
}

// Keeps every picture request so that a test delivers the pictures when it likes.
class HeldPictureLoader final : public WindowPictureLoader {
public:
    struct Request {
        QList<std::pair<int, PanelWindow>> windows;
        Deliver deliver;
    };

    void load(QList<std::pair<int, PanelWindow>> windows, Deliver deliver) override
    {
        requests.append({std::move(windows), std::move(deliver)});
    }

    QList<Request> requests;
};
