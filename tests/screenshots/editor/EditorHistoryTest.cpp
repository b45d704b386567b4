/*
 * Draws, types, moves and deletes annotations with simulated input, then checks what undo and redo
 * do to the annotation list, the text boxes and the saved file. Shapes and deletions are steps in
 * the window's history, while typing into a box or moving it changes the annotation without adding
 * one. Toasts are read from the shared editing state. Positions are area points: a 960 × 548 image
 * is shown at one point per pixel and a 1920 × 1096 image at half scale, in both cases 20 points
 * in from the area's corner.
 */
#include "EditorFixture.h"

#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/editor/TextBoxView.h"
#include "screenshots/editor/TileButton.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using Kind = ScreenshotEditingState::NotificationType;

struct EditorHistory : EditorFixture, testing::Test {
    // Places the i-th shape on a grid of 20 columns, 30 points apart, and rows 100 points apart.
    // At 25 × 60 points neighbours do not touch: shape 54 starts at (460, 240). It draws with the
    // tool now selected, which the fixture sets to rectangle.
    void rectangleAt(ScreenshotEditingWindow& window, int i)
    {
        const QPointF start(40 + (i % 20) * 30, 40 + (i / 20) * 100);
        drag(window, start, start + QPointF(25, 60));
    }

    // No message reads as an empty string, so a case that expects no toast can compare with
    // QString().
    QString toast() const { return state.notificationMessage().value_or(QString()); }

    // Types into the box's editor.
    static void type(TextBoxView* box, const QString& text) { QTest::keyClicks(box->editor(), text); }
};

TEST_F(EditorHistory, ThreeShapesUndoneLeaveAnEmptyListAndThreeRedoSteps)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    for (int i = 0; i < 3; ++i)
        rectangleAt(window, i);
    ASSERT_EQ(window.annotations().size(), 3);
    for (int i = 0; i < 3; ++i) {
        window.undo();
        EXPECT_EQ(toast(), QStringLiteral("Undo"));
        EXPECT_EQ(state.notificationType(), Kind::success);
    }
    EXPECT_TRUE(window.annotations().isEmpty());
    // The index counts the steps now applied and the count holds all steps kept, so the difference
    // is what can be redone: 3 − 0.
    EXPECT_EQ(window.history().count() - window.history().index(), 3);
    // An undo with nothing left only posts a warning. The redo steps stay, as the redo below
    // shows.
    window.undo();
    EXPECT_EQ(toast(), QStringLiteral("Nothing to undo"));
    EXPECT_EQ(state.notificationType(), Kind::warning);
    window.redo();
    EXPECT_EQ(toast(), QStringLiteral("Redo"));
    EXPECT_EQ(window.annotations().size(), 1);
}

TEST_F(EditorHistory, ANewShapeAfterAnUndoClearsTheRedoSteps)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    rectangleAt(window, 0);
    rectangleAt(window, 1);
    window.undo();
    EXPECT_TRUE(window.canRedo());
    rectangleAt(window, 2);
    EXPECT_FALSE(window.canRedo());
    window.redo();
    EXPECT_EQ(toast(), QStringLiteral("Nothing to redo"));
}

// The history keeps 50 steps. The 5 oldest shapes lose their steps but stay in the picture, so
// undoing everything leaves 55 − 50 = 5.
TEST_F(EditorHistory, FiftyOfFiftyFiveShapesCanBeUndone)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    for (int i = 0; i < 55; ++i)
        rectangleAt(window, i);
    ASSERT_EQ(window.annotations().size(), 55);
    int undone = 0;
    while (window.canUndo()) {
        window.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    EXPECT_EQ(window.annotations().size(), 5);
}

