/*
 * Drives the action picker's menu and checks what it shows and what it writes to the action bound
 * to it. The picker reads through a getter and writes through a setter, both reaching one variable
 * in the fixture. Triggering a menu entry goes through the setter, while a change made to the
 * variable directly is followed by a refresh. The tree, writing by type and the titles are tested
 * through static functions, without a widget. The last test opens the menu and saves a picture of
 * it.
 */
#include "editors/picker/ButtonMappingActionPicker.h"

#include "editors/actions/StoredGestures.h"
#include "platform/preferences/sim/SimPreferences.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using Action = MappingAction;
using Simple = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;
using Picker = ButtonMappingActionPicker;
using ActionType = Picker::ActionType;

// Members are built in this order and destroyed in reverse. The picker comes last because its two
// functions reach bound and writes through this, and it also takes preferences. For the same
// reason the fixture must not be copied or moved.
struct PickerFixture {
    SimPreferences preferences;
    Action bound;
    int writes = 0;
    Picker picker{Binding<Action>{[this] { return bound; },
                                  [this](const Action& action) {
                                      bound = action;
                                      // Counts calls, not changes, so a write of the value already
                                      // bound is seen too.
                                      ++writes;
                                  }},
                  preferences};

    explicit PickerFixture(Action initial = Action()) : bound(std::move(initial)) { picker.refresh(); }

    QList<QAction*> entries() const
    {
        QList<QAction*> list;
        for (QAction* action : picker.menu()->actions()) {
            if (!action->isSeparator())
                list.append(action);
        }
        return list;
    }
    // Compares the raw menu text, so an ampersand has to be given doubled. Skipping separators
    // matters for "Overview", which is both a section title and an entry. Gives null when nothing
    // matches, and the tests call trigger on the result at once, so the text must be exact.
    QAction* entry(const QString& text)
    {
        for (QAction* action : picker.menu()->actions()) {
            if (!action->isSeparator() && action->text() == text)
                return action;
        }
        return nullptr;
    }
    QStringList checked()
    {
        QStringList list;
        for (QAction* action : picker.menu()->actions()) {
            if (action->isChecked())
                list.append(action->text());
        }
        return list;
    }
};

TEST(ButtonMappingActionPicker, TreeOfSimpleActions)
{
    const Picker::Nodes& tree = Picker::actionPickerTree();
    // Seven of the 19 top nodes are sections, which leaves 12 entries at the top level and 31 of
    // the 43 inside sections.
    EXPECT_EQ(tree.size(), 19);
    EXPECT_EQ(&tree, &Picker::actionPickerTree()) << "built once";
    QList<Simple> leaves;
    QStringList sections;
    for (const auto& node : tree) {
        // A node with an action type is an entry; one without is a section. Only one level of
        // children is walked, and the assertion below stops the test at a nested section before
        // its empty type is read.
        if (node->actionType) {
            leaves.append(node->actionType->simpleAction);
            continue;
        }
        sections.append(QString::fromUtf8(node->title));
        for (const auto& child : node->children()) {
            ASSERT_TRUE(child->actionType);
            EXPECT_EQ(child->actionType->kind, MappingAction::Kind::simpleAction);
            leaves.append(child->actionType->simpleAction);
        }
    }
    EXPECT_EQ(sections, (QStringList{"Overview", "Screenshot", "Display", "Media", "Keyboard", "Mouse Wheel",
                                     "Mouse Button"}));
    EXPECT_EQ(leaves.size(), 43);
    // Valid actions that the menu does not offer. Binding one leaves no entry checked, as the
    // reading test shows for zoomIn.
    for (Simple left : {Simple::zoomIn, Simple::zoomOut, Simple::translate, Simple::windowStackGesture,
                        Simple::snapWindowGesture, Simple::windowMaximizeMinimizeGesture,
                        Simple::rotateWindowStackUp, Simple::snapWindowLeftHalf, Simple::browseWindowsRight})
        EXPECT_FALSE(leaves.contains(left)) << Action::rawValue(left).toString().toStdString();
}

