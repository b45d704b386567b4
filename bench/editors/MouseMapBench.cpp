// The mouse map over a configuration of 200 schemes, the selected mouse with 20 mappings and
// an application chosen: a rebuild after a configuration change (the change, the queued
// rebuild), and one paint of the whole map. Targets: under 16 ms and under 8 ms. And one frame
// of the hot-spots' rings, what the map repaints many times a second while it is shown: the
// areas of the six hot-spots with everything under them. Target: under 1 ms.

#include "../../tests/editors/EditorsFixture.h"

#include "editors/mousemap/MouseMapGeometry.h"
#include "editors/mousemap/MouseMapView.h"
#include "editors/mousemap/PulsingWave.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QString schemes()
{
    QStringList list;
    // These 198 schemes, each with its own vendor id (1000 to 1197) and app, and the two appended
    // at the end make up the 200.
    for (int i = 0; i < 198; ++i)
        list.append(
            QStringLiteral(R"({"if": {"device": {"vendorID": %1, "productID": 2}, "app": "com.example.App%2"},
                                      "buttons": {"mappings": [{"button": 3, "action": "media.mute"}]}})")
                .arg(1000 + i)
                .arg(i));
    QStringList mappings;
    const char* actions[] = {"launchpad", "media.mute", "desktopDownloadGesture", "showDesktop",
                             "emoji.picker"};
    // The button and the action follow i % 5 and the modifier follows i / 5, so each block of five
    // shares a modifier. For i = 7 this gives button 2 with shift and desktopDownloadGesture.
    for (int i = 0; i < 20; ++i)
        mappings.append(QStringLiteral(R"({"button": %1, "%2": true, "action": "%3"})")
                            .arg(i % 5)
                            .arg(i / 5 == 0   ? "command"
                                 : i / 5 == 1 ? "shift"
                                 : i / 5 == 2 ? "option"
                                              : "control")
                            .arg(QLatin1String(actions[i % 5])));
    // Replaces the first two command mappings, so the total stays at 20 while buttons 1 and 2 each
    // get a mapping without modifiers.
    mappings[0] = QStringLiteral(R"({"button": 1, "action": "launchpad"})");
    mappings[1] = QStringLiteral(R"({"button": 2, "action": "desktopDownloadGesture"})");
    // This scheme lands at index 198, which the rebuild benchmark edits by number; adding or
    // removing a scheme before it would break that.
    list.append(QStringLiteral(R"({"if": {)" EDITORS_MOUSE R"(}, "buttons": {"mappings": [%1]}})")
                    .arg(mappings.join(u',')));
    list.append(QStringLiteral(R"({"if": {)" EDITORS_MOUSE ", " EDITORS_APP
                               R"(}, "buttons": {"mappings": [{"button": 4, "action": "media.next"}]}})"));
    return QStringLiteral("[%1]").arg(list.join(u','));
}

// The window is the view's parent and deletes it. Since members are destroyed in reverse order,
// the view goes before the fixture whose state, configuration and scheduler it was given; the
// fixture must therefore stay declared first.
struct Map {
    ButtonsFixture f{schemes()};
    QWidget window;
    MouseMapView* view = new MouseMapView({.state = f.state,
                                           .deviceState = f.deviceState,
                                           .configuration = f.configuration,
                                           .actionSelection = {.preferences = f.preferences,
                                                               .openPanels = f.sim.openPanels,
                                                               .systemLog = f.sim.systemLog,
                                                               .logSubsystem = QStringLiteral("bench")},
                                           .scheduler = f.sim.scheduler},
                                          &window);

    Map()
    {
        f.state.setSelectedApp(QStringLiteral("com.example.Editor"));
        window.resize(700, 536);
        view->resize(window.size());
        window.show();
        f.settle();
    }
};

void BM_MouseMapRebuildAfterConfigurationChange(benchmark::State& state)
{
    Map map;
    const Configuration original = map.f.configuration.configuration();
    Configuration changed = original;
    // One more mapping for button 3 in the selected mouse's scheme is the whole difference between
    // the two configurations.
    changed.schemes[198].buttons.edit().mappings->append(ButtonMapping{.button = 3});
    bool flip = false;
    // Read after the map is set up, so that the rebuilds of the set-up do not count towards the
    // check below.
    const int before = map.view->rebuildCount();
    for (auto _ : state) {
        // Alternating between the two, starting with the changed one, makes every call a real
        // change; setting the same configuration twice might leave nothing to rebuild.
        flip = !flip;
        map.f.configuration.setConfiguration(flip ? changed : original);
        // Runs the queued rebuild within the same round, so its cost is measured and changes do
        // not pile up into one rebuild.
        QCoreApplication::processEvents();
    }
    if (map.view->rebuildCount() - before < int(state.iterations()))
        state.SkipWithError("a change did not rebuild the map");
}
BENCHMARK(BM_MouseMapRebuildAfterConfigurationChange)->Unit(benchmark::kMillisecond);

void BM_MouseMapPaint(benchmark::State& state)
{
    Map map;
    QImage image(map.window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The image is reused, so allocating it is not measured, but clearing it is.
        image.fill(Qt::white);
        map.window.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_MouseMapPaint)->Unit(benchmark::kMillisecond);

void BM_MouseMapRingsFrame(benchmark::State& state)
{
    Map map;
    QRegion spots;
    for (const MouseButton button : MouseMapGeometry::kHotSpotOrder) {
        const QWidget* spot = map.view->hotSpot(button);
        // The hot-spots may be nested, so each corner is converted to the window's coordinates,
        // the ones the render call expects its region in.
        spots += QRect(spot->mapTo(&map.window, QPoint()), spot->size());
    }
    QImage image(map.window.size(), QImage::Format_ARGB32_Premultiplied);
    // Filled once, ahead of the loop, so that a frame's time holds the rendering alone, unlike in
    // the whole-map paint.
    image.fill(Qt::white);
    for (auto _ : state) {
        // The region limits the drawing to the hot-spots, but the window and whatever else lies
        // under them there is drawn as well.
        map.window.render(&image, QPoint(), spots);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_MouseMapRingsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
