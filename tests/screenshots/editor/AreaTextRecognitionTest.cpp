/*
 * Checks the path from a selected area of a screenshot to recognised text: the selection is
 * clamped to whole pixels, the crop goes to a recogniser, and the answer ends up on the clipboard,
 * in the toast and in the log. The pure helpers for the crop and the preview are tested alone
 * first. The fixture then runs the whole flow with a scripted recogniser, whose answers must be
 * queued before the selection is recognised, and one test starts it from a mouse drag in the
 * editor.
 */
#include "EditorFixture.h"

#include "screenshots/editor/AreaTextRecognition.h"

#include <gtest/gtest.h>

namespace {

struct CropCase {
    const char* name;
    QRectF selection;
    QSize image;
    // No value means that the selection cannot be cropped, which is a different result from an
    // empty rectangle.
    std::optional<QRect> crop;
};

class AreaCrop : public testing::TestWithParam<CropCase> {};

TEST_P(AreaCrop, ClampsAndWidensToWholePixels)
{
    const CropCase& c = GetParam();
    EXPECT_EQ(areaCropRect(c.selection, c.image), c.crop);
}

// The origin is clamped first, then the size. An x of 1000 in a 1000 pixel wide image moves to the
// last column, 999, which leaves a width of 1. A negative origin moves to 0 and the size stays 30
// × 30 instead of losing the part outside. Fractions grow outwards: 10.5 to 15.5 becomes 10 to 16,
// a width of 6.
INSTANTIATE_TEST_SUITE_P(
    Editor, AreaCrop,
    testing::Values(CropCase{"inside", {100, 100, 200, 50}, {1000, 800}, QRect(100, 100, 200, 50)},
                    CropCase{
                        "originPastTheRightEdge", {1000, 10, 50, 50}, {1000, 800}, QRect(999, 10, 1, 50)},
                    CropCase{"fractionsWiden", {10.5, 20.25, 5, 5}, {1000, 800}, QRect(10, 20, 6, 6)},
                    CropCase{"negativeOrigin", {-20, -5, 30, 30}, {1000, 800}, QRect(0, 0, 30, 30)},
                    CropCase{"noWidth", {10, 10, 0, 30}, {1000, 800}, std::nullopt},
                    CropCase{"emptyImage", {10, 10, 30, 30}, {0, 0}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecognitionPreview, CountsWhatTheUserSeesAndCutsAtEighty)
{
    EXPECT_EQ(recognitionPreview(QStringLiteral("a\nb")), QStringLiteral("a b"));
    // Carriage return and line feed are replaced one by one, so a Windows line end gives two
    // spaces.
    EXPECT_EQ(recognitionPreview(QStringLiteral("a\r\nb")), QStringLiteral("a  b"));
    const QString eighty = QString(80, QLatin1Char('x'));
    // Exactly 80 characters is still within the limit, so no dots are added.
    EXPECT_EQ(recognitionPreview(eighty), eighty);
    // A family emoji is one character of several code points.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Each family takes 8 UTF-16 units, so the string has 450 units but 100 visible characters.
    // The cut keeps 50 families and 30 letters, which is 80 characters; a cut by units would end
    // after ten families.
    const QString text = family.repeated(50) + QString(50, QLatin1Char('y'));
    EXPECT_EQ(graphemeCount(text), 100);
    EXPECT_EQ(recognitionPreview(text),
              family.repeated(50) + QString(30, QLatin1Char('y')) + QStringLiteral("..."));
}

// Installs the scripted recogniser from the shared fixture, which records the images and tags it
// is given and replies from its answers.
struct AreaRecognition : EditorFixture, testing::Test {
    AreaRecognition() { editors->setRecognizer(&recognizer); }

    // Recognises the selection in an 1000 × 800 image and lets the result come back.
    void recognize(const QRectF& selection)
    {
        // The recogniser is passed as a function that asks the editors for it, so a test that has
        // replaced it or set it to null beforehand gets the current one. The object lives until
        // the end of this method, past the event processing that brings the result back.
        AreaTextRecognition recognition(
            {.pasteboard = sim.pasteboard, .debugLog = debugLog, .state = state, .recognizer = [this] {
                 return editors->recognizer();
             }});
        recognition.recognizeSelectedArea(testImage(1000, 800), selection);
        QCoreApplication::processEvents();
    }

    QString toast() const { return state.notificationMessage().value_or(QString()); }
};

TEST_F(AreaRecognition, TheTextGoesToTheClipboardWholeAndTheToastShowsAPreview)
{
    // The emoji is one character but two UTF-16 units, so the text has 100 characters and a
    // QString size of 101. The log line below must say 100, and the toast must stop at 80.
    const QString text = QString(99, QLatin1Char('w')) + QStringLiteral("\U0001F600");
    recognizer.answers.push_back(text);
    recognize({100, 100, 200, 50});

    ASSERT_EQ(recognizer.images.size(), 1u);
    // The recogniser gets the crop, not the whole 1000 × 800 image.
    EXPECT_EQ(recognizer.images[0].size(), QSize(200, 50));
    EXPECT_EQ(recognizer.tags, QStringList{QStringLiteral("EditorAreaOCR")});
    EXPECT_EQ(sim.pasteboard.string(), text);
    EXPECT_EQ(toast(), QStringLiteral("Text recognized and copied to clipboard\n\"%1...\"")
                           .arg(QString(80, QLatin1Char('w'))));
    EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::success);
    EXPECT_FALSE(logLines().filter(QStringLiteral("EditorAreaOCR copied chars=100 px=200x50")).isEmpty());
}

TEST_F(AreaRecognition, ALineFeedBecomesASpaceOnlyInTheToast)
{
    recognizer.answers.push_back(QStringLiteral("a\nb"));
    // This selection starts just past the right edge, so the clamping leaves a strip of one pixel
    // column that is still recognised.
    recognize({1000, 10, 50, 50});
    ASSERT_EQ(recognizer.images.size(), 1u);
    EXPECT_EQ(recognizer.images[0].size(), QSize(1, 50));
    EXPECT_EQ(sim.pasteboard.string(), QStringLiteral("a\nb"));
    EXPECT_EQ(toast(), QStringLiteral("Text recognized and copied to clipboard\n\"a b\""));
}

TEST_F(AreaRecognition, NoTextKeepsTheFailedCaptureAndWarns)
{
    sim.pasteboard.setString(QStringLiteral("before"));
    // A missing answer and an empty string must end the same way. The clipboard text set
    // beforehand shows that neither overwrites it.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        recognizer.answers.push_back(answer);
        recognize({100, 100, 200, 50});
        EXPECT_EQ(toast(), QStringLiteral("No text found in selected area"));
        EXPECT_EQ(state.notificationType(), ScreenshotEditingState::NotificationType::warning);
    }
    EXPECT_EQ(sim.pasteboard.string(), QStringLiteral("before"));
    // Work handed to the global thread pool has to finish before the log and the folder of failed
    // captures are read.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(logLines().filter(QStringLiteral("EditorAreaOCR NO TEXT FOUND px=200x50")).size(), 2);
    const std::optional<QString> failed = debugLog.diagnosticsFolder(DiagnosticsFolder::failedCaptures);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(QDir(*failed).entryList(QDir::Files).isEmpty());
}

TEST_F(AreaRecognition, AnInvalidSelectionWarnsWithoutRecognising)
{
    // A width of zero gives no crop, so the flow stops before the recogniser is asked.
    recognize({100, 100, 0, 50});
    EXPECT_EQ(toast(), QStringLiteral("Invalid selection area"));
    EXPECT_TRUE(recognizer.images.empty());
}

TEST_F(AreaRecognition, WithoutARecogniserTheNoTextPathRuns)
{
    editors->setRecognizer(nullptr);
    recognize({100, 100, 200, 50});
    EXPECT_EQ(toast(), QStringLiteral("No text found in selected area"));
}

TEST_F(AreaRecognition, AnAreaDragInTheEditorRecognisesTheImagePixels)
{
    recognizer.answers.push_back(QStringLiteral("hello"));
    // The window shows this image at two image pixels per view unit, so a drag of 100 × 50 in the
    // view has to arrive as a crop of 200 × 100.
    ScreenshotEditingWindow& window = open(testImage(1920, 1096));
    state.setSelectedTool(AnnotationTool::ocr);
    drag(window, {120, 70}, {220, 120});
    QCoreApplication::processEvents();
    ASSERT_EQ(recognizer.images.size(), 1u);
    EXPECT_EQ(recognizer.images[0].size(), QSize(200, 100));
    EXPECT_EQ(sim.pasteboard.string(), QStringLiteral("hello"));
    // A drag with this tool only selects an area and must not leave an annotation behind.
    EXPECT_TRUE(window.annotations().isEmpty());
}

TEST(TextRecognizerDelivery, DeliversOnce)
{
    QStringList got;
    TextRecognizerDelivery delivery(
        [&](std::optional<QString> text) { got << text.value_or(QStringLiteral("none")); });
    // The return value tells the caller whether its text was the one passed on. The second call
    // returns false and does not run the callback, so a late result cannot replace the first.
    EXPECT_TRUE(delivery.deliver(QStringLiteral("first")));
    EXPECT_FALSE(delivery.deliver(QStringLiteral("second")));
    EXPECT_TRUE(delivery.isDelivered());
    EXPECT_EQ(got, QStringList{QStringLiteral("first")});
}

}  // namespace
