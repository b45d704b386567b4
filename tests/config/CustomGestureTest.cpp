/*
 * Checks how custom gestures are read from JSON, written back, compared, hashed and looked up, and
 * what the built-in gestures contain. A gesture travels from text through the decoder into a
 * configuration object and back into compact text, and that text is what the "customGestures"
 * preference holds as a list. The lookup decodes the stored texts and returns the first gesture
 * whose id matches. The built-in gestures come from a fixed table instead, compared here with a
 * second copy of its contents. Most tests walk a table of cases, with the case name added to the
 * failure output.
 */
#include "config/schemes/CustomGesture.h"
#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/PreferenceKeys.h"

#include "JsonTestSupport.h"
#include "platform/preferences/sim/SimPreferences.h"
#include "support/TempRoot.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Distance = SchemeScrolling::Distance;

// An aggregate filled by position, so the order of the fields matters. The defaults let a case
// that must be rejected stop after `reads`.
struct ReadCase {
    const char* name;
    const char* json;
    bool reads;
    // When it reads: the fields and the text it is written back as.
    const char* id = "";
    const char* gestureName = "";
    const char* description = "";
    // Filled by position as well: click, top, bottom, left, right. An unset entry means the
    // gesture has no action that way, which differs from the default action.
    DirectionalGestureActions actions = {};
    bool showIndicatorInstantly = true;
    // Not a repeat of the input: description and showIndicatorInstantly are written even when the
    // input left them out, absent actions are omitted, and the keys come in a fixed order.
    const char* written = "";
};

TEST(CustomGestureConfig, ReadsOptionalFieldsWithTheirDefaultsAndRejectsWrongTypes)
{
    // Failures are not treated alike. A wrong type for id, name, description or the indicator
    // rejects the whole gesture, whereas an unreadable action turns into the default one:
    // "leftAction": 5 is read as auto. Null counts as absent for the optional keys but not for the
    // id.
    const ReadCase cases[] = {
        {"minimal",
         R"({"id": "a", "name": "b"})",
         true,
         "a",
         "b",
         "",
         {},
         true,
         R"({"id":"a","name":"b","description":"","showIndicatorInstantly":true})"},
        {"one action, indicator off",
         R"({"id": "a", "name": "b", "showIndicatorInstantly": false, "topAction": "zoom.in"})",
         true,
         "a",
         "b",
         "",
         {std::nullopt, SimpleAction::zoomIn, std::nullopt, std::nullopt, std::nullopt},
         false,
         R"({"id":"a","name":"b","description":"","topAction":"zoom.in","showIndicatorInstantly":false})"},
        {"nested actions object is not the actions",
         R"({"id": "a", "name": "b", "actions": {"topAction": "zoom.in"}})",
         true,
         "a",
         "b",
         "",
         {},
         true,
         R"({"id":"a","name":"b","description":"","showIndicatorInstantly":true})"},
        {"null is absent for every optional key",
         R"({"id": "a", "name": "b", "description": null, "clickAction": null, "showIndicatorInstantly": null})",
         true,
         "a",
         "b",
         "",
         {},
         true,
         R"({"id":"a","name":"b","description":"","showIndicatorInstantly":true})"},
        {"an unreadable action is the default action",
         R"({"id": "a", "name": "b", "leftAction": 5, "rightAction": {"x": 1}})",
         true,
         "a",
         "b",
         "",
         {std::nullopt, std::nullopt, std::nullopt, SimpleAction::auto_, SimpleAction::auto_},
         true,
         R"({"id":"a","name":"b","description":"","leftAction":"auto","rightAction":"auto","showIndicatorInstantly":true})"},
        {"actions are written click, top, bottom, left, right",
         R"({"rightAction": "none", "leftAction": "launchpad", "bottomAction": "zoom.out", "topAction": "zoom.in",
             "clickAction": "missionControl", "showIndicatorInstantly": true, "description": "d", "name": "n", "id": "i"})",
         true,
         "i",
         "n",
         "d",
         {SimpleAction::missionControl, SimpleAction::zoomIn, SimpleAction::zoomOut, SimpleAction::launchpad,
          SimpleAction::none},
         true,
         R"({"id":"i","name":"n","description":"d","clickAction":"missionControl","topAction":"zoom.in","bottomAction":"zoom.out","leftAction":"launchpad","rightAction":"none","showIndicatorInstantly":true})"},
        {"empty id and name are texts like any other",
         R"({"id": "", "name": ""})",
         true,
         "",
         "",
         "",
         {},
         true,
         R"({"id":"","name":"","description":"","showIndicatorInstantly":true})"},
        {"missing id", R"({"name": "b"})", false},
        {"missing name", R"({"id": "a"})", false},
        {"null id", R"({"id": null, "name": "b"})", false},
        {"numeric id", R"({"id": 1, "name": "b"})", false},
        {"numeric description", R"({"id": "a", "name": "b", "description": 3})", false},
        {"text indicator choice", R"({"id": "a", "name": "b", "showIndicatorInstantly": "yes"})", false},
        {"not an object", R"(["a", "b"])", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodeResult<CustomGestureConfig> gesture = decodeText<CustomGestureConfig>(c.json);
        // Asserted because the result is dereferenced below, which needs a decoded gesture. A
        // wrong outcome ends the test, so later cases are not run.
        ASSERT_EQ(gesture.ok(), c.reads) << messageOf(gesture);
        if (!c.reads)
            continue;
        EXPECT_EQ(gesture->id(), QString::fromUtf8(c.id));
        EXPECT_EQ(gesture->name(), QString::fromUtf8(c.gestureName));
        EXPECT_EQ(gesture->description(), QString::fromUtf8(c.description));
        EXPECT_TRUE(gesture->actions() == c.actions);
        EXPECT_EQ(gesture->showIndicatorInstantly(), c.showIndicatorInstantly);
        // Compares exact text, which pins the key order as well as the values; a reordering would
        // change every file written.
        EXPECT_EQ(compact(gesture->toJson()), c.written);
    }
}

