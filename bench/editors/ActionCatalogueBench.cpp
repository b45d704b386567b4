// The action chooser's catalogue with 50 stored custom gestures, each with four directions
// and a click: one build, the stored list read once. Target: under 2 ms.

#include "editors/actions/ActionCatalogue.h"

#include "platform/preferences/sim/SimPreferences.h"

#include <benchmark/benchmark.h>

namespace {

using Simple = MappingAction::SimpleAction;

QList<CustomGestureConfig> fiftyGestures()
{
    QList<CustomGestureConfig> gestures;
    for (int i = 0; i < 50; ++i) {
        DirectionalGestureActions actions;
        actions.clickAction = MappingAction(Simple::mediaPlayPause);
        // The key code wraps at 40, so gestures 0 and 40 share a keystroke; their ids, names and
        // commands still differ.
        actions.topAction = MappingAction::keystroke(quint16(i % 40), 0x100000);
        actions.bottomAction = MappingAction::run(QStringLiteral("notify-send %1").arg(i));
        actions.leftAction = MappingAction(Simple::missionControlSpaceLeft);
        actions.rightAction = MappingAction(Simple::missionControlSpaceRight);
        // The index is padded to twelve decimal digits to fill the id's last group: gesture 7 ends
        // in 000000000007, and no two ids are equal.
        gestures.append(CustomGestureConfig(
            QStringLiteral("5E1F0000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')),
            QStringLiteral("Gesture %1").arg(i), QStringLiteral("Made for a test"), actions));
    }
    return gestures;
}

void BM_BuildActionSectionsWith50CustomGestures(benchmark::State& state)
{
    SimPreferences preferences;
    const QList<CustomGestureConfig> gestures = fiftyGestures();
    QStringList stored;
    // The same gestures go to the builder twice, as a list and through the store, so the two must
    // agree. Filling the store ahead of the loop keeps the writing out of the measured time.
    for (const CustomGestureConfig& gesture : gestures)
        stored.append(gesture.preferenceValue());
    preferences.set(QStringLiteral("customGestures"), stored);
    const MappingAction selected =
        MappingAction::openFileOrApp(QStringLiteral("/usr/share/applications/org.example.Files.desktop"));
    for (auto _ : state) {
        QList<ActionSection> sections = buildActionSections(false, false, gestures, selected, preferences);
        // Marks the sections as used, so that the compiler cannot drop the build; freeing them
        // also counts in each round.
        benchmark::DoNotOptimize(sections);
    }
}
BENCHMARK(BM_BuildActionSectionsWith50CustomGestures)->Unit(benchmark::kMicrosecond);

}  // namespace
