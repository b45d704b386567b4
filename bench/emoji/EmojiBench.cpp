// The emoji picker's work on the main thread. Targets (median): one keystroke's section build
// within 2 ms, the table's load within 30 ms, a paint of the whole visible grid within 16 ms.

#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerCustomView.h"
#include "emoji/EmojiSearch.h"
#include "emoji/EmojiTable.h"
#include "platform/sim/SimPlatform.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_BuildEmojiCache(benchmark::State& state, const char* term)
{
    const EmojiTable& table = EmojiTable::embedded();
    const QString query = QString::fromUtf8(term);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildEmojiCache(query, table, {}));
}
BENCHMARK_CAPTURE(BM_BuildEmojiCache, e, "e")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEmojiCache, smi, "smi")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BuildEmojiCache, grinning_face, "grinning_face")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LoadTable(benchmark::State& state)
{
    const QByteArray text = EmojiTable::embeddedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(EmojiTable(loadEmojiTable(text)));
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 370 x 540 viewport at the top of the unfiltered grid, drawn whole.
void BM_PaintViewport(benchmark::State& state)
{
    QTemporaryDir root;
    SimPlatform sim(root.path());
    EmojiHistoryManager history(sim.preferences);
    EmojiPickerCustomView view(EmojiTable::embedded(), history);
    view.resize(370, view.height());
    QImage image(370, 540, QImage::Format_ARGB32_Premultiplied);
    const QRegion viewport(0, 0, 370, 540);
    view.render(&image, QPoint(), viewport);  // glyph caches warm
    for (auto _ : state) {
        image.fill(Qt::transparent);
        view.render(&image, QPoint(), viewport);
    }
}
BENCHMARK(BM_PaintViewport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first paint after the picker opens, when no emoji has been drawn yet.
void BM_PaintViewportFirst(benchmark::State& state)
{
    QTemporaryDir root;
    SimPlatform sim(root.path());
    EmojiHistoryManager history(sim.preferences);
    QImage image(370, 540, QImage::Format_ARGB32_Premultiplied);
    const QRegion viewport(0, 0, 370, 540);
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<EmojiPickerCustomView>(EmojiTable::embedded(), history);
        view->resize(370, view->height());
        state.ResumeTiming();
        view->render(&image, QPoint(), viewport);
    }
}
BENCHMARK(BM_PaintViewportFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
