/*
 * These tests drive the selection overlay with synthetic mouse, key and close events and check the
 * one answer it gives, either a cropped image or a cancellation. Each case builds a new overlay
 * over a painted desktop, presses the button, makes its gesture and then releases. The painted
 * colours sit at known pixels, so the corners of the crop show whether points were converted to
 * pixels correctly.
 */
#include "platform/screencapture/linux/AreaSelectionOverlay.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A frozen desktop of 640 x 400 points at two pixels per point, with something to recognise.
QImage frozenScreens()
{
    QImage image(1280, 800, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QPainter painter(&image);
    // The light window covers x 160 to 859 and y 120 to 539 in image pixels; the corner checks
    // below depend on these numbers.
    painter.fillRect(QRect(160, 120, 700, 420), QColor(240, 240, 235));
    painter.fillRect(QRect(160, 120, 700, 40), QColor(200, 200, 200));
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(36);
    painter.setFont(font);
    painter.drawText(QRect(200, 200, 600, 200), Qt::AlignLeft,
                     QStringLiteral("Invoice 2024-117\nTotal 42.00"));
    return image;
}

// sendEvent delivers at once, so the overlay has handled the event when this returns. A move names
// no button of its own but reports the left one as held, while a release reports none as held.
void mouse(QWidget& w, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// Dragging chooses the part of the frozen image under the rectangle, at the image's own pixel
// density; a click without a drag, Escape and closing the window cancel. The dragged state is saved as a picture
// to look at.
TEST(AreaSelectionOverlay, DragChoosesEscapeAndClickCancel)
{
    enum class Gesture { drag, click, escape, close };
    struct Case {
        const char* name;
        Gesture gesture;
        // The size is in image pixels: a drag of 240 x 180 points at two pixels per point gives
        // 480 x 360.
        QSize chosen;  // empty: cancelled
    };
    const Case cases[] = {
        {"drag", Gesture::drag, QSize(480, 360)},
        {"click", Gesture::click, QSize()},
        {"escape during a drag", Gesture::escape, QSize()},
        {"the window closed during a drag (Alt+F4)", Gesture::close, QSize()},
    };
    for (const Case& c : cases) {
        AreaSelectionOverlay overlay(frozenScreens(), QRect(0, 0, 640, 400));
        QList<QImage> chosen;
        int cancelled = 0;
        QObject::connect(&overlay, &AreaSelectionOverlay::areaChosen,
                         [&](const QImage& image) { chosen << image; });
        QObject::connect(&overlay, &AreaSelectionOverlay::cancelled, [&] { ++cancelled; });
        overlay.show();
        mouse(overlay, QEvent::MouseButtonPress, QPoint(90, 50));
        // What makes a click here is the absence of a move event; its release still comes at the
        // far point.
        if (c.gesture != Gesture::click)
            mouse(overlay, QEvent::MouseMove, QPoint(330, 230));
        if (c.gesture == Gesture::drag) {
            // The selection is in points: 330 - 90 = 240 wide and 230 - 50 = 180 high.
            EXPECT_EQ(overlay.selection(), QRect(90, 50, 240, 180)) << c.name;
            const QString file = QDir::current().filePath(QStringLiteral("area-selection-overlay.png"));
            ASSERT_TRUE(overlay.grab().save(file)) << file.toStdString();
        }
        if (c.gesture == Gesture::escape) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&overlay, &escape);
        }
        if (c.gesture == Gesture::close)
            overlay.close();
        // The release is also sent after Escape and after closing, where the overlay has already
        // answered and must not answer again.
        mouse(overlay, QEvent::MouseButtonRelease, QPoint(330, 230));
        EXPECT_EQ(chosen.size() + cancelled, 1) << c.name << ": one answer only";
        if (c.chosen.isEmpty()) {
            EXPECT_EQ(cancelled, 1) << c.name;
        } else {
            ASSERT_EQ(chosen.size(), 1) << c.name;
            const QImage image = chosen.first();
            EXPECT_EQ(image.size(), c.chosen) << c.name;
            // The crop starts at desktop pixel (180, 100), 20 rows above the window, so the
            // background shows there. Its last pixel is (659, 459), inside the window and below
            // the text area.
            EXPECT_EQ(image.pixelColor(0, 0), QColor(40, 90, 160))
                << c.name << ": the top left lies outside the window";
            EXPECT_EQ(image.pixelColor(479, 359), QColor(240, 240, 235)) << c.name;
        }
        EXPECT_FALSE(overlay.isVisible()) << c.name;
    }
}

}  // namespace
