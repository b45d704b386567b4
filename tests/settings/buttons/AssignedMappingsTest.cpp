/*
 * Checks which button mappings are listed for the selected mouse, given schemes written as JSON.
 * Each case loads its text through ButtonsFixture, passes the parsed schemes with the current
 * selection to AssignedMappings::read, and compares the rows in displayed. Without an application
 * the rows come from the global scheme; with one, its own mappings are merged over the global ones
 * and isInherited tells the two apart.
 */
#include "ButtonsFixture.h"

#include "settings/buttons/AssignedMappings.h"

#include <gtest/gtest.h>

namespace {

// Comparing JSON text checks order and content together and prints readable differences. Expected
// strings have to follow the writer's compact form and key order, such as
// {"button":2,"action":"launchpad"}.
QStringList texts(const QList<ButtonMapping>& mappings)
{
    QStringList result;
    for (const ButtonMapping& mapping : mappings)
        result << QString::fromUtf8(JsonWriter::write(mapping.toJson()));
    return result;
}

// Takes the selection from the fixture's device state, so a case varies only the schemes and the
// application. Leaving out app asks for the global list.
AssignedMappings readFor(ButtonsFixture& f, std::optional<QString> app = std::nullopt)
{
    return AssignedMappings::read(f.configuration.configuration().schemes,
                                  f.deviceState.isDefaultMouseSelected(), f.deviceState.currentDevice().get(),
                                  app);
}

// Which scheme is the default mouse's for all applications: exactly one condition whose device
// matcher is the category [mouse] alone, no "app"; the first such scheme wins.
TEST(AssignedMappings, DefaultMouseTakesOnlyAPlainMouseCategorySchemeWithOneCondition)
{
    // Exactly one mapping, so the row count tells whether the scheme was chosen: 1 if it was, 0 if
    // it was passed over. In "first of two qualifying" the first scheme has no mappings, and 0
    // rows prove that the second is not used as a fallback.
    const char* mapped = R"("buttons": {"mappings": [{"button": 2, "action": "missionControl"}]})";
    const struct {
        const char* name;
        QString schemes;
        int expectedRows;
    } cases[] = {
        {"mouse only, no mappings", R"([{"if": {"device": {"category": "mouse"}}}])", 0},
        {"mouse only", QStringLiteral(R"([{"if": {"device": {"category": ["mouse"]}}, %1}])").arg(mapped), 1},
        {"mouse and trackpad",
         QStringLiteral(R"([{"if": {"device": {"category": ["mouse", "trackpad"]}}, %1}])").arg(mapped), 0},
        {"with a vendor id",
         QStringLiteral(R"([{"if": {"device": {"category": "mouse", "vendorID": "0x046d"}}, %1}])")
             .arg(mapped),
         0},
        {"two conditions",
         QStringLiteral(
             R"([{"if": [{"device": {"category": "mouse"}}, {"device": {"category": "mouse"}}], %1}])")
             .arg(mapped),
         0},
        {"first of two qualifying",
         QStringLiteral(
             R"([{"if": {"device": {"category": "mouse"}}}, {"if": {"device": {"category": "mouse"}}, %1}])")
             .arg(mapped),
         0},
        {"for an application only",
         QStringLiteral(R"([{"if": {"device": {"category": "mouse"}, "app": "com.example.a"}, %1}])")
             .arg(mapped),
         0},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(c.schemes, false);
        EXPECT_EQ(readFor(f).displayed.size(), c.expectedRows) << c.name;
    }
}

// The scheme does hold a mapping for the test mouse, so an empty list comes from the missing
// selection and not from missing data. It calls read directly because readFor would pass on the
// fixture's own selection; a null device is valid input here.
TEST(AssignedMappings, NoSelectionListsNothing)
{
    const QString schemes =
        QStringLiteral(R"([{%1, "buttons": {"mappings": [{"button": 2}]}}])").arg(kPagesMouseIf);
    ButtonsFixture f(schemes);
    EXPECT_EQ(
        AssignedMappings::read(f.configuration.configuration().schemes, false, nullptr, {}).displayed.size(),
        0);
}

// The application's own mappings replace the global ones of the same trigger; the rest of the
// global ones are listed as inherited; everything sorted.
TEST(AssignedMappings, AnApplicationOverridesGlobalMappingsOfTheSameTrigger)
{
    // A trigger is the button or scroll direction together with its modifiers; the action is not
    // part of it. Button 0 with command therefore appears once, with the application's action,
    // while button 1 and button 1 with shift are both kept. Rows are sorted whatever the input
    // order: global buttons 3 and 2 are listed as 2, 3.
    const struct {
        const char* name;
        const char* global;
        const char* app;
        QStringList displayed;
        QList<bool> inherited;
    } cases[] = {
        {"no own mappings: every global one, inherited",
         R"([{"button": 3, "action": "missionControl"}, {"button": 2, "action": "launchpad"}])",
         "[]",
         {R"({"button":2,"action":"launchpad"})", R"({"button":3,"action":"missionControl"})"},
         {true, true}},
        {"scroll up overridden, scroll down inherited",
         R"([{"scroll": "up", "control": true, "action": "zoom.in"}, {"scroll": "down", "control": true, "action": "zoom.out"}])",
         R"([{"scroll": "up", "control": true, "action": "media.volumeUp"}])",
         {R"({"scroll":"up","control":true,"action":"media.volumeUp"})",
          R"({"scroll":"down","control":true,"action":"zoom.out"})"},
         {false, true}},
        {"left click with command in both: the application's alone",
         R"([{"button": 0, "command": true, "action": "launchpad"}])",
         R"([{"button": 0, "command": true, "action": "showDesktop"}])",
         {R"({"button":0,"command":true,"action":"showDesktop"})"},
         {false}},
        {"other modifiers are another trigger",
         R"([{"button": 1, "shift": true}])",
         R"([{"button": 1}])",
         {R"({"button":1})", R"({"button":1,"shift":true})"},
         {false, true}},
    };
    for (const auto& c : cases) {
        // Both schemes are for the same mouse and only the second names an application. The three
        // texts go in through one arg() call, which replaces all the places in a single pass, so
        // nothing inside an inserted text is taken for a placeholder.
        const QString schemes = QStringLiteral(R"([{%1, "buttons": {"mappings": %2}},
                {"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "com.example.a"},
                 "buttons": {"mappings": %3}}])")
                                    .arg(kPagesMouseIf, c.global, c.app);
        ButtonsFixture f(schemes);
        const AssignedMappings read = readFor(f, QStringLiteral("com.example.a"));
        EXPECT_EQ(texts(read.displayed), c.displayed) << c.name;
        // Collected in displayed order, so each flag lines up with the row of the same index in
        // the expected texts.
        QList<bool> inherited;
        for (const ButtonMapping& mapping : read.displayed)
            inherited << read.isInherited(mapping);
        EXPECT_EQ(inherited, c.inherited) << c.name;

        // Without the application the global scheme alone is listed, none of it inherited.
        const AssignedMappings global = readFor(f);
        // Being inherited depends on the application asked for, not on the mapping: button 1 with
        // shift is inherited in the read above, but here the same mapping is simply a global one.
        EXPECT_EQ(global.displayed.size(), global.global.size()) << c.name;
        for (const ButtonMapping& mapping : global.displayed)
            EXPECT_FALSE(global.isInherited(mapping)) << c.name;
    }
}

}  // namespace