TEST_F(EditorHistory, DragsThatAddNothingAddNoStep)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    struct Case {
        std::optional<AnnotationTool> tool;
        QPointF from;
        QPointF to;
        QString warning;
    };
    // The cases are a click and a drag without a tool, two drags of 4 points that are too short
    // for their tool, and a long enough OCR drag that finds no text.
    const Case cases[] = {
        {std::nullopt, {200, 200}, {200, 200}, QString()},
        {std::nullopt, {200, 200}, {400, 300}, QString()},
        {AnnotationTool::text, {200, 200}, {204, 200}, QStringLiteral("Please drag to create a text box")},
        {AnnotationTool::ocr,
         {200, 200},
         {204, 200},
         QStringLiteral("Please drag to select an area for OCR")},
        {AnnotationTool::ocr, {200, 200}, {400, 300}, QStringLiteral("No text found in selected area")},
    };
    for (const Case& c : cases) {
        // All cases share one window and one state, so the last case's message is cleared before
        // the next is checked.
        state.setNotificationMessage(std::nullopt);
        state.setSelectedTool(c.tool);
        drag(window, c.from, c.to);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.annotations().isEmpty());
        EXPECT_EQ(window.history().count(), 0);
        EXPECT_EQ(toast(), c.warning);
        EXPECT_FALSE(window.isDragInProgress());
    }
}

TEST_F(EditorHistory, TypedTextSurvivesUndoingALaterShapeAndIsSaved)
{
    const QImage image = testImage(960, 548);
    const QString path = fixture.root.filePath(QStringLiteral("X.png"));
    ASSERT_TRUE(image.save(path));
    // Opened as a file, so Ctrl+S writes back to this path.
    ScreenshotEditingWindow& window = open(image, path, true);
    ScreenshotEditingView& v = view(window);

    state.setSelectedTool(AnnotationTool::text);
    drag(window, {100, 100}, {400, 200});
    ASSERT_EQ(v.textBoxes().size(), 1);
    TextBoxView* box = v.textBoxes().first();
    ASSERT_TRUE(box->isEditing());
    type(box, QStringLiteral("abc"));
    // The key goes to the box's own editor, which shows that saving works in the middle of editing
    // and takes in text that was not committed.
    QTest::keyClick(box->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(toast(), QStringLiteral("Saved"));
    Annotation expected = window.annotations().first();
    EXPECT_EQ(expected.text, QStringLiteral("abc"));
    // QImage's comparison also takes the format into account, and a loaded PNG need not have the
    // format of a rendered image. Both are converted to the same one first.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32),
              renderAnnotatedImage(image, {expected})->convertToFormat(QImage::Format_ARGB32));

    state.setSelectedTool(AnnotationTool::rectangle);
    drag(window, {500, 300}, {600, 400});
    ASSERT_EQ(window.annotations().size(), 2);
    // Typed after the rectangle was added, so the state from before the rectangle holds "abc" and
    // not "abcd". Undo must not bring that older text back.
    type(box, QStringLiteral("d"));
    // Takes away the rectangle and not the letter: the window's history gets the key, not the text
    // editor's own undo.
    QTest::keyClick(box->editor(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(window.annotations().size(), 1);
    EXPECT_EQ(window.annotations().first().text, QStringLiteral("abcd"));
    ASSERT_EQ(v.textBoxes().size(), 1);
    EXPECT_EQ(v.textViews().first().text, QStringLiteral("abcd"));
    // The same box object is used after the undo, so undo has to keep existing boxes and not
    // rebuild them.
    EXPECT_EQ(box->editor()->toPlainText(), QStringLiteral("abcd"));

    QTest::keyClick(box->editor(), Qt::Key_S, Qt::ControlModifier);
    expected.text = QStringLiteral("abcd");
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_ARGB32),
              renderAnnotatedImage(image, {expected})->convertToFormat(QImage::Format_ARGB32));

    window.redo();
    ASSERT_EQ(window.annotations().size(), 2);
    EXPECT_EQ(window.annotations()[1].type, AnnotationTool::rectangle);
    // Redo brings the rectangle back without returning the text to the "abc" it had when the
    // rectangle was drawn.
    EXPECT_EQ(window.annotations()[0].text, QStringLiteral("abcd"));
}

