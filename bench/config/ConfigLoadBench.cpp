// Loading a configuration of 100,000 schemes from its file through the program's own loader
// (read, parse, decode, normalise, and the rewrite that normalising causes), then matching a
// device and an application against it and saving it. Target: the load under one second.

#include "support/LargeConfiguration.h"

#include "config/state/ConfigurationState.h"
#include "platform/paths/Paths.h"
#include "platform/sim/SimPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSchemes = 100000;

struct Setup {
    QTemporaryDir root;
    SimPlatform sim{root.path()};
    QString path = configurationFilePath(sim.paths);
    QByteArray text = largeConfigurationText(kSchemes);

    void putFile() const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
            std::abort();
    }
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void BM_Load100000Schemes(benchmark::State& state)
{
    Setup& s = setup();
    qsizetype schemes = 0;
    std::unique_ptr<ConfigurationState> configuration;
    for (auto _ : state) {
        state.PauseTiming();
        configuration.reset();
        s.putFile();
        // Only the newest copy of the user's text is wanted; the others would fill the folder.
        const QDir folder(QFileInfo(s.path).absolutePath());
        for (const QString& name : folder.entryList({QStringLiteral("*.before-normalising-*")}))
            QFile::remove(folder.filePath(name));
        configuration = std::make_unique<ConfigurationState>(s.sim.platform);
        state.ResumeTiming();
        configuration->loadConfiguration();
        schemes = configuration->configuration().schemes.size();
    }
    state.SetLabel(std::to_string(schemes) + " schemes after normalising");
    state.SetBytesProcessed(qint64(state.iterations()) * s.text.size());
}
BENCHMARK(BM_Load100000Schemes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The load's parts on their own: reading the text into schemes, then normalising them.
void BM_Parse100000Schemes(benchmark::State& state)
{
    const QString text = QString::fromUtf8(setup().text);
    for (auto _ : state) {
        auto parsed = parseConfiguration(text, QStringLiteral("bench"));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_Parse100000Schemes)->Unit(benchmark::kMillisecond);

void BM_Normalise100000Schemes(benchmark::State& state)
{
    const Configuration read = parseConfiguration(QString::fromUtf8(setup().text), QStringLiteral("bench")).value();
    for (auto _ : state) {
        state.PauseTiming();
        Configuration configuration = read;
        configuration.schemes.detach();
        state.ResumeTiming();
        benchmark::DoNotOptimize(configuration.normalise());
    }
}
BENCHMARK(BM_Normalise100000Schemes)->Unit(benchmark::kMillisecond);

void BM_Match100000Schemes(benchmark::State& state)
{
    Setup& s = setup();
    s.putFile();
    ConfigurationState configuration(s.sim.platform);
    configuration.loadConfiguration();
    for (auto _ : state) {
        const Scheme scheme = configuration.configuration().matchSchemes(
            nullptr, QStringLiteral("com.example.app77"), std::nullopt, std::nullopt);
        benchmark::DoNotOptimize(scheme);
    }
}
BENCHMARK(BM_Match100000Schemes)->Unit(benchmark::kMillisecond);

void BM_Save100000Schemes(benchmark::State& state)
{
    Setup& s = setup();
    s.putFile();
    ConfigurationState configuration(s.sim.platform);
    configuration.loadConfiguration();
    for (auto _ : state) {
        if (!configuration.saveConfiguration())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_Save100000Schemes)->Unit(benchmark::kMillisecond);

}  // namespace
