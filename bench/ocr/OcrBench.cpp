// Spawn to exit of the text-recognition child, as the recogniser runs it: the warm-up image and
// a rendered 1000 × 300 crop, at the fast and the accurate level. Median of 10 on an idle
// machine; targets: the warm-up image within 0.5 s, the crop within 1.0 s fast and 2.0 s
// accurate. The child's own CPU time is the counter cpuMs.

#include "base/Scheduler.h"
#include "platform/launcher/linux/LinuxProcessLauncher.h"
#include "textrecognition/RecognizerHelper.h"
#include "textrecognition/TextRecognitionWarmup.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString warmupImage()
{
    const QString path = folder().filePath(QStringLiteral("warmup.png"));
    if (!QFile::exists(path))
        TextRecognitionWarmup::makeWarmupImage().value_or(QImage()).save(path);
    return path;
}

// A crop of a page: a heading and four lines of body text.
QString cropImage()
{
    const QString path = folder().filePath(QStringLiteral("crop.png"));
    if (QFile::exists(path))
        return path;
    QImage image(1000, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(20, 40, QStringLiteral("Quarterly report for the northern region"));
    font.setPixelSize(16);
    font.setBold(false);
    painter.setFont(font);
    const char* lines[] = {
        "Revenue grew by 12 percent against the same quarter last year, led by the new stores.",
        "Costs stayed flat; the board meets on Thursday to approve the budget for next year.",
        "Questions go to finance@example.org or to the office on the second floor, room 214.",
        "The next report follows in October, with the figures for the southern region."};
    int y = 100;
    for (const char* line : lines) {
        painter.drawText(20, y, QString::fromLatin1(line));
        y += 45;
    }
    painter.end();
    image.save(path);
    return path;
}

void run(benchmark::State& state, const QString& image, bool fast)
{
    LinuxProcessLauncher launcher;
    RecognizerHelperLauncher helper({.launcher = launcher,
                                     .clock = systemScheduler(),
                                     .after = [](auto, auto) {},
                                     .executable = QStringLiteral(TERVALIN_EXECUTABLE)});
    qint64 cpuMs = 0;
    for (auto _ : state) {
        const HelperOutcome outcome = helper.run(image, true, fast);
        if (outcome.kind != HelperOutcome::Kind::done) {
            state.SkipWithError(qPrintable(outcome.message));
            return;
        }
        cpuMs = outcome.result.cpuMs;
    }
    state.counters["cpuMs"] = double(cpuMs);
}

void BM_WarmupImageAccurate(benchmark::State& state)
{
    run(state, warmupImage(), false);
}
void BM_CropFast(benchmark::State& state)
{
    run(state, cropImage(), true);
}
void BM_CropAccurate(benchmark::State& state)
{
    run(state, cropImage(), false);
}
BENCHMARK(BM_WarmupImageAccurate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(10);
BENCHMARK(BM_CropFast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(10);
BENCHMARK(BM_CropAccurate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(10);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
