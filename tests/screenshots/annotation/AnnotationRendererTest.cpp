/*
 * Renders the shared fixture once per suite and probes single pixels of the result, then checks
 * the empty and null cases and the arrow's path on small inputs of their own. The suite's images
 * are static and the tests just read them, so test order does not matter. Probes use device pixels
 * counted from the top left, the same units as the annotation rectangles. Red probes work because
 * the background holds no red.
 */
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/annotation/AnnotationFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The margins admit slightly blended edge pixels. The desktop fails on red, which stays at 90 or
// below, the light windows fail on green, and so does yellow.
bool isRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 70 && qBlue(p) < 70;
}

// The renderer's fixture, drawn once and kept under the build folder for a person to look at.
class RenderedFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        screenshot = new QImage(syntheticScreenshot());
        annotations = new QList<Annotation>(everyKindOfAnnotation());
        rendered = new QImage(*renderAnnotatedImage(*screenshot, *annotations));
        // The folder has to exist first, because QImage::save does not create it.
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        rendered->save(QStringLiteral(TERVALIN_TEST_OUTPUT "/annotated-screenshot.png"));
    }
    static void TearDownTestSuite()
    {
        delete screenshot;
        delete annotations;
        delete rendered;
    }
    QRgb at(int x, int y) const { return rendered->pixel(x, y); }
    QRgb original(int x, int y) const { return screenshot->pixel(x, y); }

    static inline QImage* screenshot = nullptr;
    static inline QList<Annotation>* annotations = nullptr;
    static inline QImage* rendered = nullptr;
};

