/*
 * Drives the click-debouncing section and the assigned-actions list through clicks, typed text and
 * slider moves, then compares the resulting scheme JSON with exact strings. Behind each test
 * stands a ButtonsFixture built from an array of schemes; the section works on its buttonsState,
 * the list on its services. The usual order is to build the fixture, show the widget, settle, act,
 * settle again and only then read. Choosing an application moves the edits to that application's
 * own scheme, which is why expected values name a scheme by its index. The JSON comparisons are
 * textual, so key order and absent keys count as much as values.
 */
#include "ButtonsFixture.h"

#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonMappingEditSheet.h"
#include "settings/buttons/ButtonMappingListItem.h"
#include "settings/buttons/ClickDebouncingSection.h"
#include "ui/kit/PageControls.h"
#include "ui/kit/PageKit.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;

// Enters a value the way a user does. Selecting all first makes the typed keys replace the old
// number, so typing 120 over a stored 50 gives 120 and not a mixture of both; Return then ends the
// input.
void type(NumberField* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// What the section's controls store, checked in the scheme's JSON.
TEST(ClickDebouncingSection, ControlsWriteTheSchemeThroughTheState)
{
    using Step = std::function<void(ClickDebouncingSection&)>;
    // Edits leave the neighbouring settings alone: switching off writes a time-out of 0 but keeps
    // the reset flag and the button list. Unticking removes all entries of that button, so [1, 0,
    // 1] without button 1 becomes [0].
    const struct {
        const char* name;
        QString schemes;
        std::optional<QString> app;
        Step step;
        // Index of the scheme whose debouncing JSON is compared. The application case uses 1: it
        // starts with the mouse scheme alone at index 0, and the click has to produce a second
        // scheme that holds the inherited time-out of 50 and the inherited [0] extended to [0,2].
        qsizetype scheme;
        const char* buttons;
    } cases[] = {
        {"switching on stores 50",
         baseMouseScheme(),
         {},
         [](auto& s) { s.enabledToggle()->toggle()->click(); },
         0,
         R"({"timeout":50})"},
        {"the field refuses 3",
         QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50}})")),
         {},
         [](auto& s) { type(s.timeoutField(), QStringLiteral("3")); },
         0,
         R"({"timeout":50})"},
        {"the field refuses 600",
         QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50}})")),
         {},
         [](auto& s) { type(s.timeoutField(), QStringLiteral("600")); },
         0,
         R"({"timeout":50})"},
        {"the field stores 120",
         QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50}})")),
         {},
         [](auto& s) { type(s.timeoutField(), QStringLiteral("120")); },
         0,
         R"({"timeout":120})"},
        {"middle button for an application inheriting [0]",
         QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50, "buttons": [0]}})")),
         QStringLiteral("com.example.a"), [](auto& s) { s.buttonBox(2)->click(); }, 1,
         R"({"timeout":50,"buttons":[0,2]})"},
        {"unticking a button listed twice",
         QStringLiteral("[%1]").arg(
             mouseScheme(R"({"clickDebouncing": {"timeout": 50, "buttons": [1, 0, 1]}})")),
         {},
         [](auto& s) { s.buttonBox(1)->click(); },
         0,
         R"({"timeout":50,"buttons":[0]})"},
        {"switching off keeps the reset flag and the buttons",
         QStringLiteral("[%1]").arg(mouseScheme(
             R"({"clickDebouncing": {"timeout": 80, "resetTimerOnMouseUp": true, "buttons": [2]}})")),
         {},
         [](auto& s) { s.enabledToggle()->toggle()->click(); },
         0,
         R"({"timeout":0,"resetTimerOnMouseUp":true,"buttons":[2]})"},
        {"reset on mouse up",
         QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50}})")),
         {},
         [](auto& s) { s.resetToggle()->toggle()->click(); },
         0,
         R"({"timeout":50,"resetTimerOnMouseUp":true})"},
    };
    // A new fixture for each case keeps one case's writes out of the next one's configuration.
    for (const auto& c : cases) {
        ButtonsFixture f(c.schemes);
        // The application is chosen before the section exists, so the section starts from the
        // inherited values and the first click already goes to the application's scheme.
        f.buttonsState.setSelectedApp(c.app);
        ClickDebouncingSection section(f.buttonsState);
        section.resize(500, 300);
        section.show();
        f.settle();
        c.step(section);
        f.settle();
        EXPECT_EQ(f.debouncing(c.scheme), QString::fromLatin1(c.buttons)) << c.name;
        // The controls show the stored time-out again.
        if (section.detailRows()->isVisible()) {
            // For the refused 3 and 600 this means the field has gone back to 50 instead of
            // keeping the typed text. With debouncing off the detail rows are hidden, and there is
            // no field on screen to compare.
            EXPECT_EQ(section.timeoutField()->text(),
                      QString::number(f.buttonsState.clickDebouncingTimeout()))
                << c.name;
        }
    }
}

