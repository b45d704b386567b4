/*
 * Drives a whole editor window and checks what its bars, text boxes, toast and canvas show. Tests
 * change the shared editing state or send pointer and key events, then read the widgets back;
 * toasts run on the fixture's virtual clock. Several tests also save a picture of the window or of
 * one widget for people to look at, and these pictures are not compared with anything. The last
 * two tests compare pixels, to show that a stroke looks the same while it is drawn, once it is
 * added and in the saved image.
 */
#include "EditorFixture.h"

#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/editor/EditorToast.h"
#include "screenshots/editor/EditorToolbars.h"
#include "screenshots/editor/TextBoxView.h"
#include "screenshots/editor/TileButton.h"
#include "ui/kit/TintedBlur.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct EditorView : EditorFixture, testing::Test {
    // Creates the output folder when needed and replaces an older picture of the same name. Only a
    // failed save fails the test; what the picture shows is not checked.
    static void savePicture(QWidget& widget, const QString& name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        EXPECT_TRUE(widget.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name));
    }

    // One annotation of every kind, a custom colour among them, drawn with the pointer.
    void drawEveryKind(ScreenshotEditingWindow& window)
    {
        state.setLineWidth(4);
        state.setSelectedColor(AnnotationColor::red);
        state.setSelectedTool(AnnotationTool::freehand);
        CanvasView* canvas = window.view()->canvas();
        const QPoint origin = canvas->pos();
        // The stroke is sent by hand, as drag() can only make straight lines. 24 moves of 8 points
        // lead from x = 80 to 272, on a wave 30 points high.
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(80, 380) - origin);
        for (int i = 1; i <= 24; ++i)
            QTest::mouseMove(canvas, QPoint(80 + i * 8, 380 + int(30 * std::sin(i / 3.0))) - origin);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(272, 380) - origin);
        // Needed here as in drag(): without it the next press could count as a double click.
        QTest::qWait(0);
        state.setSelectedTool(AnnotationTool::arrow);
        state.setSelectedColor(AnnotationColor::yellow);
        drag(window, {420, 120}, {600, 260});
        state.setSelectedTool(AnnotationTool::rectangle);
        state.setSelectedColor(AnnotationColor::green);
        drag(window, {640, 100}, {900, 220});
        state.setSelectedTool(AnnotationTool::ellipse);
        // A custom colour takes the place of the selected one, so the ellipse gets this colour
        // although green is still selected.
        state.setCustomColor(QColor(255, 45, 200));
        drag(window, {640, 300}, {900, 480});
        state.setSelectedTool(AnnotationTool::text);
        // The custom colour has to go before blue can take effect for the text.
        state.setCustomColor(std::nullopt);
        state.setSelectedColor(AnnotationColor::blue);
        drag(window, {80, 120}, {380, 200});
        QTest::keyClicks(window.view()->textBoxes().last()->editor(), QStringLiteral("Look here"));
        // Ends typing before the next drag, so that it starts a new box while none is being
        // edited. last() then finds the newer one.
        window.view()->textBoxes().last()->commitEditing();
        state.setSelectedColor(AnnotationColor::white);
        drag(window, {400, 400}, {600, 460});
        QTest::keyClicks(window.view()->textBoxes().last()->editor(), QStringLiteral("white text"));
        window.view()->textBoxes().last()->commitEditing();
        // Leaves a custom colour set while white is still the selected one, so a test can check
        // that only the custom swatch is marked.
        state.setCustomColor(QColor(255, 45, 200));
        QCoreApplication::processEvents();
    }

    // Lines and pen grow with the width, so pictures of 960 and 1920 pixels look alike once shown
    // at the same size: lines every 80 or 160 pixels, 4.8 or 9.6 wide. The width must be at least
    // 12, because the step is a whole-number division and has to be more than 0.
    static QImage photo(int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, width, height);
        gradient.setColorAt(0, QColor(60, 90, 140));
        gradient.setColorAt(1, QColor(200, 170, 120));
        painter.fillRect(image.rect(), gradient);
        painter.setPen(QPen(QColor(255, 255, 255, 90), width / 200.0));
        for (int x = 0; x < width; x += width / 12)
            painter.drawLine(x, 0, x, height);
        return image;
    }
};

