/*
 * Checks the user-visible text of mapping actions against literal expected strings. The simple
 * actions are compared by position with one table; actions that carry a payload are compared row
 * by row, with the stored custom gestures written into a simulated preference store first, because
 * a gesture's name is looked up there. The last path component helper behind the "Open:" texts has
 * its own table. The final test installs a translator on the application for a while, a state
 * shared by the whole process, and takes it off again before it ends.
 */
#include "config/preferences/ActionDisplayText.h"

#include "config/schemes/CustomGesture.h"
#include "config/schemes/MappingAction.h"
#include "platform/preferences/Preferences.h"
#include "platform/preferences/sim/SimPreferences.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace {

using Action = MappingAction;
using SimpleAction = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

TEST(ActionDisplayText, EverySimpleActionHasItsText)
{
    // The position in this array is the numeric value of the action, so the order is part of the
    // expectation. "Default" at 0 belongs to the first enumerator, "Zoom in" at 10 to the
    // eleventh. A new enumerator needs its text at the matching place, not at the end.
    const char* const expected[] = {
        "Default",
        "Disable",
        "Overview",
        "Move left a workspace",
        "Move right a workspace",
        "Application windows",
        "Application Grid",
        "Show desktop",
        "Open downloads folder",
        "Smart zoom",
        "Zoom in",
        "Zoom out",
        "Increase display brightness",
        "Decrease display brightness",
        "Increase volume",
        "Decrease volume",
        "Mute / unmute",
        "Play / pause",
        "Next",
        "Previous",
        "Fast forward",
        "Rewind",
        "Increase keyboard brightness",
        "Decrease keyboard brightness",
        "Scroll up",
        "Scroll down",
        "Scroll left",
        "Scroll right",
        "Left click",
        "Middle click",
        "Right click",
        "Back",
        "Forward",
        "Take screenshot area",
        "Take screenshot whole screen",
        "Take screenshot & edit",
        "Take screenshot area and copy",
        "Scan Text & QR",
        "Translate",
        "Emoji picker",
        "Clipboard manager",
        "Desktop Navigation & More Gesture",
        "Default Middle Button Gesture",
        "Horizontal Scroll Gesture",
        "Default Right Button Gesture",
        "Window Stack Navigation Gesture",
        "Default Side Top Button Gesture",
        "Snap Window Gesture",
        "Window Hub Gesture",
        "Rotate window stack up",
        "Rotate window stack down",
        "Snap window to top half",
        "Snap window to bottom half",
        "Snap window to left half",
        "Snap window to right half",
        "Maximize window",
        "Minimize window",
        "Browse windows \u2190",
        "Browse windows \u2192",
    };
    // Stops the build when an enumerator is added without a text, so that the lookup by number
    // below can't run past the array. It compares lengths and says nothing about the order; a
    // swapped pair shows up as a failed comparison with the action's number.
    static_assert(std::size(expected) == Action::simpleActionCount);
    SimPreferences preferences;
    for (SimpleAction action : Action::allSimpleActions()) {
        const QString text = QString::fromUtf8(expected[int(action)]);
        EXPECT_EQ(Action::description(action), text) << int(action);
        // The same text must come out of the static function and of an action object. The store is
        // empty here, as a simple action needs no gesture name.
        EXPECT_EQ(Action(action).description(preferences), text) << int(action);
    }
}

// Replaces the whole stored gesture list, so a second call drops what the first one wrote. Each
// gesture is stored as its own string in a string list, and the order of the list is kept, which
// the duplicate id test depends on.
void storeGestures(Preferences& preferences, const QList<CustomGestureConfig>& gestures)
{
    QStringList stored;
    for (const CustomGestureConfig& gesture : gestures)
        stored.append(gesture.preferenceValue());
    preferences.set(QStringLiteral("customGestures"), stored);
}