TEST_F(RenderedFixture, RendersAtThePixelSizeInPremultipliedArgb)
{
    // 2880 × 1800 pixels at ratio 2 are 1440 × 900 logical units; the renderer must work from the
    // pixel size instead.
    EXPECT_EQ(screenshot->deviceIndependentSize().toSize(), QSize(1440, 900));
    EXPECT_EQ(rendered->size(), QSize(2880, 1800));
    EXPECT_EQ(rendered->devicePixelRatio(), 1.0);
    EXPECT_EQ(rendered->format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(RenderedFixture, ShapesLandOnTheirPixelsCountedFromTheTopLeft)
{
    struct Probe {
        const char* name;
        QPoint point;
        bool red;
    };
    // A 4-pixel line is centred on the edge, so the left side covers x from 98 to 102 and 95 lies
    // outside. The arrow head's half height is (110 − x) × tan 30°: at x = 98 that is 6.93, so the
    // head spans y from 3.07 to 16.93 and holds both 4 and 16.
    const std::vector<Probe> probes = {
        // The rectangle (100, 100, 200, 50), 4 pixels wide, in pure red.
        {"rectangle's left edge", {100, 125}, true},
        {"rectangle's top edge", {200, 100}, true},
        {"rectangle's right edge", {300, 125}, true},
        {"rectangle's bottom edge", {200, 150}, true},
        {"inside the rectangle", {200, 125}, false},
        {"outside the rectangle", {95, 125}, false},
        // The arrow (10, 10) → (110, 10): tip at (110, 10), head corners near (97, 2.5) and (97, 17.5).
        {"shaft", {50, 10}, true},
        {"tip", {109, 10}, true},
        {"past the tip", {114, 10}, false},
        {"inside the head", {102, 9}, true},
        {"by the upper head corner", {98, 4}, true},
        {"by the lower head corner", {98, 16}, true},
        {"above the head", {97, 0}, false},
        {"below the head", {97, 20}, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(isRed(at(p.point.x(), p.point.y())), p.red) << p.name;
    EXPECT_EQ(at(100, 125), qRgb(255, 0, 0)) << "red is drawn as pure red (1, 0, 0)";
}

TEST_F(RenderedFixture, TextStartsAtItsBoxTopAndWrapsInsideItsWidth)
{
    const QRect box = FixtureGeometry::text.toRect();
    int top = -1, bottom = -1, right = -1;
    // The scan reaches beyond the box on each side, further on the right, so that overflowing text
    // is found too. Rows run downwards: top keeps the first red row and bottom ends up as the
    // last.
    for (int y = box.top() - 40; y < box.bottom() + 40; ++y) {
        for (int x = box.left() - 40; x < box.right() + 120; ++x) {
            if (isRed(at(x, y))) {
                top = top < 0 ? y : top;
                bottom = y;
                right = std::max(right, x);
            }
        }
    }
    // Without red pixels all three values stay −1 and the checks below would mean nothing.
    ASSERT_GE(top, 0) << "the text is drawn";
    EXPECT_GE(top, box.top());
    EXPECT_LT(top, box.top() + 30) << "the first line hangs from the box's top";
    EXPECT_GT(bottom, box.top() + 2 * 56) << "three lines";
    // QRect::right() is left + width − 1, here 2259, the last column inside the box.
    EXPECT_LE(right, box.right()) << "wrapped inside the box";
}

TEST_F(RenderedFixture, OtherKinds)
{
    using namespace FixtureGeometry;
    // A recognition area draws nothing.
    for (const QPoint& p : {ocr.topLeft().toPoint(), ocr.center().toPoint(), ocr.bottomRight().toPoint()})
        EXPECT_EQ(at(p.x(), p.y()), original(p.x(), p.y()));
    // A custom colour replaces the annotation's colour.
    EXPECT_EQ(at(int(customRectangle.left()), int(customRectangle.center().y())), custom.rgb());
    // An arrow without end points runs across its rectangle from top left to bottom right.
    const QRgb diagonal = at(int(unanchoredArrow.center().x()), int(unanchoredArrow.center().y()));
    // The centre (550, 1400) is on the line from (400, 1300) to (700, 1500).
    EXPECT_EQ(diagonal, qRgb(255, 255, 0));
    // At (680, 1320) that line is far below, near y = 1487, so yellow here would mean another
    // direction.
    EXPECT_NE(at(int(unanchoredArrow.right() - 20), int(unanchoredArrow.top() + 20)), qRgb(255, 255, 0));
    // A one-point stroke draws nothing.
    EXPECT_EQ(at(1200, 300), original(1200, 300));
}

TEST(AnnotationRenderer, EmptyListGivesTheScreenshotsOwnPixelsAndNoImageGivesNone)
{
    const QImage screenshot = syntheticScreenshot(QSize(300, 200));
    const std::optional<QImage> rendered = renderAnnotatedImage(screenshot, {});
    ASSERT_TRUE(rendered);
    QImage expected = screenshot.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(1);
    EXPECT_EQ(*rendered, expected);
    EXPECT_EQ(renderAnnotatedImage(QImage(), {}), std::nullopt);
}

TEST(AnnotationRenderer, ArrowPathHasAShaftAndAClosedHead)
{
    const QPainterPath path = arrowPath({10, 10}, {110, 10});
    // The shaft takes two elements, a move and a line; the head takes four: a move to the tip, two
    // corners and the closing line.
    ASSERT_EQ(path.elementCount(), 6);
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(110, 10));
    EXPECT_EQ(QPointF(path.elementAt(5)), QPointF(110, 10)) << "closed at the tip";
    // The head's sides are 15 long at 30° to the shaft: 110 − 15 × cos 30° = 97.01, and 10 ± 15 ×
    // sin 30° gives 17.5 and 2.5.
    EXPECT_NEAR(path.elementAt(3).x, 97.01, 0.01);
    EXPECT_NEAR(path.elementAt(3).y, 17.5, 0.01);
    EXPECT_NEAR(path.elementAt(4).x, 97.01, 0.01);
    EXPECT_NEAR(path.elementAt(4).y, 2.5, 0.01);
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    // Start and end in one point: the head points along the x axis.
    const QRectF still = arrowPath({10, 10}, {10, 10}).boundingRect();
    EXPECT_NEAR(still.left(), 10 - 12.99, 0.01);
    EXPECT_NEAR(still.top(), 2.5, 0.01);
    EXPECT_NEAR(still.bottom(), 17.5, 0.01);
}

}  // namespace
