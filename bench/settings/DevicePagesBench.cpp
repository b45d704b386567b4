// The application bar beside the mouse page: one rebuild over 500 desktop entries (50 with an
// icon file of their own) and 20 running applications, on the main thread; the first (which
// makes the buttons and reads every entry) under 150 ms, a later one with the same
// applications under 20 ms.
// Opening the mouse page (mouse map, assigned actions, scrolling card) over a device scheme of
// 200 mappings until it is drawn: under 150 ms.

#include "settings/mouse/MouseFixture.h"

#include "editors/ButtonsSettingsState.h"
#include "ui/kit/Sheet.h"
#include "editors/mousemap/MouseMapView.h"
#include "platform/applications/linux/DesktopEntryFolders.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/mouse/AppSelectorView.h"
#include "settings/mouse/MouseView.h"
#include "ui/state/SettingsState.h"

#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

// A folder of 500 desktop entries, a reader over it and a fixture with 20 running applications.
// The member order matters: the fixture holds a plain pointer to the reader, so it is declared
// last and destroyed first, and the folder is removed only after both.
struct SelectorWorld {
    QTemporaryDir folder;
    std::unique_ptr<DesktopEntryFolders> entries;
    MouseFixture f;

    SelectorWorld()
    {
        // A single PNG serves every tenth entry, from 0 to 490, which names it by its full path;
        // the others give a bare icon name such as app7.
        QImage icon(64, 64, QImage::Format_ARGB32);
        icon.fill(Qt::darkCyan);
        const QString iconPath = folder.filePath(QStringLiteral("icon.png"));
        icon.save(iconPath);
        for (int i = 0; i < 500; ++i) {
            QFile file(folder.filePath(QStringLiteral("org.example.App%1.desktop").arg(i)));
            file.open(QIODevice::WriteOnly);
            // The first arg call fills every %1 and the second fills %2. Entry 7 becomes
            // Application 7 with Exec=app7 and Icon=app7, while entry 20 gets the path of the PNG.
            // The file is closed at the end of each pass, which writes it out before any reader
            // looks.
            file.write(QStringLiteral(
                           "[Desktop Entry]\nType=Application\nName=Application %1\nExec=app%1\nIcon=%2\n")
                           .arg(i)
                           .arg(i % 10 == 0 ? iconPath : QStringLiteral("app%1").arg(i))
                           .toUtf8());
        }
        // Files written moments ago are read afresh each time; an installed system's are older.
        QThread::msleep(DesktopEntryFolders::kSettledAge + 200);
        entries = std::make_unique<DesktopEntryFolders>(QStringList{folder.path()});
        // Only the pointer is handed over; the unique_ptr keeps ownership, so replacing the reader
        // means calling this again.
        f.schemeState.setInstalledApplications(entries.get(), QStringLiteral("en_US"));
        // The first ten are installed entries, App0, App7 and so on up to App63. The other ten,
        // other10 to other19, have no desktop file, so the selector meets both cases.
        for (int i = 0; i < 20; ++i)
            f.run(1000 + i,
                  i < 10 ? QStringLiteral("org.example.App%1").arg(i * 7) : QStringLiteral("other%1").arg(i));
    }

    // The parent widget owns the selector and deletes it, unless the caller deletes it sooner.
    AppSelectorView* selector(QWidget* parent)
    {
        return new AppSelectorView(
            {.sources = f.sources, .scheduler = f.sim.scheduler, .windowServer = f.sim.windowServer},
            Binding<std::optional<QString>>::of(f.chosenApp), {}, 8, parent);
    }
};

