// The clipboard history's costs. Targets: a poll of an unchanged clipboard within 1 µs; a
// prune of a folder of 5,000 item files within 20 ms; the first listing of 500 item files
// within 150 ms; a listing with all 500 known within 10 ms.

#include "base/NotificationCenter.h"
#include "base/VirtualScheduler.h"
#include "clipboard/ClipboardFiles.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "clipboard/ClipboardHistoryViewModel.h"
#include "platform/sim/SimPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Drops every log line, so that writing logs does not add to the measured times.
const LogSink kQuiet = [](DebugLogCategory, const QString&, bool) {};

// Returns a folder with at least `count` text items and leaves it on disk, so a later call or run
// with the same count finds it filled and skips the writing. Callers must not remove files from it
// between iterations.
QString folderOf(int count)
{
    const QString folder = QStringLiteral(CLIPBOARD_BENCH_FILES "/items-%1").arg(count);
    QDir().mkpath(folder);
    // A folder with too few files falls through to the loop, which starts again at 0 and rewrites
    // the same names, so a half-finished fill is completed without duplicates.
    if (QDir(folder).entryList(QDir::Files).size() >= count)
        return folder;
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        // One second apart keeps the names distinct: item 0 is stamped 2024-01-01_00-00-00 and
        // item 3661 is stamped 2024-01-01_01-01-01.
        const QString stamp = base.addSecs(i).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        QFile file(folder + QStringLiteral("/clipboard_text_") + stamp + QStringLiteral(".txt"));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("A copied line of text, number ") + QByteArray::number(i) +
                   QByteArray(300, 'x'));
    }
    return folder;
}

// Nothing writes to the simulated clipboard during the loop, and the four runners drop whatever
// work they are given, so the time is that of the poll alone.
void BM_UnchangedPoll(benchmark::State& state)
{
    SimPlatform sim(QDir::tempPath() + QStringLiteral("/clipboard-bench"));
    VirtualScheduler clock;
    NotificationCenter notifications;
    ClipboardHistoryTracker tracker(ClipboardHistoryTracker::Services{.monitor = sim.clipboardMonitor,
                                                                      .scheduler = clock,
                                                                      .notifications = notifications,
                                                                      .systemLog = sim.systemLog,
                                                                      .subsystem = QStringLiteral("bench"),
                                                                      .folder = [] { return QString(); },
                                                                      .log = kQuiet},
                                    ClipboardHistoryTracker::Runners{.read = [](std::function<void()>) {},
                                                                     .save = [](std::function<void()>) {},
                                                                     .prune = [](std::function<void()>) {},
                                                                     .main = [](std::function<void()>) {}});
    for (auto _ : state)
        tracker.pollPasteboard();
}
BENCHMARK(BM_UnchangedPoll)->Unit(benchmark::kNanosecond);

// Listing and sorting 5,000 names with nothing to remove (the work of every prune).
void BM_Prune5000(benchmark::State& state)
{
    const QString folder = folderOf(5000);
    // Reports success without deleting, so the folder keeps its files for the next iteration
    // whatever the prune selects.
    const ClipboardFiles::RemoveEntry keep = [](const QString&) { return true; };
    for (auto _ : state)
        benchmark::DoNotOptimize(ClipboardFiles::prune(folder, keep));
}
BENCHMARK(BM_Prune5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times a reload from the request to its published result on one thread: `background` runs the
// work inside the call, and `main` parks the final step in `pending` for the loop to run.
void listing(benchmark::State& state, bool known)
{
    const QString folder = folderOf(500);
    SimPlatform sim(QDir::tempPath() + QStringLiteral("/clipboard-bench"));
    VirtualScheduler clock;
    // Both of the loader's runners discard their work, so none of it is counted in the listing.
    ThumbnailLoader loader(
        QStringLiteral("bench"), clock, kQuiet, [](std::function<void()>) {}, [](std::function<void()>) {});
    // Declared before the model whose callback refers to it, so it outlives the model. It holds
    // one step at a time, and calling it before a reload has filled it would throw
    // std::bad_function_call.
    std::function<void()> pending;
    ClipboardHistoryViewModel::Services services{
        .folder = [folder] { return folder; },
        .loader = loader,
        .pasteboard = sim.pasteboard,
        .clock = clock,
        .log = kQuiet,
        .background = [](std::function<void()> work) { work(); },
        .main = [&pending](std::function<void()> work) { pending = std::move(work); },
    };
    auto model = std::make_unique<ClipboardHistoryViewModel>(services);
    // One untimed reload lets the model learn the files, so every timed pass finds them known.
    if (known) {
        model->reload(QStringLiteral("warm"));
        pending();
    }
    for (auto _ : state) {
        // The first-load case needs a model that has listed nothing; destroying the old one and
        // building its successor stay outside the timing.
        if (!known) {
            state.PauseTiming();
            model = std::make_unique<ClipboardHistoryViewModel>(services);
            state.ResumeTiming();
        }
        model->reload(QStringLiteral("bench"));
        pending();
    }
    // Shows how many items the last model listed, so a fast time from a short list can be noticed.
    state.counters["items"] = double(model->items().size());
}

void BM_FirstLoad500(benchmark::State& state)
{
    listing(state, false);
}
BENCHMARK(BM_FirstLoad500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReloadKnown500(benchmark::State& state)
{
    listing(state, true);
}
BENCHMARK(BM_ReloadKnown500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while being constructed;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