TEST(ActionDisplayText, PayloadsFillTheirFormats)
{
    SimPreferences preferences;
    // The second name is deliberately the same as the format text of a scroll action. A lookup
    // that passed the name through translation or filled in its placeholder would change it, and
    // the row for G-2 would fail.
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Tabs")),
                                CustomGestureConfig(QStringLiteral("G-2"), QStringLiteral("Scroll up %1"))});
    // Payload text goes in once and isn't scanned for placeholders again, so "echo %1 %2" survives
    // whole. A line distance is a bare number with its sign, a pixel distance gets "px". An id the
    // store doesn't hold, compared case by case as "g-1" against "G-1", falls back to the id
    // itself. For keystrokes the flags split into bits: 0x180000 is 0x100000 (Super) plus 0x80000
    // (Alt), which gives "Alt+Super+X" for key 7.
    const struct {
        Action action;
        const char* text;
    } cases[] = {
        {Action::run(QStringLiteral("ls")), "Run: ls"},
        {Action::run(QStringLiteral("echo %1 %2")), "Run: echo %1 %2"},
        {Action::mouseWheelScrollUp(Distance::line(3)), "Scroll up 3"},
        {Action::mouseWheelScrollUp(Distance::pixel(*Decimal::fromString(std::string_view("2.5")))),
         "Scroll up 2.5px"},
        {Action::mouseWheelScrollUp(Distance::auto_()), "Scroll up auto"},
        {Action::mouseWheelScrollDown(Distance::line(-2)), "Scroll down -2"},
        {Action::mouseWheelScrollLeft(Distance::line(1)), "Scroll left 1"},
        {Action::mouseWheelScrollRight(Distance::pixel(12)), "Scroll right 12px"},
        {Action::rotateWindowStackUp(Distance::line(2)), "Rotate window stack up 2"},
        {Action::rotateWindowStackDown(Distance::line(1)), "Rotate window stack down 1"},
        // A stored gesture shows its name as the user typed it, placeholders and all.
        {Action::customGesture(QStringLiteral("G-1")), "Tabs"},
        {Action::customGesture(QStringLiteral("G-2")), "Scroll up %1"},
        {Action::customGesture(QStringLiteral("g-1")), "Custom Gesture: g-1"},
        {Action::customGesture(QString()), "Custom Gesture: "},
        // Modifiers are named as the keys they are sent as, in a fixed order.
        {Action::keystroke(7, 0x180000), "Keystroke: Alt+Super+X"},
        {Action::keystroke(36, 0), "Keystroke: Return"},
        {Action::keystroke(9, 0x100000 | 0x20000 | 0x80000 | 0x40000), "Keystroke: Ctrl+Alt+Shift+Super+V"},
        {Action::keystroke(0, 0x100000), "Keystroke: Super+A"},
        {Action::keystroke(0, 0x20000), "Keystroke: Shift+A"},
        {Action::keystroke(0, 0x80000), "Keystroke: Alt+A"},
        {Action::keystroke(0, 0x40000), "Keystroke: Ctrl+A"},
        // Caps lock, fn and device bits name no modifier.
        {Action::keystroke(49, 0x10000 | 0x800000 | 0x2), "Keystroke: Space"},
        {Action::keystroke(9, 0x40000 | 0x20000), "Keystroke: Ctrl+Shift+V"},
        // A modifier key itself as the key.
        {Action::keystroke(55, 0x40000), "Keystroke: Ctrl+Super"},
        {Action::keystroke(126, 0x80000), "Keystroke: Alt+\u2191"},
        {Action::keystroke(54, 0), "Keystroke: Key 54"},
        {Action::openFileOrApp(QStringLiteral("/usr/share/applications/org.example.Calculator.desktop")),
         "Open: org.example.Calculator.desktop"},
        {Action::openFileOrApp(QStringLiteral("/home/me/Documents/")), "Open: Documents"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.action.description(preferences), QString::fromUtf8(c.text)) << c.text;
}

TEST(ActionDisplayText, CustomGestureNameFollowsTheStoreAtEachCall)
{
    SimPreferences preferences;
    // One action object serves all the checks below and is created before a gesture is stored. The
    // text changes with the store, so the action can't have kept a name from its creation or from
    // an earlier call.
    const Action action = Action::customGesture(QStringLiteral("G-1"));
    EXPECT_EQ(action.description(preferences), QStringLiteral("Custom Gesture: G-1"));
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Tabs"))});
    EXPECT_EQ(action.description(preferences), QStringLiteral("Tabs"));
    // Two entries share the id G-1, and the new list also replaces "Tabs". The lookup has to stop
    // at the first match and yield "Workspaces".
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Workspaces")),
                                CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Second"))});
    EXPECT_EQ(action.description(preferences), QStringLiteral("Workspaces"))
        << "the first stored gesture wins";
}

TEST(ActionDisplayText, LastPathComponent)
{
    // Trailing slashes are dropped before the last part is taken, so "/tmp//" gives "tmp" and not
    // an empty name. A path of nothing but the root keeps its slash, the extension stays on, and
    // empty input gives empty output.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/opt/calculator/calculator.desktop", "calculator.desktop"},
        {"/opt/calculator/", "calculator"},
        {"/home/me/notes.tar.gz", "notes.tar.gz"},
        {"relative/file.txt", "file.txt"},
        {"file", "file"},
        {"/tmp//", "tmp"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastPathComponent(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

// Translates a fixed set of keys of the action texts' and the key names' contexts.
class FakeTranslator : public QTranslator {
public:
    QHash<QString, QString> entries;

    // A QTranslator with no loaded file counts as empty, and installTranslator returns false for
    // an empty one. The entries here come from the hash, so the override is what lets the
    // installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Answers for the two contexts that the texts are looked up in. A null string for another
        // context tells Qt that there is no translation.
        if (QLatin1StringView(context) != QLatin1StringView("MappingAction") &&
            QLatin1StringView(context) != QLatin1StringView("KeyCodeName"))
            return {};
        // A key that isn't in the hash gives a null string too, and Qt then shows the source text.
        return entries.value(QString::fromUtf8(sourceText));
    }
};

TEST(ActionDisplayText, TranslatedTextsAndFormatsAreUsed)
{
    FakeTranslator translator;
    // The keys are the formats with their placeholder, not the finished texts: the translation is
    // looked up first and the payload filled in afterwards. "Keystroke: %1" and "Ctrl" are
    // separate entries, so "Taste: Strg+V" needs both.
    translator.entries = {
        {QStringLiteral("Default"), QStringLiteral("Standard")},
        {QStringLiteral("Scroll up %1"), QStringLiteral("Nach oben %1")},
        {QStringLiteral("Keystroke: %1"), QStringLiteral("Taste: %1")},
        {QStringLiteral("Ctrl"), QStringLiteral("Strg")},
    };
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    SimPreferences preferences;
    EXPECT_EQ(Action().description(preferences), QStringLiteral("Standard"));
    // "Disable" has no entry and stays in English while a translator is installed.
    EXPECT_EQ(Action(SimpleAction::none).description(preferences), QStringLiteral("Disable"));
    EXPECT_EQ(Action::mouseWheelScrollUp(Distance::line(3)).description(preferences),
              QStringLiteral("Nach oben 3"));
    EXPECT_EQ(Action::keystroke(36, 0).description(preferences), QStringLiteral("Taste: Return"));
    EXPECT_EQ(Action::keystroke(9, 0x40000).description(preferences), QStringLiteral("Taste: Strg+V"));
    // The translator applies to the whole process and would leak into later tests. The check after
    // it shows that texts are translated at each call and not cached.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(Action().description(preferences), QStringLiteral("Default"));
}

}  // namespace
