#include "editors/actions/ActionCatalogue.h"

#include "editors/actions/StoredGestures.h"
#include "platform/preferences/sim/SimPreferences.h"

#include <gtest/gtest.h>

namespace {

using Action = MappingAction;
using Simple = MappingAction::SimpleAction;

QStringList ids(const QList<ActionSection>& sections)
{
    QStringList list;
    for (const ActionSection& section : sections)
        list.append(section.id);
    return list;
}

QStringList itemIds(const ActionSection& section)
{
    QStringList list;
    for (const ActionItem& item : section.actions)
        list.append(item.id);
    return list;
}

const ActionSection* find(const QList<ActionSection>& sections, const char* id)
{
    for (const ActionSection& section : sections) {
        if (section.id == QLatin1StringView(id))
            return &section;
    }
    return nullptr;
}

const QStringList builtInGestureIds{
    "simpleAction.windowManagementGesture",    "simpleAction.windowStackGesture",
    "simpleAction.horizontalScrollGesture",    "simpleAction.desktopDownloadGesture",
    "simpleAction.fourDirectionScrollGesture", "simpleAction.sideTopButtonGesture",
    "simpleAction.snapWindowGesture",          "simpleAction.windowMaximizeMinimizeGesture"};

const QStringList fixedSectionIds{"windowsManagement", "system",     "screenshot", "display", "media",
                                  "keyboard",          "mouseWheel", "mouseButton"};

TEST(ActionCatalogue, SectionsFollowTheOptionsTheGesturesAndTheSelection)
{
    const CustomGestureConfig tabs(QStringLiteral("T-1"), QStringLiteral("Tabs"));
    const CustomGestureConfig zoom(QStringLiteral("Z-1"), QStringLiteral("Zoom"));
    const QString appPath = QStringLiteral("/usr/share/applications/org.example.Calculator.desktop");
    struct Case {
        const char* name;
        bool hideGestures;
        bool gesturesOnly;
        QList<CustomGestureConfig> gestures;
        Action selected;
        QStringList sections;
        QStringList gestureItems;  // when the gesture section is shown
        QStringList systemTail;    // the last items of "system", when shown
    };
    const QStringList withTwo = builtInGestureIds + QStringList{"customGesture.T-1", "customGesture.Z-1"};
    const QStringList plainTail{"simpleAction.zoom.out", "openFileOrApp.placeholder"};
    const Case cases[] = {
        {"everything",
         false,
         false,
         {tabs, zoom},
         Action(),
         QStringList{"other"} + fixedSectionIds,
         withTwo,
         plainTail},
        {"no custom gestures",
         false,
         false,
         {},
         Action(),
         QStringList{"other"} + fixedSectionIds,
         builtInGestureIds,
         plainTail},
        {"gestures hidden", true, false, {tabs}, Action(), fixedSectionIds, {}, plainTail},
        {"gestures only", false, true, {tabs, zoom}, Action(), {"other"}, withTwo, {}},
        {"both options", true, true, {tabs}, Action(), {}, {}, {}},
        {"a chosen application",
         true,
         false,
         {},
         Action::openFileOrApp(appPath),
         fixedSectionIds,
         {},
         {"simpleAction.zoom.out", "openFileOrApp." + QString::number(qHash(appPath, 0)),
          "openFileOrApp.placeholder"}},
        {"an empty path", true, false, {}, Action::openFileOrApp(QString()), fixedSectionIds, {}, plainTail},
        {"a keystroke chosen", true, false, {}, Action::keystroke(0, 0), fixedSectionIds, {}, plainTail},
    };
    SimPreferences preferences;
    storeGestures(preferences, {tabs, zoom});
    for (const Case& c : cases) {
        const QList<ActionSection> sections =
            buildActionSections(c.hideGestures, c.gesturesOnly, c.gestures, c.selected, preferences);
        EXPECT_EQ(ids(sections), c.sections) << c.name;
        if (const ActionSection* gestures = find(sections, "other")) {
            EXPECT_EQ(itemIds(*gestures), c.gestureItems) << c.name;
        }
        if (const ActionSection* system = find(sections, "system")) {
            const QStringList items = itemIds(*system);
            EXPECT_EQ(items.mid(items.size() - c.systemTail.size()), c.systemTail) << c.name;
            EXPECT_EQ(items.size(), 6 + c.systemTail.size()) << c.name;
        }
    }
}

TEST(ActionCatalogue, FixedSectionsInOrder)
{
    SimPreferences preferences;
    const QList<ActionSection> sections = buildActionSections(false, false, {}, Action(), preferences);
    struct Expected {
        const char* id;
        const char* title;
        QStringList items;  // configuration texts of simple actions, or whole ids
    };
    const Expected expected[] = {
        {"other", "Smart Gesture", builtInGestureIds},
        {"windowsManagement",
         "Windows Management",
         {"missionControl", "missionControl.spaceLeft", "missionControl.spaceRight", "window.stack.rotateUp",
          "window.stack.rotateDown"}},
        {"system",
         "System",
         {"appExpose", "launchpad", "showDesktop", "openDownloadsFolder", "smartZoom", "zoom.in", "zoom.out",
          "openFileOrApp.placeholder"}},
        {"screenshot",
         "Screenshot",
         {"screenshot.wholeScreen", "screenshot.area", "screenshot.areaCopy", "screenshot.areaEditor",
          "screenshot.detectText", "screenshot.translate"}},
        {"display", "Display", {"display.brightnessDown", "display.brightnessUp"}},
        {"media",
         "Media",
         {"media.volumeDown", "media.volumeUp", "media.mute", "media.playPause", "media.rewind",
          "media.fastForward", "media.previous", "media.next"}},
        {"keyboard",
         "Keyboard",
         {"keyboard.brightnessDown", "keyboard.brightnessUp", "emoji.picker", "clipboard.manager",
          "keystroke.placeholder"}},
        {"mouseWheel",
         "Mouse Wheel",
         {"mouse.wheel.scrollUp", "mouse.wheel.scrollDown", "mouse.wheel.scrollLeft",
          "mouse.wheel.scrollRight"}},
        {"mouseButton",
         "Mouse Button",
         {"mouse.button.left", "mouse.button.middle", "mouse.button.right", "mouse.button.back",
          "mouse.button.forward"}},
    };
    ASSERT_EQ(sections.size(), qsizetype(std::size(expected)));
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const ActionSection& section = sections[s];
        const Expected& e = expected[s];
        EXPECT_EQ(section.id, QLatin1StringView(e.id));
        EXPECT_EQ(section.title, QLatin1StringView(e.title));
        QStringList wanted;
        for (const QString& item : e.items)
            wanted.append(item.contains(QLatin1StringView("placeholder")) || item.startsWith("simpleAction.")
                              ? item
                              : QStringLiteral("simpleAction.") + item);
        EXPECT_EQ(itemIds(section), wanted) << e.id;
        for (const ActionItem& item : section.actions) {
            if (!item.action.isSimpleAction())
                continue;
            // Simple items choose their action and show its own text and picture.
            EXPECT_EQ(item.title, Action::description(item.action.simpleActionValue()))
                << item.id.toStdString();
            EXPECT_EQ(item.iconName, simpleActionIconName(item.action.simpleActionValue()));
            EXPECT_FALSE(item.isKeystrokePlaceholder || item.isFilePickerPlaceholder)
                << item.id.toStdString();
        }
    }

