// One pointer move at the end of a 5,000-point freehand stroke in an editor of 1000 × 700
// points holding 100 other annotations: the drag handling and the canvas's repaint. Target:
// at most 8 ms median, inside a frame at 120 Hz.

#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/CanvasView.h"
#include "screenshots/editor/ScreenshotEditingView.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"
#include "screenshots/editor/ScreenshotEditors.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The gradient runs from corner to corner, so the colour changes along both axes instead of
// filling the canvas with one flat tone.
QImage screenshot()
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(60, 90, 140));
    gradient.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// A hundred shapes of every drawn kind over the image.
QList<Annotation> otherAnnotations()
{
    // The kind repeats every 4 shapes and the colour every 5, so a pair comes back only after 20:
    // the hundred hold 25 of each kind, in all five colours.
    QList<Annotation> list;
    for (int i = 0; i < 100; ++i) {
        Annotation a;
        a.type = std::array{AnnotationTool::arrow, AnnotationTool::rectangle, AnnotationTool::ellipse,
                            AnnotationTool::freehand}[i % 4];
        a.color = kAllAnnotationColors[i % 5];
        a.lineWidth = 4;
        // Ten columns by ten rows. Shape 37 is in column 7, row 3, at (1300, 340); the last, 99,
        // starts at (1660, 940) and its 150 × 80 box ends at (1810, 1020), still inside the image.
        const QPointF origin(40 + (i % 10) * 180, 40 + (i / 10) * 100);
        a.rect = QRectF(origin, QSizeF(150, 80));
        if (a.type == AnnotationTool::arrow) {
            a.arrowStart = origin;
            a.arrowEnd = origin + QPointF(150, 80);
        }
        if (a.type == AnnotationTool::freehand) {
            QList<QPointF> points;
            // Sixty points 2.5 apart span 147.5 across, and the sine stays between 10 and 70 down,
            // so the curve keeps within its own 150 × 80 box.
            for (int k = 0; k < 60; ++k)
                points.append(origin + QPointF(k * 2.5, 40 + 30 * std::sin(k / 6.0)));
            a.freehandPath = points;
        }
        list.append(a);
    }
    return list;
}

// The remainder brings x back to the left edge after 880 points of travel, first at k = 2379, and
// the sine holds y between 100 and 500. Any k from 0 up therefore stays in range, which the timed
// loop needs because it keeps counting past 5,000.
QPointF strokePoint(int k)
{
    // A scribble inside the image area (1000 × 588 points, image fitted at 20, 20).
    return {60 + std::fmod(k * 0.37, 880.0), 300 + 200 * std::sin(k / 40.0)};
}

// Each run builds its own editor and stroke, so every run starts timing from the same 5,000 moves
// however many iterations the previous one made.
void BM_PointerMoveAtTheEndOfALongStroke(benchmark::State& state)
{
    // Locals are destroyed in reverse order: the folder goes last, after the simulated platform
    // that works in it, and the services outlive the editors that are handed references to them.
    QTemporaryDir root;
    SimPlatform sim(root.path());
    PreferenceStore preferences(sim.preferences, sim.paths, sim.appInfo);
    DebugLog log(sim.platform);
    NotificationCenter notifications([](std::function<void()> work) { work(); });
    // Runs the work before returning, on the calling thread. The image queue gets it for both of
    // its executors, so no worker thread runs beside the measurement.
    const auto inline_ = [](std::function<void()> work) { work(); };
    ImageWorkQueue imageWork(sim.scheduler, log, inline_, inline_);
    ScreenshotEditingState editingState;
    // Set before the window opens; the point passed to open, (960, 600), is the middle of this
    // screen.
    sim.screens.list = {ScreenInfo{.frame = QRectF(0, 0, 1920, 1200), .isMain = true}};
    ScreenshotEditors editors(EditorServices{.platform = sim.platform,
                                             .preferences = preferences,
                                             .imageWork = imageWork,
                                             .notifications = notifications,
                                             .debugLog = log,
                                             .state = editingState,
                                             .recognizer = {}});
    ScreenshotEditingWindow* window = editors.open(screenshot(), QPointF(960, 600), QString(), false);
    QCoreApplication::processEvents();
    for (const Annotation& annotation : otherAnnotations())
        window->addAnnotation(annotation);
    ScreenshotEditingView& view = *window->view();
    // Chosen before the first drag call, so that the moves below draw a freehand stroke.
    editingState.setSelectedTool(AnnotationTool::freehand);
    const QPointF start = strokePoint(0);
    // Every call passes the same start, as one unbroken drag would. The moves go in without
    // painting, and the single repaint after them keeps that backlog out of the first timed
    // iteration.
    for (int k = 0; k < 5000; ++k)
        view.handleDragChanged(start, strokePoint(k));
    view.canvas()->repaint();

    int k = 5000;
    for (auto _ : state) {
        view.handleDragChanged(start, strokePoint(k++));
        // repaint() paints before it returns; update() would only schedule the painting for the
        // event loop, outside the measured time.
        view.canvas()->repaint();
    }
    // k is already one past the last point sent, so the drag ends on a new point.
    view.handleDragEnded(start, strokePoint(k));
    window->close();
}
// Only the aggregates of the five repetitions are printed, among them the median that the target
// refers to.
BENCHMARK(BM_PointerMoveAtTheEndOfALongStroke)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