// Sets each field to something other than its default. The five actions are of different kinds and
// carry payloads, and the texts hold a quote, a line break and a non-ASCII letter, so escaping is
// exercised too. The equality test relies on the left and right actions being different and on the
// top one being a distance in lines.
CustomGestureConfig fullGesture()
{
    return CustomGestureConfig(
        QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), QStringLiteral("Wörk \"flow\""),
        QStringLiteral("line\nbreak"),
        {MappingAction::keystroke(7, 0x180000), MappingAction::mouseWheelScrollUp(Distance::line(3)),
         MappingAction::rotateWindowStackDown(Distance::pixel(Decimal(12))),
         MappingAction::run(QStringLiteral("say hi")), MappingAction::customGesture(QStringLiteral("other"))},
        false);
}

TEST(CustomGestureConfig, EveryFormReadsBackEqualFromJsonAndFromItsStoredText)
{
    // Three degrees of filling: everything set, the two required texts alone, and a single action
    // among absent ones, which would expose an action read back into the wrong direction.
    const CustomGestureConfig gestures[] = {
        fullGesture(),
        CustomGestureConfig(QStringLiteral("a"), QStringLiteral("b")),
        CustomGestureConfig(QStringLiteral("a"), QStringLiteral("b"), QString(),
                            {std::nullopt, std::nullopt,
                             MappingAction::openFileOrApp(QStringLiteral("/Applications/X.app")),
                             std::nullopt, std::nullopt}),
    };
    for (const CustomGestureConfig& gesture : gestures) {
        SCOPED_TRACE(gesture.preferenceValue().toStdString());
        // Two separate routes are tried: through the JSON value, and below through the text kept
        // in the preferences. Both have to give back an equal gesture with an equal hash.
        const DecodeResult<CustomGestureConfig> fromJson = decodeJson<CustomGestureConfig>(gesture.toJson());
        ASSERT_TRUE(fromJson.ok()) << messageOf(fromJson);
        EXPECT_TRUE(*fromJson == gesture);
        EXPECT_EQ(qHash(*fromJson), qHash(gesture));

        const std::optional<CustomGestureConfig> fromText =
            CustomGestureConfig::fromPreferenceValue(gesture.preferenceValue());
        ASSERT_TRUE(fromText.has_value());
        EXPECT_TRUE(*fromText == gesture);
        // Stored compact: one line, no padding.
        EXPECT_FALSE(gesture.preferenceValue().contains(QLatin1String(": ")));
    }
    // Text that breaks off before the closing brace gives no gesture, and neither does the bare
    // string below, which is no object.
    EXPECT_FALSE(CustomGestureConfig::fromPreferenceValue(QStringLiteral("{\"id\": \"a\"")).has_value());
    EXPECT_FALSE(CustomGestureConfig::fromPreferenceValue(QStringLiteral("\"a\"")).has_value());
}

