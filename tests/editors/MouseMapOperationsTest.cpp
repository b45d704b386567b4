/*
 * Exercises the operations behind the mouse map's cards and sheets against configurations written
 * as JSON schemes. A tap or a slot edit only fills the shared editing state, choosing between the
 * selected button and the action choice with its mapping; applying an action then writes that
 * mapping to the configuration and closes the choice. For display, mappings come from the scheme
 * being edited or, failing that, from a wider one. Each test builds its own fixture and compares
 * the resulting state or stored JSON exactly, including key order.
 */
#include "EditorsFixture.h"

#include "editors/mousemap/MouseMapOperations.h"

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;

const QString kMouseMapOperationsApp = QStringLiteral("com.example.Editor");

// The button settings over a configuration, and the map's operations over them.
struct MapFixture : ButtonsFixture {
    // The base class is constructed before this member, so state, deviceState and configuration
    // already exist when they are passed in. Tests change f.state later and expect the map to
    // follow.
    MouseMapOperations map{state, deviceState, configuration};

    // Passing false for withMouse gives a fixture without a mouse, which the tests use for the
    // default mouse's scheme and the fallback picture.
    explicit MapFixture(const QString& schemes, bool withMouse = true) : ButtonsFixture(schemes, withMouse) {}
};

// The condition is the inside of the "if" object, so several members can be joined with a comma,
// while mappings is a complete JSON array. Both are filled in by one arg call, so a percent sign
// in the first text is not taken for a placeholder.
QString mouseMapOperationsScheme(const char* condition, const char* mappings)
{
    return QStringLiteral(R"({"if": {%1}, "buttons": {"mappings": %2}})")
        .arg(QLatin1String(condition), QLatin1String(mappings));
}

// A missing mapping becomes "-", which no JSON object can produce, so absence and content can be
// compared as plain strings.
std::string json(const std::optional<ButtonMapping>& mapping)
{
    return mapping ? compact(mapping->toJson()) : "-";
}

TEST(MouseMapOperations, tapsOpenTheSheetTheButtonNeeds)
{
    // A tap has three outcomes: nothing for the left button, a selected button when no plain
    // mapping exists, or the action choice with the mapping to edit. Plain means without
    // modifiers, and a modifier written as false counts as absent. The edited scheme's first match
    // wins, and only without one is the effective scheme's last match taken.
    const struct {
        const char* name;
        QString schemes;
        MouseButton tapped;
        std::optional<MouseButton> selected;
        const char* edited;  // "-": the action choice stays closed
    } cases[] = {
        {"the left hot-spot does nothing",
         QStringLiteral("[%1]").arg(mouseMapOperationsScheme(EDITORS_MOUSE, R"([{"button": 0}])")),
         MouseButton::leftClickButton, std::nullopt, "-"},
        {"a Super mapping alone is no plain mapping",
         QStringLiteral("[%1]").arg(mouseMapOperationsScheme(
             EDITORS_MOUSE, R"([{"button": 1, "command": true, "action": "none"}])")),
         MouseButton::rightClickButton, MouseButton::rightClickButton, "-"},
        {"nothing anywhere", QStringLiteral("[%1]").arg(mouseMapOperationsScheme(EDITORS_MOUSE, "[]")),
         MouseButton::leftTopButton, MouseButton::leftTopButton, "-"},
        {"the edited scheme's first plain mapping, switches written false",
         QStringLiteral("[%1, %2]")
             .arg(mouseMapOperationsScheme(EDITORS_MOUSE,
                                           R"([{"button": 2, "action": "launchpad", "command": false},
                                           {"button": 2, "action": "missionControl"}])"),
                  QStringLiteral(R"({"buttons": {"mappings": [{"button": 2, "action": "showDesktop"}]}})")),
         MouseButton::middleClickButton, std::nullopt,
         R"({"button":2,"command":false,"shift":false,"option":false,"control":false,"action":"launchpad"})"},
        {"else the effective scheme's last one",
         QStringLiteral("[%1, %2]")
             .arg(mouseMapOperationsScheme(EDITORS_MOUSE, R"([])"),
                  QStringLiteral(R"({"buttons": {"mappings": [{"button": 3, "action": "showDesktop"},
                                                              {"button": 3, "action": "launchpad"}]}})")),
         MouseButton::leftBottomButton, std::nullopt,
         R"({"button":3,"command":false,"shift":false,"option":false,"control":false,"action":"launchpad"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f(c.schemes);
        // A snapshot of the whole configuration. Opening a sheet must not write anything, even
        // though the mapping handed to it has all four modifier switches filled in.
        const std::string before = f.all();
        f.map.handleButtonTap(c.tapped);
        EXPECT_EQ(f.map.selectedButton, c.selected);
        EXPECT_EQ(f.map.showActionSelection, std::string(c.edited) != "-");
        if (f.map.showActionSelection) {
            EXPECT_EQ(compact(f.map.mappingToEdit.toJson()), c.edited);
            // The left-click slots use the same action choice, so this flag must be off when it
            // was opened for an ordinary button.
            EXPECT_FALSE(f.map.presentingForLeftClickModifier);
        }
        EXPECT_EQ(f.all(), before);
    }
}