TEST(ButtonMappingActionPicker, MenuShowsSectionsAndEntriesAsTheirTextsStand)
{
    PickerFixture f;
    QStringList shown;
    for (QAction* action : f.picker.menu()->actions())
        shown.append(action->isSeparator() ? QStringLiteral("[") + action->text() + QLatin1Char(']')
                                           : action->text());
    const QStringList expectedStart{"Default",
                                    "Disable",
                                    "[Overview]",
                                    "Overview",
                                    "Move left a workspace",
                                    "Move right a workspace",
                                    "Application windows",
                                    "Application Grid",
                                    "Show desktop",
                                    "Open downloads folder",
                                    "Smart zoom",
                                    "[Screenshot]",
                                    "Take screenshot whole screen",
                                    "Take screenshot area",
                                    "Take screenshot area and copy",
                                    "Take screenshot && edit",
                                    "Scan Text && QR"};
    EXPECT_EQ(shown.mid(0, expectedStart.size()), expectedStart);
    EXPECT_TRUE(shown.contains(QStringLiteral("Mute / unmute")));
    EXPECT_TRUE(shown.contains(QStringLiteral("[Mouse Wheel]")));
    EXPECT_EQ(shown.last(), QStringLiteral("Default Side Top Button Gesture"));
    EXPECT_EQ(shown.size(), 43 + 7);

    // "&" shows as a character, in the menu and on the button.
    f.entry(QStringLiteral("Scan Text && QR"))->trigger();
    // Qt reads a single ampersand in a menu or button text as a shortcut mark, so both hold it
    // doubled. The chosen text is the plain form with one.
    EXPECT_EQ(f.picker.chosenText(), QStringLiteral("Scan Text & QR"));
    EXPECT_EQ(f.picker.button()->text(), QStringLiteral("Scan Text && QR"));
}

TEST(ButtonMappingActionPicker, ReadingTheBoundAction)
{
    // The action built without arguments and the simple action none are different values, Default
    // and Disable. A keystroke and an open-file action also read as Disable. A scroll with a
    // distance matches nothing, even though the menu has an entry for that direction: three lines
    // up is not "Scroll up".
    const struct {
        Action bound;
        const char* chosen;  // empty: no entry matches
    } cases[] = {
        {Action(), "Default"},
        {Action(Simple::none), "Disable"},
        {Action(Simple::missionControl), "Overview"},
        {Action(Simple::mouseWheelScrollUp), "Scroll up"},
        {Action(Simple::sideTopButtonGesture), "Default Side Top Button Gesture"},
        {Action::keystroke(40, 0x100000), "Disable"},
        {Action::openFileOrApp(QStringLiteral("/usr/bin/calc")), "Disable"},
        {Action::run(QStringLiteral("ls")), ""},
        {Action::mouseWheelScrollUp(Distance::line(3)), ""},
        {Action::rotateWindowStackDown(Distance::auto_()), ""},
        {Action::customGesture(QStringLiteral("G-1")), ""},
        {Action(Simple::zoomIn), ""},
        {Action(Simple::translate), ""},
        {Action(Simple::snapWindowLeftHalf), ""},
    };
    for (const auto& c : cases) {
        PickerFixture f(c.bound);
        const QString chosen = QString::fromUtf8(c.chosen);
        EXPECT_EQ(f.picker.chosenText(), chosen) << c.chosen;
        EXPECT_EQ(f.checked(), chosen.isEmpty() ? QStringList{} : QStringList{chosen}) << c.chosen;
        EXPECT_EQ(f.bound, c.bound) << "reading never writes";
        EXPECT_EQ(f.writes, 0);
    }
}

TEST(ButtonMappingActionPicker, ChoosingWritesEveryTime)
{
    // Every entry stores its own simple action.
    PickerFixture all;
    // The pointers are gathered once, before the first trigger, so this relies on the menu keeping
    // its actions while choices are made.
    for (QAction* entry : all.entries()) {
        const QString text = entry->text();
        entry->trigger();
        ASSERT_TRUE(all.bound.isSimpleAction()) << text.toStdString();
        // The description has a plain ampersand and the menu text a doubled one, so it is doubled
        // before comparing: "Scan Text & QR" becomes "Scan Text && QR".
        EXPECT_EQ(Action::description(all.bound.simpleActionValue()).replace("&", "&&"), text);
        EXPECT_EQ(all.checked(), QStringList{text});
    }
    // The first entry, Default, is already bound when it is triggered and still counts, which
    // makes 43 writes and not 42.
    EXPECT_EQ(all.writes, 43);

    // A keystroke shows as "Disable" and stays until "Disable" is chosen, which stores none.
    PickerFixture keystroke(Action::keystroke(40, 0x100000));
    keystroke.picker.refresh();
    EXPECT_EQ(keystroke.bound, Action::keystroke(40, 0x100000));
    keystroke.entry(QStringLiteral("Disable"))->trigger();
    EXPECT_EQ(keystroke.bound, Action(Simple::none));
    EXPECT_EQ(keystroke.writes, 1);

    // Choosing the entry already chosen writes again and keeps it chosen.
    PickerFixture same(Action(Simple::launchpad));
    same.entry(QStringLiteral("Application Grid"))->trigger();
    EXPECT_EQ(same.writes, 1);
    EXPECT_EQ(same.checked(), QStringList{QStringLiteral("Application Grid")});

    // Scroll Up stores the simple wheel action, never a distance.
    PickerFixture wheel(Action::mouseWheelScrollUp(Distance::line(3)));
    wheel.entry(QStringLiteral("Scroll up"))->trigger();
    EXPECT_EQ(wheel.bound, Action(Simple::mouseWheelScrollUp));
    // A simple action is stored as a bare string, so the three lines bound at the start leave no
    // trace in the JSON.
    EXPECT_EQ(wheel.bound.toJson(), JsonValue(QStringLiteral("mouse.wheel.scrollUp")));

    // The picker follows a change the caller made.
    wheel.bound = Action(Simple::mediaNext);
    wheel.picker.refresh();
    EXPECT_EQ(wheel.picker.chosenText(), QStringLiteral("Next"));
}