void BM_SelectorFirstRebuild(benchmark::State& state)
{
    SelectorWorld world;
    QWidget window;
    for (auto _ : state) {
        // Nothing read before: a new reader of the folders.
        state.PauseTiming();
        // The assignment destroys the previous reader, so the scheme state must get the new
        // pointer before anything asks it for applications. The previous selector is already gone
        // by then.
        world.entries = std::make_unique<DesktopEntryFolders>(QStringList{world.folder.path()});
        world.f.schemeState.setInstalledApplications(world.entries.get(), QStringLiteral("en_US"));
        state.ResumeTiming();
        // Construction is timed together with the load, since a first rebuild includes making the
        // widgets.
        AppSelectorView* selector = world.selector(&window);
        selector->loadApps();
        state.PauseTiming();
        // Deleting also takes the selector out of the window's children; otherwise they would pile
        // up with each iteration. The pause keeps the teardown out of the result.
        delete selector;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectorFirstRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SelectorLaterRebuild(benchmark::State& state)
{
    SelectorWorld world;
    QWidget window;
    AppSelectorView* selector = world.selector(&window);
    // This untimed load reads the entries and makes the buttons, leaving the loop to measure only
    // repeats over an unchanged set of applications.
    selector->loadApps();
    for (auto _ : state)
        selector->loadApps();
    // Exactly the 500 entries written: the ten running applications without a desktop file must
    // not add to the list. Otherwise the result is reported as an error, so a quick time over an
    // incomplete list cannot pass for a good one.
    if (selector->availableApps().size() != 500)
        state.SkipWithError("not every application listed");
}
BENCHMARK(BM_SelectorLaterRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 200 mappings are 50 buttons, 3 to 52, each with the four combinations of command and shift,
// so no two share a trigger. Mapping 6 is button 4 with shift alone, and mapping 7 is button 4
// with both.
void BM_MousePageWith200Mappings(benchmark::State& state)
{
    QStringList mappings;
    for (int i = 0; i < 200; ++i)
        mappings << QStringLiteral(
                        R"({"button": %1, "command": %2, "shift": %3, "action": "media.volumeUp"})")
                        .arg(3 + i / 4)
                        .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(i % 4 >= 2 ? QStringLiteral("true") : QStringLiteral("false"));
    // Both texts go into one arg call, which substitutes them in a single pass, so a percent sign
    // and digit inside the first would not be taken for a placeholder.
    MouseFixture f(QStringLiteral(R"([{%1, "buttons": {"mappings": [%2]}}])")
                       .arg(QLatin1String(kPagesMouseIf), mappings.join(QStringLiteral(", "))));
    ButtonsSettingsState buttons(f.schemeState, f.deviceState, f.configuration, f.manager);
    SettingsState settingsState;
    for (auto _ : state) {
        // A new page for each iteration over state that stays, so the time covers building,
        // showing, drawing and destroying the page but not parsing the configuration. The two
        // functions build the inner views under the parent they are given; they capture by
        // reference, so all they use is declared before the loop.
        MouseView page(MouseView::Services{
            .state = buttons,
            .scrolling = f.scrolling,
            .selector = {.sources = f.sources,
                         .scheduler = f.sim.scheduler,
                         .windowServer = f.sim.windowServer},
            .mouseMap = [&](QWidget* parent) -> QWidget* {
                return new MouseMapView(
                    {.state = buttons,
                     .deviceState = f.deviceState,
                     .configuration = f.configuration,
                     .actionSelection = {.preferences = f.preferences,
                                         .openPanels = f.sim.openPanels,
                                         .systemLog = f.sim.systemLog,
                                         .logSubsystem = QStringLiteral("com.tervalin.Tervalin")},
                     .scheduler = f.sim.scheduler},
                    parent);
            },
            .assignedActions = [&](QWidget* parent) -> QWidget* {
                return new AssignedActionsView({.state = buttons,
                                                .deviceState = f.deviceState,
                                                .configuration = f.configuration,
                                                .settingsState = settingsState,
                                                .preferences = f.sim.preferences,
                                                .actionSheet = {},
                                                .recorder = {},
                                                .actionPicker = {}},
                                               parent);
            },
        });
        page.resize(800, 600);
        page.show();
        QCoreApplication::processEvents();
        // grab() renders the page into a pixmap at once, so the drawing is inside the measured
        // time even though nothing reaches a real screen.
        benchmark::DoNotOptimize(page.grab());
    }
}
BENCHMARK(BM_MousePageWith200Mappings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