TEST(MouseMapOperations, aChosenActionIsWrittenWithItsRepeat)
{
    // Volume up is stored with repeat on and mute with repeat off, so the switch follows from the
    // chosen action and not from the mapping being replaced, which had none.
    const struct {
        MappingAction action;
        const char* stored;
    } cases[] = {
        {Simple::mediaVolumeUp, R"({"button":2,"repeat":true,"command":false,"shift":false,"option":false,)"
                                R"("control":false,"action":"media.volumeUp"})"},
        {Simple::mediaMute, R"({"button":2,"repeat":false,"command":false,"shift":false,"option":false,)"
                            R"("control":false,"action":"media.mute"})"},
    };
    for (const auto& c : cases) {
        MapFixture f(QStringLiteral("[%1]").arg(mouseMapOperationsScheme(
            EDITORS_MOUSE, R"([{"button": 1, "action": "none"}, {"button": 2, "action": "launchpad"}])")));
        // The tap has to come first: it loads the launchpad mapping as the one to edit, and
        // applySelectedAction takes its button and modifiers from there.
        f.map.handleButtonTap(MouseButton::middleClickButton);
        ASSERT_TRUE(f.map.showActionSelection);
        EXPECT_EQ(f.map.selectedAction(), MappingAction(Simple::launchpad));
        f.map.applySelectedAction(c.action);
        EXPECT_FALSE(f.map.showActionSelection);
        // The new mapping takes the place of the old one for button 2. The entry for button 1
        // keeps its short form, so untouched mappings are not rewritten with explicit switches.
        EXPECT_EQ(f.body(0),
                  std::string(R"({"buttons":{"mappings":[{"button":1,"action":"none"},)") + c.stored + "]}}");
    }
}

TEST(MouseMapOperations, aSlotEditsItsLeftClickCombinationInGesturesOnlyMode)
{
    MapFixture f(QStringLiteral("[%1]").arg(
        mouseMapOperationsScheme(EDITORS_MOUSE, R"([{"button": 0, "control": true}])")));
    // The flag 0x80000 becomes "option": true in the mapping. The scheme only has a control
    // combination, so nothing matches and an empty mapping without an action is prepared, which
    // reads as the automatic action.
    f.map.editLeftClickMapping(0x80000);
    EXPECT_TRUE(f.map.showActionSelection);
    EXPECT_TRUE(f.map.presentingForLeftClickModifier);
    EXPECT_EQ(compact(f.map.mappingToEdit.toJson()),
              R"({"button":0,"command":false,"shift":false,"option":true,"control":false})");
    EXPECT_EQ(f.map.selectedAction(), MappingAction(Simple::auto_));

    f.map.applySelectedAction(Simple::windowManagementGesture);
    // With no existing match, the mapping is added ahead of the control one, which stays as it
    // was. The lookup afterwards reads the new action back through the same modifier flag.
    EXPECT_EQ(f.body(0),
              R"({"buttons":{"mappings":[{"button":0,"repeat":false,"command":false,"shift":false,)"
              R"("option":true,"control":false,"action":"windowManagementGesture"},)"
              R"({"button":0,"control":true}]}})");
    EXPECT_EQ(f.map.leftClickAction(0x80000), MappingAction(Simple::windowManagementGesture));
}