TEST_F(EditorView, ShowsBarsAreaAndAnAnnotationOfEveryKind)
{
    ScreenshotEditingWindow& window = open(photo(960, 548));
    ScreenshotEditingView& v = view(window);
    EXPECT_EQ(v.topBar()->height(), 56);
    EXPECT_EQ(v.bottomBar()->height(), 56);
    EXPECT_EQ(v.topBar()->material(), VisualEffectMaterial::HudWindow);
    EXPECT_EQ(v.areaBackground()->material(), VisualEffectMaterial::Popover);
    // The window is 700 points high and the two bars take 56 each, which leaves 700 − 112 = 588
    // for the area.
    EXPECT_EQ(v.currentViewSize(), QSizeF(1000, 588));
    EXPECT_EQ(v.minimumSize(), QSize(800, 600));
    // The undo button is grey and off until something is drawn.
    EXPECT_FALSE(v.topToolbar()->undoButton()->isEnabled());

    drawEveryKind(window);
    // One stroke, an arrow, a rectangle, an ellipse and two texts, in that order.
    ASSERT_EQ(window.annotations().size(), 6);
    EXPECT_TRUE(v.topToolbar()->undoButton()->isEnabled());
    EXPECT_FALSE(v.topToolbar()->redoButton()->isEnabled());
    EXPECT_TRUE(v.bottomToolbar()->customSwatch()->isChosen());
    // White is still the selected colour, but its swatch is not marked while a custom colour is
    // set.
    EXPECT_FALSE(v.bottomToolbar()->swatch(AnnotationColor::white)->isChosen());
    savePicture(window, QStringLiteral("editor-annotations.png"));
}

// No events are processed between a change of the state and the checks, so the bars have to follow
// the state at once.
TEST_F(EditorView, TheSettingsGroupFollowsTheTool)
{
    ScreenshotEditingWindow& window = open(photo(960, 548));
    ScreenshotEditingBottomToolbar* bottom = view(window).bottomToolbar();
    state.setSelectedTool(AnnotationTool::text);
    state.setTextSize(24);
    EXPECT_TRUE(bottom->settingsGroup()->isVisible());
    EXPECT_EQ(bottom->settingsLabel()->text(), QStringLiteral("Size:"));
    EXPECT_EQ(bottom->sizeValue()->text(), QStringLiteral("24"));
    EXPECT_TRUE(bottom->sizeSlider()->isVisible());
    EXPECT_FALSE(bottom->widthSlider()->isVisible());
    EXPECT_EQ(view(window).topToolbar()->toolButton(AnnotationTool::text)->tileColor(), QColor(Qt::white));
    savePicture(window, QStringLiteral("editor-text-tool.png"));

    state.setSelectedTool(AnnotationTool::arrow);
    state.setLineWidth(4);
    EXPECT_EQ(bottom->settingsLabel()->text(), QStringLiteral("Width:"));
    // The image is shown at its pixel size: 4 × 2.5 points.
    EXPECT_DOUBLE_EQ(bottom->widthPreview()->diameter(), 10);
    state.setLineWidth(1);
    // 1 × 2.5 points would be hard to see, so the preview does not get smaller than 4 points.
    EXPECT_DOUBLE_EQ(bottom->widthPreview()->diameter(), 4);
    // The slider's fine steps reach every width from 1 to 10.
    bottom->widthSlider()->setValue(bottom->widthSlider()->maximum());
    EXPECT_DOUBLE_EQ(state.lineWidth(), 10);
    // kWidthSteps slider steps make one unit of width, counted from width 1: one and a half units
    // give 1 + 1.5 = 2.5.
    bottom->widthSlider()->setValue(ScreenshotEditingBottomToolbar::kWidthSteps * 3 / 2);
    EXPECT_DOUBLE_EQ(state.lineWidth(), 2.5);

    // Text recognition has neither a size nor a width to set, so the whole group is hidden.
    state.setSelectedTool(AnnotationTool::ocr);
    EXPECT_FALSE(bottom->settingsGroup()->isVisible());
    // A click on the selected tool leaves none.
    QTest::mouseClick(view(window).topToolbar()->toolButton(AnnotationTool::ocr), Qt::LeftButton);
    EXPECT_FALSE(state.selectedTool());
    EXPECT_FALSE(bottom->settingsGroup()->isVisible());
    // A fixed colour clears the custom one.
    state.setCustomColor(QColor(10, 200, 30));
    QTest::mouseClick(bottom->swatch(AnnotationColor::blue), Qt::LeftButton);
    EXPECT_FALSE(state.customColor());
    EXPECT_EQ(state.selectedColor(), AnnotationColor::blue);
    EXPECT_TRUE(bottom->swatch(AnnotationColor::blue)->isChosen());
}