TEST_F(EditorHistory, ADeletedBoxComesBackLastAmongTheBoxes)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    ScreenshotEditingView& v = view(window);
    state.setSelectedTool(AnnotationTool::text);
    drag(window, {100, 100}, {300, 150});
    type(v.textBoxes()[0], QStringLiteral("first"));
    v.textBoxes()[0]->commitEditing();
    drag(window, {100, 300}, {300, 350});
    type(v.textBoxes()[1], QStringLiteral("second"));
    v.textBoxes()[1]->commitEditing();
    // Boxes are followed by id from here on, because their index changes when one is deleted and
    // restored.
    const QUuid first = v.textViews()[0].id;

    QTest::mouseClick(v.textBoxes()[0], Qt::LeftButton);
    QTest::mouseDClick(v.textBoxes()[0], Qt::LeftButton);
    ASSERT_TRUE(v.textBoxes()[0]->isEditing());
    QTest::mouseClick(v.textBoxes()[0]->deleteButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(v.textViews().size(), 1);
    ASSERT_EQ(window.annotations().size(), 1);

    window.undo();
    ASSERT_EQ(window.annotations().size(), 2);
    // The two lists restore the box differently: the annotation returns to its old index 0, while
    // the text view is appended after "second" at index 1.
    EXPECT_EQ(window.annotations()[0].id, first);
    ASSERT_EQ(v.textViews().size(), 2);
    EXPECT_EQ(v.textViews()[1].id, first);
    EXPECT_EQ(v.textViews()[1].text, QStringLiteral("first"));
    EXPECT_EQ(v.textBoxes().size(), 2);
    // A restored box is shown as finished text, not opened for typing.
    EXPECT_FALSE(v.textBoxes()[1]->isEditing());
}

TEST_F(EditorHistory, MovingABoxAtHalfScaleMovesItsRectangleTwiceAsFarWithoutAStep)
{
    ScreenshotEditingWindow& window = open(testImage(1920, 1096));
    ScreenshotEditingView& v = view(window);
    ASSERT_NEAR(v.geometry().pixelsPerPoint(), 2, 1e-9);
    state.setSelectedTool(AnnotationTool::text);
    drag(window, {100, 100}, {300, 160});
    v.textBoxes()[0]->commitEditing();
    const QRectF before = window.annotations()[0].rect;
    const int steps = window.history().count();

    TextBoxView* box = v.textBoxes()[0];
    const QPoint grip(20, 20);
    QTest::mousePress(box, Qt::LeftButton, {}, grip);
    QTest::mouseMove(box, grip + QPoint(3, 0));
    EXPECT_EQ(box->pos().x(), 100);  // under 5 points: not moving yet
    QTest::mouseMove(box, grip + QPoint(10, 0));
    // The box follows the pointer, which is at the grip again.
    EXPECT_EQ(box->pos().x(), 110);
    // Positions are local to the box. It has moved 10 points along with the pointer, so the grip
    // is now the same spot on screen as the last move.
    QTest::mouseRelease(box, Qt::LeftButton, {}, grip);

    const QRectF after = window.annotations()[0].rect;
    // 10 points at 2 pixels per point make 20 pixels.
    EXPECT_NEAR(after.x() - before.x(), 20, 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);
    EXPECT_NEAR(after.width(), before.width(), 1e-9);
    EXPECT_EQ(window.history().count(), steps);
    // The position is the centre of the box: it was drawn from (100, 100) to (300, 160), so the
    // centre goes from (200, 130) to (210, 130).
    EXPECT_EQ(v.textViews()[0].position, QPointF(210, 130));
    // The offset only holds a move in progress and is back to zero once the move is stored in the
    // annotation.
    EXPECT_EQ(box->dragOffset(), QPointF());
}

TEST_F(EditorHistory, ADragOnATwiceSizedImageLandsOnTheRightPixels)
{
    const QImage image = testImage(1920, 1096);
    ScreenshotEditingWindow& window = open(image);
    state.setSelectedTool(AnnotationTool::rectangle);
    state.setLineWidth(4);
    drag(window, {120, 70}, {220, 170});
    ASSERT_EQ(window.annotations().size(), 1);
    // Each pixel is (point − 20) × 2: (120, 70) becomes (200, 100), and the 100 × 100 points
    // become 200 × 200 pixels.
    EXPECT_EQ(window.annotations()[0].rect, QRectF(200, 100, 200, 200));
    const QImage rendered = *renderAnnotatedImage(image, window.annotations());
    // The middle of the left edge and the middle of the top edge are red. The centre, checked
    // last, keeps the picture's own colour because the rectangle is only an outline.
    EXPECT_EQ(rendered.pixelColor(200, 200), QColor(255, 0, 0));
    EXPECT_EQ(rendered.pixelColor(300, 100), QColor(255, 0, 0));
    EXPECT_EQ(rendered.pixelColor(300, 200), image.pixelColor(300, 200));
}

}  // namespace