TEST(MouseMapOperations, leftCardTakesTheEditedFirstElseTheEffectiveLast)
{
    // For control, the edited scheme has two candidates and its first, launchpad, is shown. For
    // option it has none, so the effective scheme's last one, media.previous, is used. The entry
    // with both option and shift fits neither row, as the modifiers must match exactly.
    MapFixture f(QStringLiteral("[%1, %2]")
                     .arg(mouseMapOperationsScheme(EDITORS_MOUSE,
                                                   R"([{"button": 0, "control": true, "action": "launchpad"},
                                                   {"button": 0, "control": true, "action": "showDesktop"}])"),
                          QStringLiteral(R"({"buttons": {"mappings": [
                              {"button": 0, "option": true, "action": "media.next"},
                              {"button": 0, "option": true, "action": "media.previous"},
                              {"button": 0, "option": true, "shift": true, "action": "media.mute"}]}})")));
    // The rows come in a fixed order, control before option, and the size is checked fatally
    // because both are indexed below.
    const QList<LeftClickModifierSlot> rows = f.map.leftClickSlots();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].glyph, QStringLiteral("Ctrl"));
    EXPECT_EQ(rows[0].id, rows[0].glyph);
    EXPECT_EQ(rows[0].modifierFlags, 0x40000u);
    EXPECT_EQ(rows[0].action, MappingAction(Simple::launchpad));
    EXPECT_EQ(rows[1].glyph, QStringLiteral("Alt"));
    EXPECT_EQ(rows[1].modifierFlags, 0x80000u);
    EXPECT_EQ(rows[1].action, MappingAction(Simple::mediaPrevious));
}

TEST(MouseMapOperations, cardsShowTheApplicationsOwnMappingElseTheGlobalOneMarked)
{
    const char* global = R"([{"button": 1, "action": "launchpad"}, {"button": 2, "action": "showDesktop"}])";
    MapFixture f(QStringLiteral("[%1, %2]")
                     .arg(mouseMapOperationsScheme(EDITORS_MOUSE, global),
                          mouseMapOperationsScheme(EDITORS_MOUSE ", " EDITORS_APP,
                                                   R"([{"button": 1, "action": "media.mute"}])")));
    const auto shown = [&](MouseButton button) { return json(f.map.displayedMapping(button)); };

    // No application is selected yet, so the scheme without one is itself being edited and its
    // mapping is not marked as global.
    EXPECT_EQ(shown(MouseButton::middleClickButton), R"({"button":2,"action":"showDesktop"})");
    EXPECT_FALSE(f.map.isUsingGlobal(MouseButton::middleClickButton));

    // From here the application's scheme comes first. Button 1 has its own mapping there, button 2
    // is borrowed from the global scheme and marked, and button 4 has none in either, so it is
    // neither shown nor marked.
    f.state.setSelectedApp(kMouseMapOperationsApp);
    EXPECT_EQ(shown(MouseButton::rightClickButton), R"({"button":1,"action":"media.mute"})");
    EXPECT_FALSE(f.map.isUsingGlobal(MouseButton::rightClickButton));
    EXPECT_EQ(shown(MouseButton::middleClickButton), R"({"button":2,"action":"showDesktop"})");
    EXPECT_TRUE(f.map.isUsingGlobal(MouseButton::middleClickButton));
    EXPECT_EQ(shown(MouseButton::leftTopButton), "-");
    EXPECT_FALSE(f.map.isUsingGlobal(MouseButton::leftTopButton));
}