TEST(CustomGestureConfig, EqualityCoversEveryFieldAndAgreesWithHashing)
{
    const CustomGestureConfig base = fullGesture();
    struct Variant {
        const char* name;
        CustomGestureConfig gesture;
    };
    // Repeats the other fields of the base gesture, so the id is the one difference. The remaining
    // variants start as copies and change one thing each.
    CustomGestureConfig otherId(QStringLiteral("x"), base.name(), base.description(), base.actions(),
                                base.showIndicatorInstantly());
    CustomGestureConfig otherName = base;
    otherName.setName(QStringLiteral("x"));
    CustomGestureConfig otherDescription = base;
    otherDescription.setDescription(QStringLiteral("x"));
    CustomGestureConfig absentAction = base;
    absentAction.actions().rightAction.reset();
    CustomGestureConfig otherAction = base;
    // Keeps the number 3 and the direction but changes lines to pixels, so an equality that
    // ignored the unit would be caught.
    otherAction.actions().topAction = MappingAction::mouseWheelScrollUp(Distance::pixel(Decimal(3)));
    CustomGestureConfig swappedActions = base;
    // The same five actions are present afterwards, so this fails an equality that compares them
    // without regard to direction.
    std::swap(swappedActions.actions().leftAction, swappedActions.actions().rightAction);
    CustomGestureConfig otherIndicator = base;
    otherIndicator.setShowIndicatorInstantly(true);
    const Variant variants[] = {
        {"id", otherId},
        {"name", otherName},
        {"description", otherDescription},
        {"an action absent", absentAction},
        {"an action's payload", otherAction},
        {"actions in other directions", swappedActions},
        {"indicator choice only", otherIndicator},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // Inequality is checked but differing hashes are not, because unequal gestures may share a
        // hash.
        EXPECT_FALSE(v.gesture == base);
    }
    // Built afresh rather than copied from the base, so the equality has to come from the contents
    // and not from shared data.
    const CustomGestureConfig copy = fullGesture();
    EXPECT_TRUE(copy == base);
    EXPECT_EQ(qHash(copy), qHash(base));
    // Qt's containers pass a seed to qHash, so equal gestures must agree under a given seed and
    // not just under the default.
    EXPECT_EQ(qHash(copy, 42), qHash(base, 42));

    QSet<CustomGestureConfig> set{base, copy, otherIndicator};
    // Three go in and two remain: the second equal gesture collapses into the first, while the one
    // with another indicator choice is kept apart.
    EXPECT_EQ(set.size(), 2);
}

TEST(DirectionalGestureActions, HasItsOwnObjectForm)
{
    // Decodes the five actions on their own, without the gesture around them. Keys that are not
    // actions, such as the id here, are passed over, and a null action is absent.
    const DecodeResult<DirectionalGestureActions> actions = decodeText<DirectionalGestureActions>(
        R"({"bottomAction": {"window.stack.rotateDown": "2.5px"}, "clickAction": null, "id": "x"})");
    ASSERT_TRUE(actions.ok()) << messageOf(actions);
    EXPECT_FALSE(actions->clickAction.has_value());
    ASSERT_TRUE(actions->bottomAction.has_value());
    EXPECT_TRUE(*actions->bottomAction ==
                MappingAction::rotateWindowStackDown(Distance::pixel(*Decimal::fromString("2.5"))));
    // The distance keeps its fraction and unit through the round trip, 2.5 with px, and the null
    // action is left out instead of being written as null.
    EXPECT_EQ(compact(actions->toJson()), R"({"bottomAction":{"window.stack.rotateDown":"2.5px"}})");
    EXPECT_EQ(compact(DirectionalGestureActions{}.toJson()), "{}");
    // Null stands for an absent action inside the object, but in place of the object itself it is
    // an error.
    EXPECT_FALSE(decodeText<DirectionalGestureActions>("null").ok());

    // An absent action and a present default action are different gestures.
    DirectionalGestureActions withAuto;
    // Written out, this would be an explicit default action, while the absent one leaves no key.
    // The hash has to take in whether an action is present, or the last check would fail.
    withAuto.clickAction = MappingAction();
    EXPECT_FALSE(withAuto == DirectionalGestureActions{});
    EXPECT_NE(qHash(withAuto), qHash(DirectionalGestureActions{}));
}

// The table of built-in gestures as the action picker lists them: simple action, name,
// description and the five actions as configuration texts ("" for none).
struct BuiltInRow {
    SimpleAction simpleAction;
    const char* name;
    const char* description;
    // The five texts are bare, without the JSON quotes; quoted() adds those when a row is
    // compared.
    const char* click;
    const char* top;
    const char* bottom;
    const char* left;
    const char* right;
};

