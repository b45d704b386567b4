// The screenshot gallery's costs: thumbnailing 500 files through the loader (all requested in
// one turn, until the last completion runs on the main thread) against a plain loop of the
// same decodes on one thread; listing 500 and 5,000 files off the main thread, and applying
// 500 items to the grid on it.
// Targets: loader / plain loop at most 1.05; listing 5,000 files within 50 ms; applying 500
// items within 8 ms. The counters report the ratio's parts and the peak resident memory.

#include "actions/imagework/ImageFiles.h"
#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFiles = 500;

QImage screenshotLike(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 240));
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 24) {
        painter.fillRect(QRect(40 + (y * 7) % 200, y, size.width() / 2 + (y * 13) % (size.width() / 3), 12),
                         QColor::fromHsv((y / 24 * 37) % 360, 90, 180));
    }
    painter.end();
    return image;
}

// The folder of `count` copies of one file (decoding costs the same for each).
QString filesOf(const QString& kind, const char* format, QSize size, int count)
{
    const QString folder = QStringLiteral(GALLERY_BENCH_FILES "/") + kind;
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/Screenshot 0000.") + kind;
    if (!QFileInfo::exists(first))
        screenshotLike(size).save(first, format, 90);
    for (int i = 1; i < count; ++i) {
        const QString copy = folder + QStringLiteral("/Screenshot %1.").arg(i, 4, 10, QChar(u'0')) + kind;
        if (!QFileInfo::exists(copy))
            QFile::copy(first, copy);
    }
    return folder;
}

QStringList filesIn(const QString& folder, int count)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name).mid(0, count))
        out << folder + u'/' + name;
    return out;
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

void thumbnails(benchmark::State& state, const QString& kind, const char* format, QSize size)
{
    const QStringList files = filesIn(filesOf(kind, format, size, kFiles), kFiles);
    double plainSeconds = 0;
    double loaderSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer plain;
        plain.start();
        for (const QString& file : files)
            benchmark::DoNotOptimize(decodeImageFile(file, QSize(200, 200)));
        plainSeconds += plain.elapsed() / 1000.0;

        ThumbnailLoader loader(QStringLiteral("bench"), QStringLiteral("com.tervalin.Bench"),
                               systemScheduler(), [](DebugLogCategory, const QString&, bool) {});
        int done = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QString& file : files)
            loader.load(file, [&done](const std::optional<QImage>&) { ++done; });
        while (done < files.size())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        loaderSeconds += timer.elapsed() / 1000.0;
    }
    state.counters["plain_s"] = plainSeconds / state.iterations();
    state.counters["loader_s"] = loaderSeconds / state.iterations();
    state.counters["ratio"] = loaderSeconds / plainSeconds;
    state.counters["peak_MiB"] = peakResidentKiB() / 1024.0;
}

void BM_ThumbnailsPng2880(benchmark::State& state)
{
    thumbnails(state, QStringLiteral("png"), "PNG", QSize(2880, 1800));
}
BENCHMARK(BM_ThumbnailsPng2880)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_ThumbnailsJpeg4000(benchmark::State& state)
{
    thumbnails(state, QStringLiteral("jpg"), "JPEG", QSize(4000, 3000));
}
BENCHMARK(BM_ThumbnailsJpeg4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A folder of small image files with screenshot names.
QString listingFolder(int count)
{
    const QString folder = QStringLiteral(GALLERY_BENCH_FILES "/listing-%1").arg(count);
    QDir().mkpath(folder);
    if (QDir(folder).entryList(QDir::Files).size() >= count)
        return folder;
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        QFile file(folder + u'/' +
                   base.addSecs(i).toString(QStringLiteral("'Screenshot 'yyyy-MM-dd HH.mm.ss'.png'")));
        file.open(QIODevice::WriteOnly);
        file.write("\x89PNG");
    }
    return folder;
}

// The listing job alone (off the main thread in the program), and the application of its
// result to the model and the grid's list on the main thread.
void listing(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QString folder = listingFolder(count);
    SimPlatform sim(QDir::tempPath() + QStringLiteral("/gallery-bench"));
    DebugLog debugLog(sim.platform);
    PreferenceStore preferences(sim.preferences, sim.paths, sim.appInfo);
    preferences.set(PreferenceKeys::screenshotFolderPath, folder);
    NotificationCenter notifications;
    ThumbnailLoader loader(
        QStringLiteral("bench"), systemScheduler(), [](DebugLogCategory, const QString&, bool) {},
        [](std::function<void()>) {}, [](std::function<void()>) {});
    ImageWorkQueue imageWork(
        systemScheduler(), debugLog, [](std::function<void()>) {}, [](std::function<void()>) {});
    double listSeconds = 0;
    double applySeconds = 0;
    std::function<void()> pending;
    GalleryServices services{
        .scheduler = systemScheduler(),
        .preferences = preferences,
        .notifications = notifications,
        .loader = loader,
        .imageWork = imageWork,
        .pasteboard = sim.pasteboard,
        .workspace = sim.workspace,
        .debugLog = debugLog,
        .log = [](DebugLogCategory, const QString&, bool) {},
        .background =
            [&](std::function<void()> work) {
                QElapsedTimer timer;
                timer.start();
                work();
                listSeconds += timer.nsecsElapsed() / 1e9;
            },
        .main = [&](std::function<void()> work) { pending = std::move(work); },
    };
    for (auto _ : state) {
        // Each round lists anew: a fresh grid's model has no known items.
        state.PauseTiming();
        auto view = std::make_unique<ScreenshotMenuGalleryView>(services);
        view->resize(500, 300);
        state.ResumeTiming();
        view->viewModel().reload(QStringLiteral("bench"));
        QElapsedTimer timer;
        timer.start();
        pending();
        applySeconds += timer.nsecsElapsed() / 1e9;
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["list_ms"] = listSeconds * 1000 / state.iterations();
    state.counters["apply_ms"] = applySeconds * 1000 / state.iterations();
}
BENCHMARK(listing)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
