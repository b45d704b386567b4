// One mapping changed through ButtonsSettingsState::updateMapping over a configuration of 200
// schemes with 20 mappings each, from the call to the publication of the new configuration.
// Target: under 2 ms.

#include "settings/pages/PagesFixture.h"

#include "editors/ButtonsSettingsState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QString twentyMappings()
{
    QStringList mappings;
    // Five buttons times four modifier texts give the twenty. Each text brings its own leading
    // comma, so the empty one still leaves valid JSON: button 2 with the third text becomes
    // {"button": 2, "option": true, "action": "missionControl"}.
    for (int button = 0; button < 5; ++button)
        for (const char* modifier :
             {"", R"(, "command": true)", R"(, "option": true)", R"(, "control": true)"})
            mappings << QStringLiteral(R"({"button": %1%2, "action": "missionControl"})")
                            .arg(button)
                            .arg(QLatin1String(modifier));
    return QLatin1Char('[') + mappings.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// 199 schemes of other devices, then the test mouse's own.
QString twoHundredSchemes()
{
    const QString mappings = twentyMappings();
    QStringList schemes;
    // The vendor ids run from 0x2000 to 0x20c6, so none of these schemes can match the test
    // mouse's 0x046d.
    for (int i = 0; i < 199; ++i)
        schemes << QStringLiteral(R"({"if": {"device": {"vendorID": "0x%1", "productID": "0x0001"}}, )"
                                  R"("buttons": {"mappings": %2}})")
                       .arg(0x2000 + i, 4, 16, QLatin1Char('0'))
                       .arg(mappings);
    schemes << QStringLiteral(R"({"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}}, )"
                              R"("buttons": {"mappings": %1}})")
                   .arg(mappings);
    return QLatin1Char('[') + schemes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void BM_UpdateMappingOver200Schemes(benchmark::State& state)
{
    PagesFixture f(twoHundredSchemes());
    f.setSchemes(twoHundredSchemes());
    ButtonsSettingsState buttons(f.schemeState, f.deviceState, f.configuration, f.manager);
    int published = 0;
    QObject::connect(&buttons, &ButtonsSettingsState::changed, [&] { ++published; });
    ButtonMapping mapping;
    // Button 3 with command is among the twenty mappings generated for the test mouse.
    mapping.button = 3;
    mapping.command = true;
    int step = 0;
    for (auto _ : state) {
        // The action differs from the previous one in each round: launchpad at step 0, mediaMute
        // at step 1, launchpad again at step 2. The generated mappings hold missionControl, so the
        // first round is a real change too.
        mapping.action = MappingAction::simpleAction(step++ % 2 ? MappingAction::SimpleAction::mediaMute
                                                                : MappingAction::SimpleAction::launchpad);
        buttons.updateMapping(mapping);
    }
    // Guards against timing calls that did nothing: there must be exactly one change signal for
    // each update, and the number of schemes must still be 200, which shows that no scheme was
    // added or lost.
    if (published != step || f.configuration.configuration().schemes.size() != 200)
        state.SkipWithError("the mapping was not written");
}
BENCHMARK(BM_UpdateMappingOver200Schemes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