TEST(ButtonMappingActionPicker, WritingByType)
{
    SimPreferences preferences;
    Action bound = Action::run(QStringLiteral("ls"));
    const Binding<Action> binding = Binding<Action>::of(bound);
    // These kinds need more than the type holds here, a command or a distance, so choosing them
    // writes nothing and the earlier action stays.
    for (MappingAction::Kind kind : {MappingAction::Kind::run, MappingAction::Kind::mouseWheelScrollUp,
                                     MappingAction::Kind::rotateWindowStackDown}) {
        Picker::choose({kind, {}, {}}, binding);
        EXPECT_EQ(bound, Action::run(QStringLiteral("ls"))) << int(kind);
    }
    // A custom gesture type carries its identifier, which is all the action needs, so it is
    // written at once.
    Picker::choose({MappingAction::Kind::customGesture, {}, QStringLiteral("G-1")}, binding);
    EXPECT_EQ(bound, Action::customGesture(QStringLiteral("G-1")));
}

TEST(ButtonMappingActionPicker, Titles)
{
    SimPreferences preferences;
    using K = MappingAction::Kind;
    // The scroll and rotate kinds have titles ending in three dots, unlike the simple entry
    // "Scroll up". With no gesture stored, a custom gesture falls back to its identifier, so these
    // cases have to run before the gesture is stored below.
    const struct {
        ActionType type;
        const char* title;
    } cases[] = {
        {ActionType::simple(Simple::detectText), "Scan Text & QR"},
        {{K::run, {}, {}}, "Run command"},
        {{K::mouseWheelScrollUp, {}, {}}, "Scroll up..."},
        {{K::mouseWheelScrollDown, {}, {}}, "Scroll down..."},
        {{K::mouseWheelScrollLeft, {}, {}}, "Scroll left..."},
        {{K::mouseWheelScrollRight, {}, {}}, "Scroll right..."},
        {{K::rotateWindowStackUp, {}, {}}, "Rotate window stack up..."},
        {{K::rotateWindowStackDown, {}, {}}, "Rotate window stack down..."},
        {{K::customGesture, {}, QStringLiteral("G-1")}, "Custom Gesture: G-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Picker::actionTypeTitle(c.type, preferences), QString::fromUtf8(c.title)) << c.title;
    storeGestures(preferences, {CustomGestureConfig(QStringLiteral("G-1"), QStringLiteral("Tabs"))});
    EXPECT_EQ(Picker::actionTypeTitle({K::customGesture, {}, QStringLiteral("G-1")}, preferences),
              QStringLiteral("Tabs"));
}

TEST(ButtonMappingActionPicker, MenuOpen)
{
    PickerFixture f(Action(Simple::mediaPlayPause));
    f.picker.resize(360, 32);
    f.picker.show();
    QMenu* menu = f.picker.menu();
    menu->popup(f.picker.mapToGlobal(QPoint(60, 32)));
    QCoreApplication::processEvents();
    ASSERT_TRUE(menu->isVisible());
    const QPoint margin(16, 14);
    // Wide enough for the picker or the shifted menu, whichever reaches further. With a picker 360
    // wide and a menu 320 wide that is 380 + 32 = 412 pixels.
    QImage image(std::max(f.picker.width(), menu->width() + 60) + 2 * margin.x(),
                 f.picker.height() + menu->height() + 2 * margin.y(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(236, 236, 236));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        f.picker.render(&painter, margin);
        menu->render(&painter, margin + QPoint(60, f.picker.height()));
    }
    menu->hide();
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors"));
    EXPECT_TRUE(image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/editors/action-picker-menu.png")));
    EXPECT_EQ(f.checked(), QStringList{QStringLiteral("Play / pause")});
    // The long menu scrolls within part of the screen.
    EXPECT_LE(menu->height(), int(f.picker.screen()->availableGeometry().height() *
                                  ButtonMappingActionPicker::kMenuScreenShare));
}

}  // namespace
