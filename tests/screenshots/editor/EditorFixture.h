/*
 * Runs real editor windows on a simulated platform, so that tests can drive them with mouse and
 * key events and then check annotations, files, toasts and the log. A test calls open(), sends
 * input through drag() or QTest, and calls advance() when a result waits on the virtual clock.
 * Members are built in declaration order on top of the simulated platform, with the editors last
 * because they are made from the services. Image work and notifications get runners that do the
 * work inside the call. Teardown goes the other way: pooled work ends first, then the editors,
 * then what they were built on.
 */
#pragma once

#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/systemlog/SystemLog.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/CanvasView.h"
#include "shell/EditorTextRecognizer.h"
#include "screenshots/editor/ScreenshotEditingView.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"
#include "screenshots/editor/ScreenshotEditors.h"
#include "support/TempRoot.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// A recogniser that answers from a script, at once, on the calling thread.
struct ScriptedEditorRecognizer final : EditorTextRecognizer {
    void runAccurateIfUndelivered(std::shared_ptr<TextRecognizerDelivery> delivery, const QImage& image,
                                  const QString& tag, bool detectBarcodes, bool verboseStatistics) override
    {
        // The request is recorded before the answer goes out, so code that runs inside deliver()
        // already finds it here.
        images.push_back(image);
        tags.push_back(tag);
        std::optional<QString> answer;
        if (!answers.empty()) {
            // Answers are used up in order, one for each call. Once the queue is empty, further
            // calls deliver std::nullopt: with one answer "a", two calls deliver "a" and then
            // nullopt.
            answer = answers.front();
            answers.pop_front();
        }
        delivery->deliver(answer);
    }
    std::deque<std::optional<QString>> answers;
    std::vector<QImage> images;
    QStringList tags;
};

// Editors over the simulated platform, on virtual time; image jobs run at once, in order.
struct EditorFixture {
    EditorFixture()
    {
        // The body runs after the members are built, so these settings are in place before the
        // first open() but not while the editors object is being constructed.
        sim.screens.list = {ScreenInfo{.frame = QRectF(0, 0, 1920, 1200), .isMain = true}};
        sim.screens.pointer = QPointF(960, 600);
        folder = fixture.root.filePath(QStringLiteral("Shots"));
        preferences.set(PreferenceKeys::screenshotFolderPath, folder);
        state.setSelectedTool(AnnotationTool::rectangle);
    }
    ~EditorFixture()
    {
        // Failed captures are kept on the global pool, with the log.
        QThreadPool::globalInstance()->waitForDone();
        // The editors go while the state, services and simulated platform they were given still
        // exist; the members are destroyed only after this body.
        editors.reset();
        // Objects released with deleteLater() are deleted now, because no event loop runs later in
        // this fixture to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static ImageWorkQueue::Runner inlineRunner()
    {
        return [](std::function<void()> work) { work(); };
    }

    // An editor on the image, shown, active and laid out (its area 1000 × 588).
    ScreenshotEditingWindow& open(const QImage& image, const QString& path = QString(), bool fromFile = false)
    {
        // The point is the centre of the simulated screen, so a 1000 × 700 window fits without
        // being pushed in from an edge: its origin is (460, 250).
        ScreenshotEditingWindow* window = editors->open(image, QPointF(960, 600), path, fromFile);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
        return *window;
    }

    static ScreenshotEditingView& view(ScreenshotEditingWindow& window) { return *window.view(); }

    // A drag on the canvas from one area point to another, moving in a few steps.
    static void drag(ScreenshotEditingWindow& window, QPointF from, QPointF to, int steps = 3)
    {
        CanvasView* canvas = window.view()->canvas();
        const QPoint origin = canvas->pos();
        // QTest takes positions local to the widget it is given, so the canvas's own position is
        // taken off the area points.
        const QPoint a = from.toPoint() - origin;
        const QPoint b = to.toPoint() - origin;
        QTest::mousePress(canvas, Qt::LeftButton, {}, a);
        // Steps are rounded to whole points: a drag by (25, 60) in 3 steps moves by (8, 20), (17,
        // 40) and (25, 60). The last move is therefore already at the release point.
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(canvas, a + (b - a) * i / steps);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
        // Keeps the next press from counting as a double click.
        QTest::qWait(0);
    }

    void advance(std::chrono::milliseconds by)
    {
        // Due callbacks run first, then the Qt events they may have posted, so a test sees the
        // settled result.
        sim.scheduler.advance(by);
        QCoreApplication::processEvents();
    }

    QStringList logLines()
    {
        debugLog.flushLog();
        QStringList lines;
        for (const SystemLogEntry& entry : sim.systemLog.recentEntries(subsystem, TimePoint()))
            lines << entry.message;
        return lines;
    }

    QStringList filesIn(const QString& path) const
    {
        // Sorted by name so that tests can compare the whole list. A folder that does not exist
        // gives an empty list.
        return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Must stay first: sim refers into it and later members are built from sim. Being first, it is
    // also destroyed last.
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    const QString subsystem = QStringLiteral("com.tervalin.Tervalin");
    QString folder;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    DebugLog debugLog{sim.platform};
    NotificationCenter notifications{inlineRunner()};
    int refreshes = 0;
    // Counts gallery refreshes. It is declared after notifications and refreshes, which it uses,
    // and so is destroyed before them.
    ObservationToken refreshToken =
        notifications.observe(Notifications::refreshScreenshotGallery(), [this] { ++refreshes; });
    ImageWorkQueue imageWork{sim.scheduler, debugLog, inlineRunner(), inlineRunner()};
    ScreenshotEditingState state;
    ScriptedEditorRecognizer recognizer;
    EditorServices services{.platform = sim.platform,
                            .preferences = preferences,
                            .imageWork = imageWork,
                            .notifications = notifications,
                            .debugLog = debugLog,
                            .state = state,
                            .recognizer = {}};
    std::unique_ptr<ScreenshotEditors> editors = std::make_unique<ScreenshotEditors>(services);
};

// A plain picture with something on it, so scaled and saved images can be told apart.
inline QImage testImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 240, 244));
    for (int y = 0; y < height; y += 40) {
        // Every second row of dots is shifted by 40 pixels: row 0 has dots at x = 0, 80, 160 and
        // row 40 at x = 40, 120, 200.
        for (int x = (y / 40) % 2 * 40; x < width; x += 80)
            image.setPixelColor(x, y, QColor(120, 130, 140));
    }
    return image;
}