TEST(MouseMapOperations, applicationSchemeIsFoundForTheSelection)
{
    // The two texts differ only in their action, so the action found tells which scheme was
    // picked: own sits in the scheme meant to be found, other in one that must be passed over.
    const char* own = R"([{"button": 3, "action": "media.mute"}])";
    const char* other = R"([{"button": 3, "action": "launchpad"}])";
    // Where a device-specific scheme competes with one that has no device, the losing one is
    // listed first, so simply taking the first scheme for the application would fail. A condition
    // on the category alone still matches the mouse, while one with other ids does not.
    const struct {
        const char* name;
        QString schemes;
        bool withMouse;
        const char* expected;
    } cases[] = {
        {"the device's own scheme first",
         QStringLiteral("[%1, %2]")
             .arg(mouseMapOperationsScheme(EDITORS_APP, other),
                  mouseMapOperationsScheme(EDITORS_MOUSE ", " EDITORS_APP, own)),
         true, "media.mute"},
        {"else a scheme without a device",
         QStringLiteral("[%1]").arg(mouseMapOperationsScheme(EDITORS_APP, own)), true, "media.mute"},
        {"a device condition that does not match is skipped",
         QStringLiteral("[%1, %2]")
             .arg(mouseMapOperationsScheme(R"("device": {"vendorID": 1, "productID": 2}, )" EDITORS_APP,
                                           other),
                  mouseMapOperationsScheme(R"("device": {"category": "mouse"}, )" EDITORS_APP, own)),
         true, "media.mute"},
        {"another application's scheme is not it",
         QStringLiteral("[%1]").arg(
             mouseMapOperationsScheme(EDITORS_MOUSE R"(, "app": "com.example.Other")", own)),
         true, "-"},
        {"the default mouse's",
         QStringLiteral("[%1, %2]")
             .arg(mouseMapOperationsScheme(EDITORS_APP, other),
                  mouseMapOperationsScheme(EDITORS_DEFAULT_MOUSE ", " EDITORS_APP, own)),
         false, "media.mute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f(c.schemes, c.withMouse);
        f.state.setSelectedApp(kMouseMapOperationsApp);
        const QList<ButtonMapping> mappings = f.map.appSpecificMappings();
        // An empty list gives "-". Otherwise the first mapping's action is encoded as JSON, and a
        // mapping without an action is read as the default one.
        const std::string action =
            mappings.isEmpty() ? "-" : compact(encodeJson(mappings.front().action.value_or(MappingAction())));
        // A simple action encodes to a quoted JSON string, so the expected name gets quotes as
        // well, while the "-" marker stays bare. Wrapping it in std::string compares the text and
        // not the pointers.
        EXPECT_EQ(action, c.expected == std::string("-") ? "-" : "\"" + std::string(c.expected) + "\"");
    }
}

TEST(MouseMapOperations, pictureAndLocationsComeFromTheDevice)
{
    MapFixture withDevice(QStringLiteral("[]"));
    EXPECT_EQ(withDevice.map.pictureName(), QStringLiteral("mouse image example"));
    // This device supplies no locations, so every entry is empty, and it is left to the layout to
    // place the hot-spots at its fallback fractions.
    for (const std::optional<QPointF>& location : withDevice.map.buttonLocations())
        EXPECT_EQ(location, std::nullopt);

    // Without a device the picture name must still be usable, and it is the same one as for the
    // device above.
    MapFixture noDevice(QStringLiteral("[]"), false);
    EXPECT_EQ(noDevice.map.pictureName(), QStringLiteral("mouse image example"));
}

}  // namespace