TEST(ClickDebouncingSection, OffShowsTheSwitchAloneAndOnShowsTheStoredTimeout)
{
    ButtonsFixture f(baseMouseScheme());
    ClickDebouncingSection section(f.buttonsState);
    section.show();
    f.settle();
    EXPECT_FALSE(section.enabledToggle()->isChecked());
    EXPECT_FALSE(section.detailRows()->isVisible());

    // The base scheme has no debouncing time-out of its own, so the 50 expected below comes from
    // switching on, and both the slider and the field have to pick it up.
    section.enabledToggle()->toggle()->click();
    f.settle();
    EXPECT_TRUE(section.detailRows()->isVisible());
    EXPECT_EQ(section.timeoutSlider()->value(), 50);
    EXPECT_EQ(section.timeoutField()->text(), "50");
    EXPECT_EQ(section.timeoutField()->width(), 60);
    // A size equal to the hint means that the layout neither stretches nor squeezes the three
    // button boxes.
    for (int button = 0; button < 3; ++button)
        EXPECT_EQ(section.buttonBox(button)->size(), section.buttonBox(button)->sizeHint()) << button;
}

TEST(ClickDebouncingSection, SliderStoresWholeMillisecondsUpToTenAndTensAbove)
{
    // Pairs of slider position and stored value. Up to ten, positions round to whole milliseconds
    // with halves going up: 7.4 gives 7 and 7.5 gives 8. Above ten they round to the nearest ten,
    // again with halves going up: 12 gives 10, 15 gives 20 and 494 gives 490.
    const std::pair<double, qint64> cases[] = {{7.4, 7}, {7.5, 8},   {12, 10},
                                               {15, 20}, {494, 490}, {500, 500}};
    for (const auto& [position, stored] : cases) {
        // The stored 50 is none of the expected results, so a move that wrote nothing would fail
        // in all the cases.
        ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(R"({"clickDebouncing": {"timeout": 50}})")));
        ClickDebouncingSection section(f.buttonsState);
        section.show();
        f.settle();
        section.timeoutSlider()->moveTo(position);
        f.settle();
        EXPECT_EQ(f.debouncing(), QStringLiteral(R"({"timeout":%1})").arg(stored)) << position;
    }
}

struct ListCase {
    const char* name;
    QString schemes;
    std::optional<QString> app;
};

TEST(AssignedActionsView, DefaultMouseWithAnEmptySchemeShowsHeaderAddButtonAndTracking)
{
    ButtonsFixture f(QStringLiteral(R"([{"if": {"device": {"category": "mouse"}}}])"), false);
    AssignedActionsView view(f.services());
    view.resize(800, 400);
    view.show();
    f.settle();
    EXPECT_TRUE(view.addButton()->isVisible());
    EXPECT_EQ(view.addButton()->size(), QSize(16, 16));
    // No rows, because the scheme has a device condition and no mappings. The tracking section
    // still shows, since it depends on no application being selected and not on there being rows.
    EXPECT_TRUE(view.rows().isEmpty());
    EXPECT_TRUE(view.trackingSection()->isVisible());
    EXPECT_EQ(view.trackingSlider()->width(), 400);
}