TEST_F(EditorView, ATextBoxBeingEditedHoldsTheFocusOverItsHighlight)
{
    ScreenshotEditingWindow& window = open(photo(960, 548));
    ScreenshotEditingView& v = view(window);
    state.setSelectedTool(AnnotationTool::text);
    state.setSelectedColor(AnnotationColor::yellow);
    drag(window, {300, 200}, {650, 300});
    ASSERT_EQ(v.textBoxes().size(), 1);
    TextBoxView* box = v.textBoxes()[0];
    EXPECT_TRUE(box->isEditing());
    // Focus needs an active window, which open() has waited for.
    EXPECT_TRUE(box->editor()->hasFocus());
    QTest::keyClicks(box->editor(), QStringLiteral("Typed in the box"));
    // The annotation follows each key while the box is still open; it does not wait for the
    // editing to be finished.
    EXPECT_EQ(window.annotations()[0].text, QStringLiteral("Typed in the box"));
    // The row lies 30 points under the box.
    EXPECT_EQ(QRectF(box->actionRow()->geometry()).center().y(), 300 + 30);
    EXPECT_EQ(v.editingTextAnnotationId(), window.annotations()[0].id);
    savePicture(window, QStringLiteral("editor-text-editing.png"));

    QTest::mouseClick(box->doneButton(), Qt::LeftButton);
    EXPECT_FALSE(box->isEditing());
    // Without a value, no box is being edited. The typed text stays in its view.
    EXPECT_FALSE(v.editingTextAnnotationId());
    EXPECT_EQ(v.textViews()[0].text, QStringLiteral("Typed in the box"));
}

// Each posting plans its own clearing 2000 ms later and does not cancel an earlier one. Posted at
// 0 and 1500 ms, the second message is cleared at 2000 ms by the first posting, after only 500 ms.
// The second clearing comes at 3500 ms, just before the warning is posted, so the warning keeps
// its full time.
TEST_F(EditorView, TheToastSlidesInAndIsClearedTwoSecondsAfterEachPosting)
{
    ScreenshotEditingWindow& window = open(photo(960, 548));
    EditorToast* toast = view(window).toast();
    state.postToast(QStringLiteral("Saved"), ScreenshotEditingState::NotificationType::success);
    advance(1500ms);
    state.postToast(QStringLiteral("Text recognized and copied to clipboard\n\"Hello world\""),
                    ScreenshotEditingState::NotificationType::success);
    // Takes the slide to its end, so the picture shows the toast at rest.
    toast->finishAnimation();
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->message(), QStringLiteral("Text recognized and copied to clipboard\n\"Hello world\""));
    savePicture(window, QStringLiteral("editor-toast.png"));
    // The first posting's clearing takes the second message too.
    advance(500ms);
    EXPECT_FALSE(state.notificationMessage());
    EXPECT_FALSE(toast->isShown());
    advance(1500ms);  // the second posting's clearing finds nothing to clear
    state.postToast(QStringLiteral("Nothing to undo"), ScreenshotEditingState::NotificationType::warning);
    toast->finishAnimation();
    EXPECT_TRUE(toast->isWarning());
    savePicture(*toast, QStringLiteral("editor-toast-warning.png"));
    // One millisecond short of the two seconds, so that this check and the next fix the exact
    // moment of clearing.
    advance(1999ms);
    EXPECT_TRUE(state.notificationMessage());
    advance(1ms);
    EXPECT_FALSE(state.notificationMessage());
}

TEST_F(EditorView, TheSameDrawingOverATwiceSizedImageAtHalfScale)
{
    ScreenshotEditingWindow& window = open(photo(1920, 1096));
    ASSERT_NEAR(view(window).geometry().pixelsPerPoint(), 2, 1e-9);
    // The same area points as on the small image cover the same parts of the picture, so both
    // saved pictures should look alike.
    drawEveryKind(window);
    // Stored in image pixels, shown at 16 points.
    const Annotation& text = window.annotations()[4];
    // The first text is the fifth annotation drawn, so its index is 4. Its size is 16 points × 2
    // pixels per point × 1.05 = 33.6.
    EXPECT_NEAR(*text.fontSize, 33.6, 1e-9);
    EXPECT_NEAR(view(window).textViews()[0].fontSize, 16, 1e-9);
    savePicture(window, QStringLiteral("editor-half-scale.png"));
}

