// The action chooser's catalogue with 50 stored custom gestures, each with four directions
// and a click: one build, the stored list read once. Target: under 2 ms.

#include "BenchGestures.h"

#include "editors/actions/ActionCatalogue.h"

#include "platform/preferences/sim/SimPreferences.h"

#include <benchmark/benchmark.h>

namespace {

using Simple = MappingAction::SimpleAction;

void BM_BuildActionSectionsWith50CustomGestures(benchmark::State& state)
{
    SimPreferences preferences;
    const QList<CustomGestureConfig> gestures = fiftyCustomGestures();
    QStringList stored;
    for (const CustomGestureConfig& gesture : gestures)
        stored.append(gesture.preferenceValue());
    preferences.set(QStringLiteral("customGestures"), stored);
    const MappingAction selected =
        MappingAction::openFileOrApp(QStringLiteral("/usr/share/applications/org.example.Files.desktop"));
    for (auto _ : state) {
        QList<ActionSection> sections = buildActionSections(false, false, gestures, selected, preferences);
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BM_BuildActionSectionsWith50CustomGestures)->Unit(benchmark::kMicrosecond);

}  // namespace
