// The Buttons page over a scheme of 200 mappings: from opening to its first paint (target:
// under 100 ms), and one step of the tracking-speed slider with those rows listed, that is the
// write, the publication and the list's refresh (target: under 16 ms).

#include "settings/buttons/ButtonsFixture.h"

#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonsSettings.h"
#include "ui/kit/PageControls.h"

#include <QCoreApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

QString twoHundredMappings()
{
    QStringList mappings;
    for (int i = 0; i < 200; ++i)
        mappings << QStringLiteral(R"({"key": %1, "command": %2, "action": "launchpad"})")
                        .arg(i)
                        .arg(i % 2 ? QStringLiteral("true") : QStringLiteral("false"));
    return QStringLiteral(R"([{%1, "pointer": {"speed": 0.3}, "buttons": {"mappings": [%2]}}])")
        .arg(QLatin1String(kPagesMouseIf), mappings.join(QStringLiteral(", ")));
}

void BM_ButtonsPageOpeningToFirstPaint(benchmark::State& state)
{
    ButtonsFixture f(twoHundredMappings());
    for (auto _ : state) {
        auto page = std::make_unique<ButtonsSettings>(f.services());
        page->resize(650, 700);
        page->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page->grab());
        // Closing the page is not part of opening it.
        state.PauseTiming();
        page.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ButtonsPageOpeningToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TrackingSliderStepWith200Rows(benchmark::State& state)
{
    ButtonsFixture f(twoHundredMappings());
    ButtonsSettings page(f.services());
    page.resize(650, 700);
    page.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        page.assignedActions()->trackingSlider()->moveTo((step++ % 2) ? 0.4 : 0.5);
        QCoreApplication::processEvents();
    }
    if (page.assignedActions()->rows().size() != 200)
        state.SkipWithError("the list does not show the 200 rows");
}
BENCHMARK(BM_TrackingSliderStepWith200Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