// The order is part of the expectation, since the table test pairs rows by index. A new built-in
// gesture needs a row here at the same position as in the table.
const BuiltInRow builtInRows[] = {
    {SimpleAction::windowManagementGesture, "Desktop Navigation & More Gesture",
     "Click for Overview. Drag to switch Workspaces or open Application Grid.", "missionControl", "launchpad",
     "openDownloadsFolder", "missionControl.spaceLeft", "missionControl.spaceRight"},
    {SimpleAction::windowStackGesture, "Window Stack Navigation Gesture",
     "Click for Overview. Drag up/down to cycle windows.", "missionControl", "window.stack.rotateUp",
     "window.stack.rotateDown", "missionControl.spaceLeft", "missionControl.spaceRight"},
    {SimpleAction::horizontalScrollGesture, "Horizontal Scroll Gesture",
     "Drag left or right to scroll horizontally.", "", "", "", "mouse.wheel.scrollLeft",
     "mouse.wheel.scrollRight"},
    {SimpleAction::middleButtonGesture, "Default Middle Button Gesture",
     "Middle click. Drag up/down to cycle windows.", "mouse.button.middle", "window.stack.rotateUp",
     "window.stack.rotateDown", "missionControl.spaceLeft", "missionControl.spaceRight"},
    {SimpleAction::fourDirectionScrollGesture, "Default Right Button Gesture",
     "Right click. Drag any direction to scroll.", "mouse.button.right", "mouse.wheel.scrollUp",
     "mouse.wheel.scrollDown", "mouse.wheel.scrollLeft", "mouse.wheel.scrollRight"},
    {SimpleAction::sideTopButtonGesture, "Default Side Top Button Gesture",
     "Screenshot & edit. Drag for emoji, scan, translate, or copy.", "screenshot.areaEditor", "emoji.picker",
     "screenshot.areaCopy", "screenshot.detectText", "screenshot.translate"},
    {SimpleAction::snapWindowGesture, "Snap Window Gesture",
     "Drag to snap the focused window to a screen half.", "", "window.snap.topHalf", "window.snap.bottomHalf",
     "window.snap.leftHalf", "window.snap.rightHalf"},
    {SimpleAction::windowMaximizeMinimizeGesture, "Window Hub Gesture",
     "Click for Overview. Drag up / down to maximize / minimize, left / right to browse windows.",
     "missionControl", "window.maximizeToggle", "window.minimizeToggle", "window.browseLeft",
     "window.browseRight"},
};

// The action as its configuration writes it; "" for none. A wheel or window-stack entry
// written as an object would show here as {...}, not as the bare simple-action text.
std::string actionText(const std::optional<MappingAction>& action)
{
    // A simple action comes out with its JSON quotes, so missionControl gives "missionControl" in
    // quotes, while an absent action gives an empty string with none.
    return action ? compact(action->toJson()) : std::string();
}

std::string quoted(const char* text)
{
    // Puts a row's text into the form actionText() returns. An empty text stays empty so that it
    // matches an absent action, and nothing is escaped, so the rows must hold texts that need no
    // escaping.
    return *text ? "\"" + std::string(text) + "\"" : std::string();
}

