// One step of the Scrolling page's acceleration slider over a configuration of 100 schemes:
// the edit cycle, the publication and the page's refresh. Target: under 5 ms.
// Opening the application sheet over 500 desktop entries until its box is filled. Target:
// under 150 ms.

#include "settings/pages/PagesFixture.h"

#include "platform/applications/linux/DesktopEntryFolders.h"
#include "settings/pages/AppPicker.h"
#include "settings/pages/AppPickerState.h"
#include "ui/kit/PageControls.h"
#include "settings/pages/ScrollingSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Ninety-nine schemes for vendors 0x2000 to 0x2062, each setting an acceleration, then one for a
// different device that sets a speed. The number is written as four hex digits: i = 10 gives
// 0x200a.
QString hundredSchemes()
{
    QStringList schemes;
    for (int i = 0; i < 99; ++i)
        schemes << QStringLiteral(R"({"if": {"device": {"vendorID": "0x%1", "productID": "0x0001"}}, )"
                                  R"("scrolling": {"acceleration": 1.5}})")
                       .arg(0x2000 + i, 4, 16, QLatin1Char('0'));
    schemes << QStringLiteral(R"({"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}}, )"
                              R"("scrolling": {"speed": 3}})");
    return QLatin1Char('[') + schemes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The page is shown and its events handled before the loop, so the first layout and painting are
// not counted as part of a step.
void BM_ScrollingAccelerationSliderStep(benchmark::State& state)
{
    PagesFixture f(hundredSchemes());
    ScrollingSettings page(f.scrolling);
    page.resize(650, 700);
    page.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // The values run from 1.0 to 5.9 in steps of 0.1 and then start again at 1.0. Two moves in
        // a row never ask for the same value, so no iteration is a step that changes nothing.
        page.accelerationSlider()->moveTo(1 + (step++ % 50) * 0.1);
        // Handled inside the timing, so that refreshes queued by the change count towards the
        // step.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ScrollingAccelerationSliderStep)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplicationSheetOver500Entries(benchmark::State& state)
{
    QTemporaryDir folder;
    for (int i = 0; i < 500; ++i) {
        QFile file(folder.filePath(QStringLiteral("org.example.App%1.desktop").arg(i)));
        file.open(QIODevice::WriteOnly);
        // The German name gives the reader a translation to pass over, as the language asked for
        // below is en_US.
        file.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=Application %1\nName[de]=Anwendung %1\n"
                           "Exec=app%1\nIcon=app%1\n")
                .arg(i)
                .toUtf8());
    }
    // Declared before the fixture, which keeps a pointer to it, so it is destroyed after the
    // fixture.
    const DesktopEntryFolders entries(QStringList{folder.path()});
    PagesFixture f;
    f.schemeState.setInstalledApplications(&entries, QStringLiteral("en_US"));
    // Made once and shared by all iterations; only the sheet is built anew each time.
    AppPickerState picker({.schemeState = f.schemeState,
                           .deviceState = f.deviceState,
                           .workspaceApplications = f.sim.windows,
                           .runningApplications = f.sim.runningApplications});
    QWidget window;
    window.resize(850, 600);
    window.show();
    for (auto _ : state) {
        AppPickerSheet sheet(picker, f.schemeState, &window);
        sheet.open();
        // The box fills while events are handled, so the loop turns until every entry is there.
        // The count is the only way out: all 500 must be listed for the benchmark to finish.
        while (sheet.picker()->box()->count() < 500)
            QCoreApplication::processEvents();
        // Closes the sheet before it is destroyed at the end of the iteration, so the next one
        // opens over a window without a sheet.
        sheet.reject();
    }
}
BENCHMARK(BM_ApplicationSheetOver500Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
