// Rendering a full-size annotated screenshot on the main thread, and encoding the result in
// each file format. Target: the every-kind render within 20 ms (median).

#include "screenshots/annotation/AnnotationFixture.h"
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/annotation/ImageEncoding.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

// Built at the first call and then kept, so every benchmark here draws over the same pixels.
const QImage& screenshot()
{
    static const QImage image = syntheticScreenshot();
    return image;
}

// Every kind of annotation, with a 1,000-point stroke among them.
void BM_RenderEveryKind(benchmark::State& state)
{
    const QList<Annotation> annotations = everyKindOfAnnotation(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderAnnotatedImage(screenshot(), annotations));
}
BENCHMARK(BM_RenderEveryKind)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderStroke1000(benchmark::State& state)
{
    // One long stroke and nothing else, to set against the every-kind render, where a stroke is
    // one annotation among several.
    const QList<Annotation> annotations = {freehand(wave(QPointF(400, 900), 1000, 2000, 600), 8)};
    for (auto _ : state)
        benchmark::DoNotOptimize(renderAnnotatedImage(screenshot(), annotations));
}
BENCHMARK(BM_RenderStroke1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: with an empty list, what is left is the cost a render has whatever the annotations
// are. Subtract it from the other results to see what the drawing itself takes.
void BM_RenderNothing(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(renderAnnotatedImage(screenshot(), {}));
}
BENCHMARK(BM_RenderNothing)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 annotations: the every-kind set repeated across the image.
void BM_Render200(benchmark::State& state)
{
    QList<Annotation> annotations;
    const QList<Annotation> kinds = everyKindOfAnnotation(60);
    // The outer loop starts another round of the set while there are fewer than 200. The inner
    // check stops partway through a round, or the total would overshoot to a multiple of the set's
    // size. The set must not be empty, or the loop would never end.
    for (int i = 0; annotations.size() < 200; ++i) {
        // Taken by value: the shift is applied to a fresh copy, so it does not add up from one
        // round to the next.
        for (Annotation a : kinds) {
            if (annotations.size() == 200)
                break;
            // Without a new id, the copies from different rounds would share the id of their
            // original.
            a.id = QUuid::createUuid();
            // Round 0 is not moved; round 9 moves by (33, 7), from 333 % 300 and 207 % 200. The
            // remainders keep each shift below 300 across and 200 down.
            const QPointF shift((i * 37) % 300, (i * 23) % 200);
            a.rect.translate(shift);
            if (a.arrowStart)
                a.arrowStart = *a.arrowStart + shift;
            if (a.arrowEnd)
                a.arrowEnd = *a.arrowEnd + shift;
            if (a.freehandPath) {
                // Iterating over the non-const list detaches it from the shared data first, so the
                // path in the original set keeps its points.
                for (QPointF& p : *a.freehandPath)
                    p += shift;
            }
            annotations << a;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(renderAnnotatedImage(screenshot(), annotations));
}
BENCHMARK(BM_Render200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rendered once and shared, so the encoders are compared on one annotated picture and not on the
// bare background.
const QImage& rendered()
{
    static const QImage image = *renderAnnotatedImage(screenshot(), everyKindOfAnnotation(1000));
    return image;
}

// The size is overwritten in each iteration, so the counter shows the last one: 1,572,864 bytes
// are reported as 1536 KiB. A failed encoding shows as 0.
void BM_Encode(benchmark::State& state, ImageFileFormat format)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<QByteArray> data = encodeImage(rendered(), format);
        bytes = data ? std::size_t(data->size()) : 0;
    }
    state.counters["KiB"] = double(bytes) / 1024;
}
BENCHMARK_CAPTURE(BM_Encode, png, ImageFileFormat::png)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, jpeg, ImageFileFormat::jpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, tiff, ImageFileFormat::tiff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Encode, gif, ImageFileFormat::gif)->Unit(benchmark::kMillisecond)->UseRealTime();

// PNG at levels of Qt's compression scale (-1: Qt's default, zlib's 6; 10 and below store
// without compressing; 20 is zlib's fastest level; 100 its smallest), to choose the
// program's level.
void BM_EncodePngLevel(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new array for each iteration, so every write starts from empty and the size is that of
        // one file.
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // The level is the benchmark's argument, one of those registered below; each gets a result
        // line of its own, with time and size side by side.
        writer.setCompression(int(state.range(0)));
        writer.write(rendered());
        bytes = std::size_t(data.size());
    }
    state.counters["KiB"] = double(bytes) / 1024;
}
BENCHMARK(BM_EncodePngLevel)
    ->Arg(-1)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(60)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The platform variable has to be set before the application object is made, because its
// constructor loads the platform plugin. That object then lives until the benchmarks are done.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