// Compares the canvas just before the release, when the stroke has been painted move by move, with
// the canvas just after it, when the stroke is a finished annotation.
TEST_F(EditorView, AStrokeBeingDrawnLooksAsItWillOnceAdded)
{
    ScreenshotEditingWindow& window = open(photo(960, 548));
    state.setSelectedTool(AnnotationTool::freehand);
    state.setLineWidth(6);
    CanvasView* canvas = view(window).canvas();
    const QPoint origin = canvas->pos();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(60, 300) - origin);
    // Kept outside the loop because the button is released at the last move's point, so the
    // release adds no further piece to the stroke.
    QPoint at;
    for (int i = 1; i <= 300; ++i) {
        // The wave runs from x = 63 to 960 and stays within 120 points of y = 300, inside the
        // image shown from (20, 20) to (980, 568).
        at = QPoint(60 + i * 3, 300 + int(120 * std::sin(i / 15.0))) - origin;
        QTest::mouseMove(canvas, at);
        canvas->repaint();  // each move painted, as on screen
    }
    const QImage drawing = canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    ASSERT_EQ(window.annotations().size(), 1);
    const QImage added = canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawing.size(), added.size());
    // Only antialiased edge pixels where two batches of segments meet may differ, and little.
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor a = drawing.pixelColor(x, y);
            const QColor b = added.pixelColor(x, y);
            // The difference of two pixels is that of their most different channel. Differences up
            // to 8 are ignored as rounding; larger ones are counted below.
            const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                             std::abs(a.blue() - b.blue())});
            largest = std::max(largest, difference);
            differing += difference > 8;
        }
    }
    // Both limits are needed: the count allows a few pixels at the joins but not a shifted or
    // missing piece, and the largest value rules out a pixel that is plainly wrong.
    EXPECT_LT(differing, 40);
    EXPECT_LT(largest, 96);
}

// A pen stroke of any length shows, on the canvas and in the saved image, from where the
// button went down to where it came up: a click, or a flick whose moves all reported the press
// point, is a dot; a release away from the last reported move still reaches the release point.
TEST_F(EditorView, APenStrokeOfAnyLengthDraws)
{
    // The last case has its final move at the release point; the second case has no move at all,
    // so its line can come only from the release.
    struct Case {
        const char* name;
        QList<QPoint> moves;  // the area points reported between press and release
        QPoint release;
    };
    const QPoint press(300, 300);
    const std::vector<Case> cases = {
        {"click", {}, press},
        {"press and release elsewhere", {}, QPoint(360, 330)},
        {"press, two moves, release", {QPoint(330, 310), QPoint(360, 330)}, QPoint(360, 330)},
    };
    // Loose enough for smoothed edges, yet the background cannot pass: its green runs from 90 to
    // 170 and the white lines only raise it.
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenshotEditingWindow& window = open(photo(960, 548));
        state.setSelectedTool(AnnotationTool::freehand);
        state.setSelectedColor(AnnotationColor::red);
        state.setLineWidth(6);
        CanvasView* canvas = view(window).canvas();
        const QPoint origin = canvas->pos();
        // Sent by hand because drag(), with its usual steps, moves to the release point before
        // letting go, and that would hide the cases without moves.
        QTest::mousePress(canvas, Qt::LeftButton, {}, press - origin);
        for (const QPoint& move : c.moves)
            QTest::mouseMove(canvas, move - origin);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, c.release - origin);
        QTest::qWait(0);
        // A click must add one annotation just as a longer stroke does. Stopping here on failure
        // also keeps the pixel checks from running on a picture without a stroke.
        ASSERT_EQ(window.annotations().size(), 1);

        // The image fills the area at one point per pixel, 20 points in from its corner.
        const QImage shown = canvas->grab().toImage();
        const std::optional<QImage> saved = renderAnnotatedImage(window.screenshotImage(), window.annotations());
        ASSERT_TRUE(saved);
        for (const QPoint& end : {press, c.release}) {
            // The grabbed picture starts at the canvas's corner and the saved one at the image's
            // corner, so different offsets are taken off: the press at (300, 300) is saved pixel
            // (280, 280), and the release at (360, 330) is (340, 310).
            EXPECT_TRUE(isRed(shown.pixelColor(end - origin))) << end.x() << "," << end.y();
            EXPECT_TRUE(isRed(saved->pixelColor(end - QPoint(20, 20)))) << end.x() << "," << end.y();
        }
        if (QLatin1String(c.name) == QLatin1String("click"))
            savePicture(*canvas, QStringLiteral("editor-pen-click.png"));
        // Every case gets a window of its own. It is closed and deleted before the next one opens,
        // so the window reference must not be used after this.
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
