#include "ui/kit/ExposedDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

// A picture with a different colour in every pixel, so that any shift shows.
QImage pattern(QSize pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixel(x, y, qRgba(x * 5 % 256, y * 7 % 256, (x + y) % 256, 255));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

// Laid down rectangle by rectangle, the picture gives the same pixels as drawn whole under the
// region's clip: at its place, at whole and fractional pixel ratios, translucent, and with a
// region of more rectangles than it draws one by one.
TEST(ExposedDrawing, givesThePixelsOfTheWholePictureUnderTheRegion)
{
    QRegion many;
    for (int i = 0; i < 40; ++i)
        many += QRect(i * 3 % 70, i * 2, 2, 2);
    const struct {
        const char* name;
        qreal ratio;
        QPoint at;
        QRegion exposed;
        double opacity;
    } cases[] = {
        {"two rectangles", 1, {0, 0}, QRegion(5, 5, 10, 12) + QRegion(40, 30, 20, 8), 1},
        {"moved, reaching past the picture", 1, {7, 3}, QRegion(0, 0, 30, 30) + QRegion(60, 50, 40, 40), 1},
        {"translucent", 1, {0, 0}, QRegion(5, 5, 10, 12) + QRegion(12, 20, 30, 8), 0.7},
        {"twice the pixels", 2, {4, 4}, QRegion(5, 5, 11, 13) + QRegion(40, 31, 21, 9), 1},
        {"a fractional ratio", 1.5, {0, 0}, QRegion(5, 5, 11, 13) + QRegion(40, 31, 21, 9), 1},
        {"many rectangles", 1, {0, 0}, many, 1},
    };
    for (const auto& c : cases) {
        const QImage picture = pattern(QSize(80, 70) * c.ratio, c.ratio);
        const QSize device = QSize(100, 90) * c.ratio;
        const auto render = [&](bool exposed, bool asPixmap) {
            QImage target(device, QImage::Format_ARGB32_Premultiplied);
            target.setDevicePixelRatio(c.ratio);
            target.fill(Qt::white);
            QPainter painter(&target);
            painter.setClipRegion(c.exposed);
            painter.setOpacity(c.opacity);
            if (!exposed)
                painter.drawImage(c.at, picture);
            else if (asPixmap)
                drawPixmapExposed(painter, c.exposed, c.at, QPixmap::fromImage(picture));
            else
                drawImageExposed(painter, c.exposed, c.at, picture);
            return target;
        };
        const QImage whole = render(false, false);
        EXPECT_EQ(render(true, false), whole) << c.name << ": image";
        EXPECT_EQ(render(true, true), whole) << c.name << ": pixmap";
    }
}

}  // namespace