TEST(AssignedActionsView, AnApplicationWithoutOwnMappingsListsTheGlobalOnesInheritedWithoutTracking)
{
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(
        R"({"mappings": [{"button": 2, "action": "launchpad"}, {"button": 3, "action": "missionControl"}]})")));
    AssignedActionsView view(f.services());
    view.show();
    // Selected after the view is shown, so the view has to follow a change of selection and not
    // just read it once when it is built.
    f.buttonsState.setSelectedApp(QStringLiteral("com.example.a"));
    f.settle();
    ASSERT_EQ(view.rows().size(), 2);
    for (ButtonMappingListItem* row : view.rows())
        EXPECT_TRUE(row->showsBadge());
    EXPECT_FALSE(view.trackingSection()->isVisible());

    f.buttonsState.setSelectedApp(std::nullopt);
    f.settle();
    // The rows are asked for again after the selection changes; pointers from the first loop are
    // not reused. The same two mappings now belong to the edited scheme itself and so lose the
    // badge.
    for (ButtonMappingListItem* row : view.rows())
        EXPECT_FALSE(row->showsBadge());
    EXPECT_TRUE(view.trackingSection()->isVisible());
}

// Changing and deleting through the rows, checked in the schemes' JSON.
TEST(AssignedActionsView, RowsChangeAndDeleteTheEditedSchemesOwnMappings)
{
    const QString global = mouseScheme(R"({"mappings": [{"button": 2, "action": "launchpad"}]})");
    const struct {
        const char* name;
        QString schemes;
        std::optional<QString> app;
        std::function<void(ButtonsFixture&, AssignedActionsView&)> step;
        // Expected buttons JSON by scheme index: two entries check schemes 0 and 1. An empty list
        // compares nothing, so the tracking case rests on the pointer checks at the end of the
        // loop.
        QStringList buttons;
    } cases[] = {
        {"volume up changed to mission control stores repeat false",
         QStringLiteral("[%1]").arg(
             mouseScheme(R"({"mappings": [{"button": 3, "repeat": true, "action": "media.volumeUp"}]})")),
         {},
         [](ButtonsFixture& f, AssignedActionsView& v) {
             // The stored repeat of true belonged to volume up. Choosing another action replaces
             // it with the new action's default instead of carrying it over, hence false for
             // mission control.
             v.rows()[0]->beginActionSelection();
             f.actionSheet.choose(MappingAction(Simple::missionControl));
         },
         {R"({"mappings":[{"button":3,"repeat":false,"action":"missionControl"}]})"}},
        {"mission control changed to volume up stores repeat true",
         QStringLiteral("[%1]").arg(
             mouseScheme(R"({"mappings": [{"button": 3, "action": "missionControl"}]})")),
         {},
         [](ButtonsFixture& f, AssignedActionsView& v) {
             // The mapping starts without a repeat key, so the change of action has to add one:
             // true, the default for volume up.
             v.rows()[0]->beginActionSelection();
             f.actionSheet.choose(MappingAction(Simple::mediaVolumeUp));
         },
         {R"({"mappings":[{"button":3,"repeat":true,"action":"media.volumeUp"}]})"}},
        {"the same action again stores nothing",
         QStringLiteral("[%1]").arg(
             mouseScheme(R"({"mappings": [{"button": 3, "action": "missionControl"}]})")),
         {},
         [](ButtonsFixture& f, AssignedActionsView& v) {
             // The stored mapping has no repeat key, and writing it again after a choice would add
             // one. Unchanged JSON therefore shows that choosing the current action writes nothing
             // at all.
             v.rows()[0]->beginActionSelection();
             f.actionSheet.choose(MappingAction(Simple::missionControl));
         },
         {R"({"mappings":[{"button":3,"action":"missionControl"}]})"}},
        {"deleting an application's last own mapping keeps its other settings",
         QStringLiteral("[%1, %2]")
             .arg(global,
                  appScheme(R"("scrolling": {"reverse": {"vertical": true}}, "pointer": {"speed": 0.5},
                                      "buttons": {"mappings": [{"button": 2, "action": "showDesktop"}]})")),
         QStringLiteral("com.example.a"),
         [](ButtonsFixture&, AssignedActionsView& v) {
             // One row and not two: the application's mapping for button 2 takes the place of the
             // global mapping with the same trigger. A failed ASSERT returns from this lambda
             // only, so the checks after the step still run.
             ASSERT_EQ(v.rows().size(), 1);
             v.deleteMapping(v.rows()[0]->mapping());
         },
         {R"({"mappings":[{"button":2,"action":"launchpad"}]})", "{}"}},
        {"the tracking slider writes the global scheme only",
         QStringLiteral("[%1, %2]")
             .arg(QStringLiteral(R"({%1, "pointer": {"speed": 0.3}})").arg(QLatin1String(kPagesMouseIf)),
                  appScheme(R"("pointer": {"speed": 0.9})")),
         {},
         [](ButtonsFixture&, AssignedActionsView& v) { v.trackingSlider()->moveTo(0.4); },
         {}},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(c.schemes);
        f.buttonsState.setSelectedApp(c.app);
        // The view is a child of the window and goes with it. Locals are destroyed in reverse
        // order, so both are gone before the fixture whose services the view uses.
        QWidget window;
        auto* view = new AssignedActionsView(f.services(), &window);
        window.show();
        f.settle();
        c.step(f, *view);
        f.settle();
        QStringList buttons;
        for (qsizetype index = 0; index < c.buttons.size(); ++index)
            buttons << f.buttons(index);
        EXPECT_EQ(buttons, c.buttons) << c.name;
        // The start of the case's name selects these extra checks, so a renamed case must keep its
        // first word.
        if (QLatin1String(c.name).startsWith(QLatin1String("deleting"))) {
            // The inherited mapping is listed again; the application's other settings stay.
            ASSERT_EQ(view->rows().size(), 1) << c.name;
            EXPECT_TRUE(view->rows()[0]->showsBadge()) << c.name;
            EXPECT_EQ(f.section("pointer", 1), R"({"speed":0.5})") << c.name;
        }
        if (QLatin1String(c.name).startsWith(QLatin1String("the tracking"))) {
            // The move changes the global speed from 0.3 to 0.4, while the application's 0.9 must
            // survive because no application is selected.
            EXPECT_EQ(f.section("pointer", 0), R"({"speed":0.4})") << c.name;
            EXPECT_EQ(f.section("pointer", 1), R"({"speed":0.9})") << c.name;
        }
    }
}

TEST(AssignedActionsView, AddSheetAddsTheRecordedMappingToTheEditedScheme)
{
    ButtonsFixture f(
        QStringLiteral("[%1]").arg(mouseScheme(R"({"mappings": [{"button": 2, "action": "launchpad"}]})")));
    QWidget window;
    auto* view = new AssignedActionsView(f.services(), &window);
    window.show();
    f.settle();
    view->addButton()->click();
    // The sheet exists only after the click, and the test has to stop here if it is null because
    // it is dereferenced below.
    ASSERT_NE(view->addSheet(), nullptr);
    EXPECT_TRUE(f.settingsState.recording());
    ButtonMapping recorded;
    recorded.button = 3;
    // Setting the recorder's mapping stands for a press of button 3, and setting the picker stands
    // for a choice of action. Neither reaches the scheme until Confirm is clicked.
    f.recorder->mapping.setValue(recorded);
    f.picker.setValue(MappingAction(Simple::mediaMute));
    view->addSheet()->confirmButton()->click();
    f.settle();
    EXPECT_FALSE(f.settingsState.recording());
    // The new mapping is appended after the existing one and carries repeat false, the default for
    // mute, although the test never set it. The launchpad mapping is written back without a repeat
    // key, as it was.
    EXPECT_EQ(
        f.buttons(),
        R"({"mappings":[{"button":2,"action":"launchpad"},{"button":3,"repeat":false,"action":"media.mute"}]})");
    EXPECT_EQ(view->rows().size(), 2);

    // A new press starts from an empty mapping.
    view->addButton()->click();
    ASSERT_NE(view->addSheet(), nullptr);
    // The recorder is read through the fixture again for the second sheet. It must have no button:
    // the 3 recorded for the first sheet may not leak into the next one.
    EXPECT_FALSE(f.recorder->mapping.value().button.has_value());
    view->addSheet()->cancelButton()->click();
}

}  // namespace
