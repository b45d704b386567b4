/*
 * Checks the arithmetic that places an image in the editor area and a window on a screen. Most
 * cases are plain calculations on values, with no window open; the last test opens a real editor
 * to see that the calculated origin is the one used. The image is fitted inside a 20 point margin
 * and centred, and the conversions between area points and image pixels, the text size and the
 * clamping of drags follow from that fit.
 */
#include "EditorFixture.h"

#include "screenshots/editor/EditorGeometry.h"
#include "screenshots/editor/EditorTools.h"

#include <gtest/gtest.h>

namespace {

// Compares with a small tolerance, because scales such as 0.24 have no exact binary form.
void expectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

struct FitCase {
    const char* name;
    QSizeF pixels;
    QSizeF area;
    QRectF fitted;
};

class FittedImageRect : public testing::TestWithParam<FitCase> {};

TEST_P(FittedImageRect, LaysTheImageIntoThePaddedArea)
{
    const FitCase& c = GetParam();
    expectRect(EditorGeometry{.pixelSize = c.pixels, .areaSize = c.area}.fittedImageRect(), c.fitted);
}

// The margin leaves 960 × 560 of a 1000 × 600 area, and the smaller ratio sets the scale. Wide:
// min(960 / 4000, 560 / 1000) = 0.24 gives 960 × 240, centred at y = (600 − 240) / 2 = 180. Tall:
// min(0.96, 0.28) = 0.28 gives 280 × 560, centred at x = 360.
INSTANTIATE_TEST_SUITE_P(Editor, FittedImageRect,
                         testing::Values(FitCase{"wide", {4000, 1000}, {1000, 600}, {20, 180, 960, 240}},
                                         FitCase{"tall", {1000, 2000}, {1000, 600}, {360, 20, 280, 560}},
                                         // An empty image is laid out over the padded area itself.
                                         FitCase{"zeroSide", {0, 500}, {1000, 600}, {20, 20, 1000, 600}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorGeometry, ConvertsBetweenAreaPointsAndImagePixels)
{
    const EditorGeometry wide{.pixelSize = {4000, 1000}, .areaSize = {1000, 600}};
    // With scale 0.24 and the image's corner at (20, 180), the pixel is ((500 − 20) / 0.24, (300 −
    // 180) / 0.24) = (2000, 500).
    EXPECT_EQ(wide.viewToImagePoint({500, 300}), QPointF(2000, 500));
    EXPECT_EQ(wide.imageToViewPoint({2000, 500}), QPointF(500, 300));
    EXPECT_EQ(wide.imageToViewPoint({0, 0}), QPointF(20, 180));

    const EditorGeometry tall{.pixelSize = {1000, 2000}, .areaSize = {1000, 600}};
    EXPECT_NEAR(tall.pointsPerPixel(), 0.28, 1e-12);
    EXPECT_NEAR(tall.pixelsPerPoint(), 3.5714, 1e-4);

    const EditorGeometry empty{.pixelSize = {0, 0}, .areaSize = {1000, 600}};
    // An image without a size has no scale to convert by, so the point comes back unchanged.
    EXPECT_EQ(empty.imageToViewPoint({7, 9}), QPointF(7, 9));
}

TEST(EditorGeometry, TextPreviewSizeFollowsTheScaleOfTheImage)
{
    // 16 points of text are 16.8 pixels at 1:1 and 33.6 at half scale; both boxes show 16 points.
    struct Case {
        QSizeF pixels;
        double fontSize;
    };
    for (const Case& c : {Case{{960, 548}, 16.8}, Case{{1920, 1096}, 33.6}}) {
        const EditorGeometry geometry{.pixelSize = c.pixels, .areaSize = {1000, 588}};
        DragState drag;
        ToolSettings settings;
        settings.tool = AnnotationTool::text;
        settings.textSize = 16;
        EditorTools::handleDragChanged(drag, settings, {100, 100}, {300, 160}, geometry);
        ASSERT_TRUE(drag.currentAnnotation);
        EXPECT_NEAR(*drag.currentAnnotation->fontSize, c.fontSize, 1e-9);
        // The stored size carries a factor of 1.05, which is divided out again here: 0.5 × 33.6 /
        // 1.05 = 16.
        EXPECT_NEAR(geometry.pointsPerPixel() * c.fontSize / 1.05, 16, 1e-9);
    }
}

TEST(EditorGeometry, DragsAreClampedToTheImageAndKeepTheArrowsDirection)
{
    // This area leaves exactly 960 × 548 inside the margin, so the scale is 1 and a pixel is the
    // area point less (20, 20).
    const EditorGeometry geometry{.pixelSize = {960, 548}, .areaSize = {1000, 588}};
    DragState drag;
    ToolSettings arrow;
    arrow.tool = AnnotationTool::arrow;
    // The first change of a drag answers true and later ones false, even when the pointer is
    // outside the image.
    EXPECT_TRUE(EditorTools::handleDragChanged(drag, arrow, {500, 300}, {1200, 700}, geometry));
    EXPECT_FALSE(EditorTools::handleDragChanged(drag, arrow, {500, 300}, {-50, 10}, geometry));
    const DragEnd end = EditorTools::handleDragEnded(drag, arrow, {500, 300}, {-50, 10}, geometry);
    ASSERT_EQ(end.kind, DragEnd::Kind::addAnnotation);
    // The start (500, 300) becomes pixel (480, 280). The end (−50, 10) would be (−70, −10) and is
    // clamped to (0, 0).
    EXPECT_EQ(*end.annotation.arrowStart, QPointF(480, 280));
    EXPECT_EQ(*end.annotation.arrowEnd, QPointF(0, 0));
    // The rectangle has a positive size although the arrow runs up and to the left; the direction
    // is kept only in arrowStart and arrowEnd.
    EXPECT_EQ(end.annotation.rect, QRectF(0, 0, 480, 280));
    EXPECT_FALSE(drag.isDragging);
}

// Either size being empty gives 1, so callers never divide by zero or scale to nothing. Otherwise
// the margin counts too: (1000 − 40) / 1920 = 0.5.
TEST(EditorGeometry, DisplayScaleIsOneUntilTheAreaHasASize)
{
    EXPECT_EQ(displayScale({0, 0}, {1000, 500}), 1);
    EXPECT_EQ(displayScale({1000, 600}, {0, 0}), 1);
    EXPECT_NEAR(displayScale({1000, 588}, {1920, 1096}), 0.5, 1e-12);
}

struct PlacementCase {
    const char* name;
    QPointF point;
    QRectF screen;
    QPointF origin;
};

class EditorPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(EditorPlacement, CentresOnThePointInsideTheScreen)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(editorWindowOrigin(c.point, c.screen, {1000, 700}), c.origin);
}

// The origin is the point less half of 1000 × 700, then held inside the screen: x = 1820 − 500 =
// 1320 is cut to 1920 − 1000 = 920. On the 800 × 600 screen the limits cross. For x they are 0 and
// −200, and the left edge wins; for y they are 0 and −100, and the bottom edge wins.
INSTANTIATE_TEST_SUITE_P(
    Editor, EditorPlacement,
    testing::Values(PlacementCase{"centred", {960, 600}, {0, 0, 1920, 1200}, {460, 250}},
                    // 100 points from the right edge: the window ends at that edge.
                    PlacementCase{"nearRightEdge", {1820, 600}, {0, 0, 1920, 1200}, {920, 250}},
                    PlacementCase{"nearTopLeft", {10, 10}, {0, 0, 1920, 1200}, {0, 0}},
                    PlacementCase{"secondScreen", {2000, 100}, {1920, -200, 1280, 1024}, {1920, -200}},
                    // Narrower than the window: left edges meet; lower: bottom edges meet.
                    PlacementCase{"smallScreen", {400, 300}, {0, 0, 800, 600}, {0, -100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorPlacement, AWindowOpenedNearTheRightEdgeEndsAtThatEdge)
{
    EditorFixture f;
    // Calls the editors directly, because the fixture's open() has its point fixed at the centre
    // of the screen.
    ScreenshotEditingWindow* window =
        f.editors->open(testImage(400, 300), QPointF(1820, 600), QString(), false);
    EXPECT_EQ(window->pos().x() + window->width(), 1920);
    EXPECT_EQ(window->size(), QSize(1000, 700));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Screenshot"));
    window->close();
}

}  // namespace