TEST(BuiltInGestures, TableHoldsTheEightGesturesInPickerOrder)
{
    const QList<BuiltInGestureDefinition>& table = builtInGestureDefinitions();
    // Asserted because the loop uses the table's index on builtInRows and would run past its end
    // if the table were longer.
    ASSERT_EQ(table.size(), std::size(builtInRows));
    for (qsizetype i = 0; i < table.size(); ++i) {
        const BuiltInRow& row = builtInRows[i];
        const BuiltInGestureDefinition& definition = table[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(definition.simpleAction(), row.simpleAction);
        EXPECT_EQ(definition.name().toStdString(), row.name);
        EXPECT_EQ(definition.description().toStdString(), row.description);
        // Read through the shared gesture interface, as the previews do.
        const DirectionalGesture& gesture = definition;
        EXPECT_EQ(actionText(gesture.clickAction()), quoted(row.click));
        EXPECT_EQ(actionText(gesture.topAction()), quoted(row.top));
        EXPECT_EQ(actionText(gesture.bottomAction()), quoted(row.bottom));
        EXPECT_EQ(actionText(gesture.leftAction()), quoted(row.left));
        EXPECT_EQ(actionText(gesture.rightAction()), quoted(row.right));
    }
}

TEST(BuiltInGestures, OnlyTheGestureSimpleActionsHaveADefinition)
{
    // Goes through the simple actions themselves and not the rows, so a definition attached to an
    // ordinary action is noticed as well as one that is absent from a gesture action.
    for (SimpleAction action : MappingAction::allSimpleActions()) {
        SCOPED_TRACE(MappingAction::rawValue(action).toString().toStdString());
        const std::optional<BuiltInGestureDefinition> definition = builtInGestureDefinition(action);
        const auto row = std::find_if(std::begin(builtInRows), std::end(builtInRows),
                                      [action](const BuiltInRow& r) { return r.simpleAction == action; });
        // No row means that the action must have no definition; otherwise the names have to agree,
        // which catches a lookup that returns the wrong entry.
        if (row == std::end(builtInRows)) {
            EXPECT_FALSE(definition.has_value());
        } else {
            ASSERT_TRUE(definition.has_value());
            EXPECT_EQ(definition->name().toStdString(), row->name);
        }
    }
    // The configuration text of the middle-button gesture names row 4.
    const std::optional<SimpleAction> written =
        MappingAction::simpleActionFromRawValue(u"desktopDownloadGesture");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(builtInGestureDefinition(*written)->name(), QStringLiteral("Default Middle Button Gesture"));
}

// Yields a QStringList, the shape the lookup accepts. Some cases below pass a single string or a
// mixed list instead, to show that those are not read.
QStringList storedTexts(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

TEST(FindCustomGesture, FindsTheFirstStoredGestureWithExactlyThatId)
{
    // The first two share an id and differ in name, so the name tells which was found. The third
    // differs from them in the id's case alone.
    const char* first = R"({"id":"A","name":"first"})";
    const char* duplicate = R"({"id":"A","name":"second"})";
    const char* lower = R"({"id":"a","name":"lower"})";
    const char* empty = R"({"id":"","name":"empty"})";
    const char* broken = R"({"name":"no id"})";
    struct Case {
        const char* name;
        QVariant stored;  // invalid: nothing stored
        const char* id;
        const char* expectedName;  // nullptr: none
    } cases[] = {
        {"nothing stored", QVariant(), "A", nullptr},
        {"first of two with one id", storedTexts({lower, first, duplicate}), "A", "first"},
        {"ids compare case-sensitively", storedTexts({first, lower}), "a", "lower"},
        {"unknown id", storedTexts({first}), "B", nullptr},
        {"empty id finds nothing by default", storedTexts({first}), "", nullptr},
        {"empty id finds a gesture that has it", storedTexts({first, empty}), "", "empty"},
        {"an unreadable element is skipped", storedTexts({broken, "not json", duplicate}), "A", "second"},
        {"a stored value that is not a list of texts",
         QVariant(QStringLiteral("{\"id\":\"A\",\"name\":\"x\"}")), "A", nullptr},
        {"a list holding a non-text", QVariant(QVariantList{QString::fromUtf8(first), 5}), "A", nullptr},
    };
    // Two kinds of bad content are told apart. A text that is no gesture is skipped, so the broken
    // and "not json" entries still let "second" be found. One element that is not a text, like the
    // number 5, spoils the whole list, even though a matching gesture stands before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimPreferences preferences;
        // An invalid QVariant marks the case with no preference at all, so the key is left unset
        // instead of being set to an empty value.
        if (c.stored.isValid())
            preferences.set(QStringLiteral("customGestures"), c.stored);
        const std::optional<CustomGestureConfig> found =
            findCustomGesture(preferences, QString::fromUtf8(c.id));
        if (!c.expectedName) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->name().toStdString(), c.expectedName);
        }
    }
}

TEST(FindCustomGesture, ReadsThePreferenceAtEachCall)
{
    SimFixture fixture;
    // Writes into the same simulated preferences that the lookup reads directly, so a value set
    // through the typed store must be in the form the lookup expects.
    PreferenceStore store(fixture.sim->preferences, fixture.sim->paths, fixture.sim->appInfo);
    const QString id = QStringLiteral("G");
    EXPECT_FALSE(findCustomGesture(fixture.sim->preferences, id).has_value());

    store.set(PreferenceKeys::customGestures, {CustomGestureConfig(id, QStringLiteral("one"))});
    ASSERT_TRUE(findCustomGesture(fixture.sim->preferences, id).has_value());
    // Looked up again instead of reusing a result, because the point is what each call reads.
    EXPECT_EQ(findCustomGesture(fixture.sim->preferences, id)->name(), QStringLiteral("one"));

    store.set(PreferenceKeys::customGestures, {CustomGestureConfig(id, QStringLiteral("renamed"))});
    // The id is unchanged, so a lookup that remembered its earlier result by id would still answer
    // "one".
    EXPECT_EQ(findCustomGesture(fixture.sim->preferences, id)->name(), QStringLiteral("renamed"));

    // Removed by its plain key and behind the store's back, which shows that the lookup depends on
    // the stored value and not on being told of changes.
    fixture.sim->preferences.remove(QStringLiteral("customGestures"));
    EXPECT_FALSE(findCustomGesture(fixture.sim->preferences, id).has_value());
}

}  // namespace
