// The action chooser with 50 stored custom gestures and the keyboard pane with 200 shortcuts,
// each from construction to its first offscreen paint. Target: under 100 ms each. The first
// opening of the chooser, which draws every icon for the first time, is measured on its own.

#include "BenchGestures.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "editors/picker/ActionSelectionView.h"
#include "editors/gestures/CustomGestureManager.h"
#include "editors/keyboard/KeyboardView.h"
#include "platform/sim/SimPlatform.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using Simple = MappingAction::SimpleAction;

// The members depend on each other in the order they are declared: the simulated platform needs
// the folder's path, the store needs the platform, and the services refer to both. Reordering them
// would hand out objects that are not yet built.
struct Setup {
    QTemporaryDir root;
    SimPlatform sim{root.path()};
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    QWidget window;
    ActionSelectionServices services{.preferences = preferences,
                                     .openPanels = sim.openPanels,
                                     .systemLog = sim.systemLog,
                                     .logSubsystem = QStringLiteral("bench")};

    Setup()
    {
        CustomGestureManager gestures(preferences);
        for (const CustomGestureConfig& gesture : fiftyCustomGestures())
            gestures.saveCustomGesture(gesture);
        window.resize(1000, 800);
        window.show();
    }

    void openChooser()
    {
        // The eighth gesture is selected by its id. A new list serves here because its ids equal
        // those the constructor saved.
        MappingAction selected = MappingAction::customGesture(fiftyCustomGestures()[7].id());
        auto* view =
            new ActionSelectionView(&window, Binding<MappingAction>::of(selected), false, false, services);
        view->show();
        // Grabbing draws the widget at once, without waiting for the event loop, so the first
        // paint falls inside the measured time. The view is then deleted while the selected action
        // it is bound to still exists.
        benchmark::DoNotOptimize(view->grab());
        delete view;
    }
};

// Made after the application and destroyed before it.
Setup* setupInstance = nullptr;

Setup& setup()
{
    // Built on the first call, not at program start, because the window inside needs the
    // application object to exist. Later calls share the same store and window.
    static Setup instance;
    return instance;
}

void BM_ActionSelectionViewFirstOpening(benchmark::State& state)
{
    for (auto _ : state)
        setup().openChooser();
}
// Held to one iteration, since a second opening would find the icons already drawn.
BENCHMARK(BM_ActionSelectionViewFirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ActionSelectionViewWith50CustomGestures(benchmark::State& state)
{
    for (auto _ : state)
        setup().openChooser();
}
BENCHMARK(BM_ActionSelectionViewWith50CustomGestures)->Unit(benchmark::kMillisecond);

void BM_KeyboardPaneWith200Shortcuts(benchmark::State& state)
{
    Setup& s = setup();
    KeyboardShortcutsState shortcuts(s.preferences);
    QList<KeyboardShortcut> list;
    for (int i = 0; i < 200; ++i) {
        // Key codes wrap at 120 and the modifiers alternate with the index, so shortcuts 1 and 121
        // have the same key and flags (1 and 0x120000). Every third one runs a command with its
        // own number in it.
        list.append(
            KeyboardShortcut{.keyCode = quint16(i % 120),
                             .modifierFlags = 0x100000u | (i % 2 ? 0x20000u : 0x40000u),
                             .action = i % 3 ? MappingAction(Simple::missionControl)
                                             : MappingAction::run(QStringLiteral("notify-send %1").arg(i))});
    }
    shortcuts.setShortcuts(list);
    for (auto _ : state) {
        auto* pane = new KeyboardView(shortcuts, s.sim.preferences, {}, &s.window);
        pane->resize(800, 560);
        pane->show();
        benchmark::DoNotOptimize(pane->grab());
        delete pane;
    }
}
BENCHMARK(BM_KeyboardPaneWith200Shortcuts)->Unit(benchmark::kMillisecond);

}  // namespace