    const ActionItem& keystroke = sections[6].actions.last();
    EXPECT_EQ(keystroke.title, QStringLiteral("Key Stroke"));
    EXPECT_EQ(keystroke.action, Action::keystroke(0, 0));
    EXPECT_TRUE(keystroke.isKeystrokePlaceholder);
    const ActionItem& file = sections[2].actions.last();
    EXPECT_EQ(file.title, QStringLiteral("Open File or App"));
    EXPECT_EQ(file.action, Action::openFileOrApp(QString()));
    EXPECT_TRUE(file.isFilePickerPlaceholder);
}

TEST(ActionCatalogue, GestureAndFileTitles)
{
    SimPreferences preferences;
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("T-1"), QStringLiteral("Tabs (stored)"))});
    // The chooser's copy still holds a gesture the store has lost, and an older name of the other.
    const QList<CustomGestureConfig> copy{
        CustomGestureConfig(QStringLiteral("T-1"), QStringLiteral("Tabs")),
        CustomGestureConfig(QStringLiteral("GONE"), QStringLiteral("Gone"))};
    const QList<ActionSection> sections = buildActionSections(
        false, false, copy, Action::openFileOrApp(QStringLiteral("/opt/Calc/calc.desktop")), preferences);
    const QList<ActionItem>& gestures = sections[0].actions;
    ASSERT_EQ(gestures.size(), 10);
    EXPECT_EQ(gestures[8].title, QStringLiteral("Tabs (stored)"));
    EXPECT_EQ(gestures[9].title, QStringLiteral("Custom Gesture: GONE"));
    EXPECT_EQ(gestures[9].iconName, QStringLiteral("Mouse Actions 1_Gesture"));
    const ActionItem& file = sections[2].actions[7];
    EXPECT_EQ(file.title, QStringLiteral("Open: calc.desktop"));
    EXPECT_EQ(file.iconName, QStringLiteral("action open app"));
    EXPECT_EQ(file.action, Action::openFileOrApp(QStringLiteral("/opt/Calc/calc.desktop")));
    EXPECT_FALSE(file.isFilePickerPlaceholder);
}

}  // namespace
