/*
 * Drives the scrolling and pointer pages as a user would, with clicks, typed text and a shortcut,
 * and checks both what the widgets show and what reaches the configuration. An input goes from the
 * widget to the state object and into the scheme's JSON; the page then refreshes through queued
 * events, so most checks need settle() first. Pages are also rendered to image files along the
 * way. The last test covers the texts that describe button mappings, from plain functions as well
 * as from the widgets that show them.
 */
#include "PagesFixture.h"

#include "config/preferences/ActionDisplayText.h"
#include "ui/kit/MappingDescriptions.h"
#include "ui/kit/PageControls.h"
#include "settings/pages/PointerSettings.h"
#include "settings/pages/ScrollingSettings.h"
#include "ui/kit/PageKit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Mode = ScrollingSettingsState::ScrollingMode;

// Limits the sections to the test mouse, which the fixture connects and selects, so a page built
// on it shows these values from the start.
QString pagesViewMouseSchemes(const QString& sections)
{
    return QStringLiteral("[{%1, %2}]").arg(QLatin1String(kPagesMouseIf), sections);
}

struct ViewFixture : PagesFixture {
    using PagesFixture::PagesFixture;

    // Shows the page at the settings window's content size and lets queued refreshes run.
    void show(QWidget& page)
    {
        page.resize(650, 700);
        page.show();
        settle();
    }
    void settle()
    {
        // Handling one event can post another, such as a refresh that triggers a new layout; the
        // second pass picks those up.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void save(QWidget& page, const char* name)
    {
        // Queued refreshes have to run before grab(), or the picture would show the page's earlier
        // state.
        settle();
        EXPECT_TRUE(page.grab().save(outputPath(QString::fromLatin1(name)))) << name;
    }
};

TEST(ModifierScale, RoundsToTheStepOfItsSize)
{
    // The step grows with the value. 0.07 goes to 0.05, the nearest multiple of 0.05, but 0.34
    // goes to 0.3, where that step would give 0.35. From 2 on, halves appear: 2.2 gives 2 and 2.3
    // gives 2.5. A value midway goes up, as 0.075 to 0.1.
    const std::pair<double, const char*> cases[] = {{0.07, "0.05"}, {0.075, "0.1"}, {0.09, "0.1"},
                                                    {0.34, "0.3"},  {0.97, "1"},    {2.2, "2"},
                                                    {2.3, "2.5"},   {7.75, "8"},    {10, "10"}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(modifierScale(value)->toString(), QString::fromLatin1(expected)) << value;
}

TEST(ScrollingSettings, ShowsTheStateAndWritesThroughIt)
{
    ViewFixture f;
    ScrollingSettings page(f.scrolling);
    f.show(page);
    EXPECT_TRUE(page.directionButton(0)->isChecked());
    EXPECT_EQ(page.modePicker()->currentText(), "Accelerated");
    EXPECT_EQ(page.accelerationField()->text(), "2");
    EXPECT_EQ(page.speedField()->text(), "0");
    EXPECT_FALSE(page.disabledMessage()->isVisible());
    EXPECT_TRUE(page.revertButton()->isVisible());
    // Copying takes the vertical settings, so the button has no use while vertical itself is
    // shown; it appears after the switch to horizontal below.
    EXPECT_FALSE(page.copyButton()->isVisible());
    EXPECT_FALSE(page.reverseToggle()->detail()->isVisible());
    f.save(page, "scrolling-fresh.png");

    page.directionButton(1)->click();
    f.settle();
    EXPECT_TRUE(page.copyButton()->isVisible());
    EXPECT_TRUE(page.reverseToggle()->detail()->isVisible());
    // The speed is already 0, so an acceleration of 0 disables scrolling and brings up the
    // message. Only the horizontal side is stored, since that direction is selected.
    page.accelerationSlider()->moveTo(0);
    f.settle();
    EXPECT_TRUE(page.disabledMessage()->isVisible());
    EXPECT_EQ(f.section("scrolling"), R"({"acceleration":{"horizontal":0}})");
    f.save(page, "scrolling-horizontal-disabled.png");

    // A typed value is rounded; unreadable text shows the stored value again.
    page.accelerationField()->setFocus();
    // Selects the old text so that typing replaces it instead of adding to it.
    page.accelerationField()->selectAll();
    QTest::keyClicks(page.accelerationField(), "1.239");
    QTest::keyClick(page.accelerationField(), Qt::Key_Return);
    f.settle();
    EXPECT_EQ(f.scrolling.acceleration(), 1.24);
    EXPECT_EQ(page.accelerationField()->text(), "1.24");
    page.accelerationField()->selectAll();
    QTest::keyClicks(page.accelerationField(), "abc");
    QTest::keyClick(page.accelerationField(), Qt::Key_Return);
    // Checked without settle(): the field puts the stored value back while handling Return, not in
    // a queued refresh.
    EXPECT_EQ(page.accelerationField()->text(), "1.24");
    EXPECT_EQ(f.scrolling.acceleration(), 1.24);
}

TEST(ScrollingSettings, ModesShowTheirRows)
{
    ViewFixture f;
    ScrollingSettings page(f.scrolling);
    f.show(page);
    // Emits the signal a user's choice would send, but does not itself change the picker's index.
    // Entry 1 is by lines and entry 2 by pixels.
    page.modePicker()->activated(1);
    f.settle();
    EXPECT_TRUE(page.linesSlider()->isVisible());
    EXPECT_FALSE(page.accelerationSlider()->isVisible());
    // Nothing was stored before, so choosing the mode starts from the default of 3 lines, and by
    // pixels below from 36.
    EXPECT_EQ(page.linesSlider()->value(), 3);
    f.save(page, "scrolling-steady.png");
    page.modePicker()->activated(2);
    f.settle();
    EXPECT_TRUE(page.pixelsSlider()->isVisible());
    EXPECT_FALSE(page.linesSlider()->isVisible());
    EXPECT_DOUBLE_EQ(page.pixelsSlider()->value(), 36);
    EXPECT_TRUE(page.pixelsField()->isVisible());
    EXPECT_EQ(page.pixelsField()->text(), QStringLiteral("36"));
    f.save(page, "scrolling-by-pixels.png");
}

TEST(ScrollingSettings, ModifierRows)
{
    // The modifiers are given without a direction and so hold for both. The first edit has to
    // split them into a vertical and a horizontal part.
    ViewFixture f(pagesViewMouseSchemes(
        R"("scrolling": {"modifiers": {"control": {"type": "changeSpeed", "scale": 20}}})"));
    ScrollingSettings page(f.scrolling);
    f.show(page);
    EXPECT_EQ(page.modifierRow(0)->picker()->currentText(), "No action");
    EXPECT_TRUE(page.modifierRow(3)->scaleSlider()->isVisible());
    // A scale of 20 puts the slider at its far end, while the text beside it still gives the
    // number.
    EXPECT_EQ(page.modifierRow(3)->scaleSlider()->slider()->value(),
              page.modifierRow(3)->scaleSlider()->slider()->maximum());
    EXPECT_EQ(page.modifierRow(3)->scaleText()->text(), QString::fromUtf8("20.00 \u00d7"));

    // Entry 2 is the speed change, which starts at a scale of 1 when the row had no action before.
    page.modifierRow(0)->picker()->activated(2);
    f.settle();
    EXPECT_TRUE(page.modifierRow(0)->scaleSlider()->isVisible());
    EXPECT_EQ(page.modifierRow(0)->scaleText()->text(), QString::fromUtf8("1.00 \u00d7"));
    page.modifierRow(1)->picker()->activated(3);
    f.settle();
    EXPECT_FALSE(page.modifierRow(1)->scaleSlider()->isVisible()) << "zoom has no slider";
    // Choosing no action is stored as type "none", which differs from a row never touched,
    // although both read "No action".
    page.modifierRow(2)->picker()->activated(0);
    f.settle();
    // Rows 0 to 3 stand for command, shift, option and control. The three edits land under
    // vertical only; horizontal keeps just the control entry with its scale of 20.
    EXPECT_EQ(
        f.section("scrolling", 0),
        R"({"modifiers":{"vertical":{"command":{"type":"changeSpeed","scale":1},"shift":{"type":"zoom"},)"
        R"("option":{"type":"none"},"control":{"type":"changeSpeed","scale":20}},)"
        R"("horizontal":{"control":{"type":"changeSpeed","scale":20}}}})");
    f.save(page, "scrolling-change-speed.png");
}

TEST(PointerSettings, RowsFollowTheSwitchAndTheShortcutReverts)
{
    // Without a connected mouse the page shows the built-in defaults, not a device's own values.
    ViewFixture f(QStringLiteral("[]"), false);
    Workspace& workspace = f.sim.workspace;
    PointerSettings page(f.pointer, workspace, QUrl(QStringLiteral("https://tervalin.app/")));
    f.show(page);
    EXPECT_EQ(page.accelerationField()->text(), "0.6875");
    // The field shows three places, but the full value is what gets stored, as the JSON after the
    // shortcut shows.
    EXPECT_EQ(page.speedField()->text(), "0.069");
    f.save(page, "pointer-acceleration-on.png");

    // A QShortcut fires only while its window is active, so this must come before the key press.
    page.activateWindow();
    const auto pressShortcut = [&] {
        QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
        f.settle();
    };
    pressShortcut();
    EXPECT_EQ(f.section("pointer"),
              R"({"acceleration":0.6875,"speed":0.0689655172413793,"disableAcceleration":false})");

    page.disableToggle()->toggle()->click();
    f.settle();
    EXPECT_FALSE(page.valueRows()->isVisible());
    // With the rows hidden the shortcut must be off too, or it would change values the user cannot
    // see.
    EXPECT_FALSE(page.revertShortcut()->isEnabled());
    f.save(page, "pointer-acceleration-off.png");
    page.disableToggle()->toggle()->click();
    f.settle();
    EXPECT_TRUE(page.valueRows()->isVisible());
    // Switching back stores an explicit false, and the acceleration and speed kept while the rows
    // were hidden are unchanged.
    EXPECT_EQ(f.section("pointer"),
              R"({"acceleration":0.6875,"speed":0.0689655172413793,"disableAcceleration":false})");

    page.helpButton()->click();
    EXPECT_EQ(f.sim.workspace.openedUrls, QList<QUrl>({QUrl(QStringLiteral("https://tervalin.app/"))}));
}

}  // namespace

namespace {

TEST(MappingDescriptions, TriggerTextsAndTheDefaultAction)
{
    // showPartial matters only when a mapping has modifiers but no button, key or scroll: {.option
    // = true} gives "Alt" with it and nothing without. A button wins over a key in the same
    // mapping. Modifiers form one text in a fixed order, with "+" as an entry of its own, and
    // false counts the same as unset.
    struct Case {
        const char* name;
        ButtonMapping mapping;
        bool showPartial;
        QStringList expected;
    } cases[] = {
        {"button 7", {.button = 7}, false, {"Button #7 click"}},
        {"button -1", {.button = -1}, false, {"Button #-1 click"}},
        {"button and key: the button", {.button = 1, .key = 12}, false, {"Right click"}},
        {"key 12 with control", {.key = 12, .control = true}, false, {"Key 12", "+", "Ctrl"}},
        {"scroll down with all four",
         {.scroll = ButtonMapping::ScrollDirection::down,
          .command = true,
          .shift = true,
          .option = true,
          .control = true},
         false,
         {"Scroll down", "+", "Super Shift Alt Ctrl"}},
        {"option alone, partial", {.option = true}, true, {"Alt"}},
        {"option alone", {.option = true}, false, {}},
        {"nothing at all", {}, true, {}},
        {"switches set false are absent",
         {.button = 0, .command = false, .shift = std::nullopt},
         false,
         {"Left click"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mappingTriggerTexts(c.mapping, c.showPartial), c.expected) << c.name;
        // The widget must arrive at the same texts as the function, so every case runs through
        // both.
        ButtonMappingButtonDescription view(c.mapping, c.showPartial);
        EXPECT_EQ(view.texts(), c.expected) << c.name;
    }
    // An empty mapping yields no texts, so the label built by the callback takes their place.
    // Without a callback the widget falls back to "Not specified".
    ButtonMappingButtonDescription fallback({}, false,
                                            [] { return new QLabel(QStringLiteral("Press a button")); });
    EXPECT_EQ(fallback.findChild<QLabel*>()->text(), "Press a button");
    ButtonMappingButtonDescription nothing({});
    EXPECT_EQ(nothing.findChild<QLabel*>()->text(), "Not specified");

    PagesFixture f;
    // The mapping has no action, so value_or passes on a default-constructed one, which is
    // described as "Default".
    const ButtonMapping actionless{.button = 3};
    ButtonMappingActionDescription action(actionless.action.value_or(MappingAction()), f.sim.preferences);
    EXPECT_EQ(action.text(), "Default");
}

}  // namespace
