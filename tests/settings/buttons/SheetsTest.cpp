/*
 * Tests the two dialogs in which mappings are made: the sheet that edits one trigger with its
 * action, and the sheet that lists one mouse button's modifier combinations. They store
 * differently. The edit sheet works on a mapping held by the host and hands the result to a
 * completion callback, without touching the configuration, whereas the modifier sheet writes to
 * the edited scheme at each choice. SheetHost and ModifierHost open a sheet over a window and
 * count its callbacks. While a create sheet is open settingsState reports recording, and that has
 * to end however the sheet is closed.
 */
#include "ButtonsFixture.h"

#include "settings/buttons/ButtonMappingEditSheet.h"
#include "settings/buttons/EditorPieces.h"
#include "settings/buttons/ModifierMappingView.h"
#include "ui/kit/PageKit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;
using Mode = ButtonMappingEditSheet::Mode;

// One mapping for each kind of trigger: a key, a button and a scroll direction. The duplicate
// cases are matched against these by trigger and modifiers, and the actions play no part.
const char* kOwnMappings = R"([{"key": 12, "control": true, "action": "launchpad"},
                               {"button": 1, "action": "launchpad"},
                               {"scroll": "up", "shift": true, "action": "zoom.in"}])";

// Wraps a JSON array of mappings in a single scheme with the mouse condition. Both arguments go
// into one arg() call, which fills the places in a single pass, so a percent sign in the mappings
// text is not taken for another place.
QString mouseMappings(const QString& mappings)
{
    return QStringLiteral(R"([{%1, "buttons": {"mappings": %2}}])")
        .arg(QLatin1String(kPagesMouseIf), mappings);
}

// Owns what the sheet works on. The sheet's binding and its callback both refer to this object, so
// a host must stay where it was built while the sheet is alive, and the fixture must outlive the
// host.
struct SheetHost {
    ButtonsFixture& f;
    QWidget window;
    // The sheet reads and writes this through its binding, so the tests see an edit here at once,
    // before any confirmation.
    ButtonMapping mapping;
    int completions = 0;
    bool closedAtCompletion = false;
    std::optional<ButtonMapping> completed;
    // A guarded pointer, because the sheet may be gone after closing; tests that close it accept a
    // null pointer as well as a hidden sheet.
    QPointer<ButtonMappingEditSheet> sheet;

    // With `editorPieces` the sheet gets the editors' own action menu and recorder.
    SheetHost(ButtonsFixture& fixture, Mode mode, ButtonMapping start = {}, bool editorPieces = false)
        : f(fixture), mapping(std::move(start))
    {
        ButtonsPageServices services = f.services();
        if (editorPieces) {
            // The fixture's own picker and recorder are taken out before the editors' pieces are
            // put in, so neither can remain in the services. Hosts built this way do not use
            // record(), which works on the fixture's recorder.
            services.actionPicker = {};
            services.recorder = {};
            useEditorPieces(services, f.sim.scheduler);
        }
        window.resize(600, 400);
        window.show();
        sheet = new ButtonMappingEditSheet(
            services, Binding<ButtonMapping>::of(mapping), mode,
            [this](const ButtonMapping& finished) {
                ++completions;
                // Taken at the moment of the call, since by the time a test looks the sheet is
                // closed in any case and the order could no longer be told.
                closedAtCompletion = !sheet->isVisible();
                completed = finished;
            },
            &window);
        sheet->present();
        f.settle();
    }
    // Stands for the user's press, key or scroll by setting the recorder's mapping. It needs a
    // create sheet, because edit mode makes no recorder.
    void record(const char* json) const { f.recorder->mapping.setValue(mappingFrom(json)); }
};

// What a recorded trigger allows: the duplicate check against the edited scheme's own mappings,
// the left button alone, and the action controls that follow.
TEST(ButtonMappingEditSheet, RecordedTriggerDecidesWarningsAndActionControls)
{
    // A duplicate, the left button alone and an empty trigger each block saving. Modifiers belong
    // to the trigger: button 1 with command differs from the stored button 1, and key 12 without
    // control differs from the stored key 12 with it, so both can be saved. Key and scroll
    // triggers can be saved but get no repeat switch.
    const struct {
        const char* name;
        const char* recorded;
        bool duplicate;
        bool leftAlone;
        bool canSave;
        bool repeatSwitch;
    } cases[] = {
        {"nothing yet", "{}", false, false, false, false},
        {"same button, other action", R"({"button": 1})", true, false, false, false},
        {"same button with a modifier", R"({"button": 1, "command": true})", false, false, true, true},
        {"same key and modifiers", R"({"key": 12, "control": true})", true, false, false, false},
        {"same key, other modifiers", R"({"key": 12})", false, false, true, false},
        {"same scroll and modifiers", R"({"scroll": "up", "shift": true})", true, false, false, false},
        {"other scroll direction", R"({"scroll": "down", "shift": true})", false, false, true, false},
        {"left button alone", R"({"button": 0})", false, true, false, false},
        {"left button with Alt", R"({"button": 0, "option": true})", false, false, true, true},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(mouseMappings(QString::fromLatin1(kOwnMappings)));
        SheetHost host(f, Mode::create);
        ASSERT_TRUE(host.sheet) << c.name;
        // Recording starts when the sheet opens, before there is any trigger.
        EXPECT_TRUE(f.settingsState.recording()) << c.name;
        host.record(c.recorded);
        ButtonMappingEditSheet& sheet = *host.sheet;
        EXPECT_EQ(sheet.duplicateMessage()->isVisible(), c.duplicate) << c.name;
        EXPECT_EQ(sheet.leftButtonMessage()->isVisible(), c.leftAlone) << c.name;
        EXPECT_EQ(sheet.confirmButton()->isEnabled(), c.canSave) << c.name;
        // The picker appears exactly when the trigger can be saved, so no action can be chosen for
        // a refused one.
        EXPECT_EQ(sheet.actionPicker()->isVisible(), c.canSave) << c.name;
        EXPECT_EQ(sheet.repeatSwitch()->isVisible(), c.repeatSwitch) << c.name;
        EXPECT_EQ(sheet.contentsRect().width(), 400) << c.name;
        EXPECT_EQ(sheet.confirmButton()->text(), "Create") << c.name;
        EXPECT_TRUE(sheet.confirmButton()->isDefault()) << c.name;
    }
}

TEST(ButtonMappingEditSheet, EditModeShowsTheFixedTriggerWithoutDuplicateCheck)
{
    // The first mapping is already in the scheme. In create mode it would be a duplicate, but when
    // edited it would only be matching itself, so it can be saved. The left button alone stays
    // refused in this mode too.
    const struct {
        const char* mapping;
        bool canSave;
    } cases[] = {{R"({"button": 1, "action": "launchpad"})", true},
                 {R"({"button": 0, "action": "launchpad"})", false}};
    for (const auto& c : cases) {
        ButtonsFixture f(mouseMappings(QString::fromLatin1(kOwnMappings)));
        SheetHost host(f, Mode::edit, mappingFrom(c.mapping));
        EXPECT_FALSE(f.recorder) << c.mapping;
        EXPECT_FALSE(f.settingsState.recording()) << c.mapping;
        EXPECT_FALSE(host.sheet->duplicateMessage()->isVisible()) << c.mapping;
        EXPECT_EQ(host.sheet->confirmButton()->text(), "OK") << c.mapping;
        EXPECT_EQ(host.sheet->confirmButton()->isEnabled(), c.canSave) << c.mapping;
    }
}

TEST(ButtonMappingEditSheet, EveryChangeOfActionResetsRepeatToTheActionsDefault)
{
    ButtonsFixture f(baseMouseScheme());
    SheetHost host(f, Mode::create);
    host.record(R"({"button": 3})");
    QCheckBox* repeat = host.sheet->repeatSwitch();
    // Volume up repeats by default and mission control does not, so the two picks move the switch
    // in both directions and write the value through to the host's mapping.
    f.picker.setValue(MappingAction(Simple::mediaVolumeUp));
    EXPECT_TRUE(repeat->isChecked());
    EXPECT_EQ(host.mapping.repeat, true);
    f.picker.setValue(MappingAction(Simple::missionControl));
    EXPECT_FALSE(repeat->isChecked());
    EXPECT_EQ(host.mapping.repeat, false);
    // A manual choice that goes against the action's default, set up for the next two steps.
    repeat->click();
    EXPECT_EQ(host.mapping.repeat, true);
    // This recording adds shift but brings the same action, so the repeat of true has to survive.
    // Only the pick of mute that follows resets it to false.
    host.record(R"({"button": 3, "action": "missionControl", "repeat": true, "shift": true})");
    EXPECT_TRUE(repeat->isChecked()) << "a manual choice stays until the action changes";
    f.picker.setValue(MappingAction(Simple::mediaMute));
    EXPECT_EQ(host.mapping.repeat, false);

    // A key trigger has no switch, but its repeat still follows the action.
    host.record(R"({"key": 40})");
    EXPECT_FALSE(repeat->isVisible());
    f.picker.setValue(MappingAction(Simple::mediaVolumeDown));
    EXPECT_EQ(host.mapping.repeat, true);
}

TEST(ButtonMappingEditSheet, ConfirmCallsCompletionOnceAfterClosingAndCancelNever)
{
    for (const bool confirm : {true, false}) {
        ButtonsFixture f(baseMouseScheme());
        SheetHost host(f, Mode::create);
        host.record(R"({"button": 3})");
        f.picker.setValue(MappingAction(Simple::launchpad));
        (confirm ? host.sheet->confirmButton() : host.sheet->cancelButton())->click();
        f.settle();
        EXPECT_EQ(host.completions, confirm ? 1 : 0) << confirm;
        EXPECT_FALSE(f.settingsState.recording()) << confirm;
        if (confirm) {
            EXPECT_TRUE(host.closedAtCompletion);
            // Repeat is false although nobody set it: the pick of an action has already filled in
            // its default.
            EXPECT_EQ(host.completed,
                      mappingFrom(R"({"button": 3, "repeat": false, "action": "launchpad"})"));
        }
        // Nothing reaches the configuration from the sheet itself.
        EXPECT_EQ(f.mappingsOf(0, 3), "[]") << confirm;
    }
}

// The sheet closes, and recording ends, on every way out.
TEST(ButtonMappingEditSheet, EveryWayOutClosesTheSheetAndEndsRecording)
{
    const struct {
        const char* name;
        // The quit case raises aboutToQuit by name through the meta-object, so the sheet gets the
        // signal while the test program goes on running.
        std::function<void(SheetHost&)> close;
    } cases[] = {
        {"Escape", [](SheetHost& h) { QTest::keyClick(h.sheet, Qt::Key_Escape); }},
        {"window manager's close", [](SheetHost& h) { h.sheet->close(); }},
        {"its window hidden", [](SheetHost& h) { h.window.hide(); }},
        {"quit", [](SheetHost&) { QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"); }},
    };
    // Runs all the ways out with the fixture's recorder, which already holds a trigger, and then
    // with the editors' own, which is still waiting for one.
    for (const bool editorRecorder : {false, true}) {
        for (const auto& c : cases) {
            ButtonsFixture f(baseMouseScheme());
            SheetHost host(f, Mode::create, {}, editorRecorder);
            if (!editorRecorder)
                host.record(R"({"button": 3})");
            // Without this check, the expectation that recording has ended could hold simply
            // because it never began.
            ASSERT_TRUE(f.settingsState.recording()) << c.name << editorRecorder;
            c.close(host);
            f.settle();
            EXPECT_TRUE(!host.sheet || !host.sheet->isVisible()) << c.name << editorRecorder;
            EXPECT_FALSE(f.settingsState.recording()) << c.name << editorRecorder;
            EXPECT_EQ(host.completions, 0) << c.name << editorRecorder;
        }
    }
}

// The sheet while recording, with the duplicate message, and with the action menu and repeat
// switch, saved for a person to look at.
TEST(ButtonMappingEditSheet, Pictures)
{
    const struct {
        const char* file;
        const char* recorded;
        bool editorPieces;
    } cases[] = {
        {"edit-sheet-recording.png", "{}", false},
        {"edit-sheet-duplicate.png", R"({"button": 1})", false},
        {"edit-sheet-left-alone.png", R"({"button": 0})", false},
        {"edit-sheet-action.png", R"({"button": 4, "action": "media.volumeUp", "repeat": true})", true},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(mouseMappings(QString::fromLatin1(kOwnMappings)));
        SheetHost host(f, Mode::create, {}, c.editorPieces);
        // The editors' recorder cannot be fed through record(), so the mapping is put straight
        // into the host and refresh() makes the sheet read it.
        if (c.editorPieces) {
            host.mapping = mappingFrom(c.recorded);
            host.sheet->refresh();
        } else {
            host.record(c.recorded);
        }
        f.settle();
        // Checks that the picture could be written, not what is in it.
        EXPECT_TRUE(host.sheet->grab().save(PagesFixture::outputPath(QString::fromLatin1(c.file)))) << c.file;
    }
}

// Presents the modifier sheet for one button over its own window and counts how often its close
// callback runs. The application has to be selected before a host is built if the first reading
// should already use it.
struct ModifierHost {
    ButtonsFixture& f;
    QWidget window;
    int closes = 0;
    QPointer<ModifierMappingView> view;

    ModifierHost(ButtonsFixture& fixture, MouseButton button) : f(fixture)
    {
        window.resize(700, 500);
        window.show();
        view = new ModifierMappingView(
            f.services(), button, [this] { ++closes; }, &window);
        view->present();
        f.settle();
    }
    // Dereferences the row without a check, so the index has to be one the view has.
    ModifierCombinationRow& row(int index) const { return *view->row(index); }
    // Goes the whole way of a user's choice: the row's button opens the action sheet, the choice
    // is made and the result settles into the scheme. A failed ASSERT leaves this function only,
    // and the calling test goes on.
    void choose(int index, const MappingAction& action)
    {
        row(index).actionButton()->click();
        ASSERT_TRUE(f.actionSheet.sheet);
        f.actionSheet.choose(action);
        f.settle();
    }
};

// What each row reads: the edited scheme's first mapping of exactly its button and flags, else
// the effective scheme's last, else Default.
TEST(ModifierMappingView, RowsReadTheirCombinationsMapping)
{
    // Own and effective mappings are searched from opposite ends. Of two own mappings for option
    // the first counts, giving the text for launchpad. With two earlier matching schemes and
    // nothing in the edited one, the last counts, giving showDesktop.
    const struct {
        const char* name;
        QString schemes;
        std::optional<QString> app;
        // Row 0 is the plain click, and rows 1 to 4 stand for command, option, control and shift,
        // each alone. A mapping with command and shift together therefore belongs to none of them,
        // and row 1 still reads Default.
        int row;
        QString text;
        bool inherited;
    } cases[] = {
        {"command and shift match neither row",
         mouseMappings(R"([{"button": 1, "command": true, "shift": true, "action": "launchpad"}])"),
         {},
         1,
         "Default",
         false},
        {"nothing anywhere", baseMouseScheme(), {}, 0, "Default", false},
        {"with an application: use from global", mouseMappings(R"([{"button": 1, "action": "launchpad"}])"),
         QStringLiteral("com.example.a"), 0, "Use from global", true},
        {"two own mappings: the first",
         mouseMappings(R"([{"button": 1, "option": true, "action": "launchpad"},
                         {"button": 1, "option": true, "action": "showDesktop"}])"),
         {},
         2,
         "Application Grid",
         false},
        {"several effective: the last",
         QStringLiteral(R"([{"if": {"device": {"category": "mouse"}},
                            "buttons": {"mappings": [{"button": 1, "shift": true, "action": "launchpad"}]}},
                           {"if": {"device": {"category": "mouse"}},
                            "buttons": {"mappings": [{"button": 1, "shift": true, "action": "showDesktop"}]}},
                           {%1}])")
             .arg(QLatin1String(kPagesMouseIf)),
         {},
         4,
         "Show desktop",
         false},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(c.schemes);
        f.buttonsState.setSelectedApp(c.app);
        ModifierHost host(f, MouseButton::rightClickButton);
        // Combinations and rows share one order, so the same index serves for both.
        const ModifierCombination& combination = host.view->modifierCombinations()[c.row];
        EXPECT_EQ(host.row(c.row).actionText(), c.text) << c.name;
        EXPECT_EQ(host.view->isInherited(combination), c.inherited) << c.name;
        // The case's name selects this check and the next block, so renaming these two cases needs
        // a change here as well.
        if (QLatin1String(c.name).startsWith(QLatin1String("several"))) {
            EXPECT_EQ(host.view->currentMapping(combination),
                      mappingFrom(R"({"button": 1, "shift": true, "action": "showDesktop"})"))
                << c.name;
        }
        if (QLatin1String(c.name) == QLatin1String("nothing anywhere")) {
            EXPECT_EQ(host.row(c.row).actionColor(), primaryTextColor(host.row(c.row).palette())) << c.name;
            // Opening the sheet and reading its rows must not create mappings.
            EXPECT_EQ(f.mappingsOf(0, 1), "[]") << "nothing written before a choice";
        }
    }
}

// What a choice stores, checked in the schemes' JSON.
TEST(ModifierMappingView, ChoicesWriteThroughTheButtonsState)
{
    const QLatin1String appIf(kPagesMouseAppIf);
    const struct {
        const char* name;
        QString schemes;
        std::optional<QString> app;
        int row;
        MappingAction action;
        // Index of the scheme that receives the choice. In the inherited case scheme 1 does not
        // exist at first, and the choice has to create it.
        qsizetype scheme;
        // A choice made where no mapping exists writes all four modifier flags, including the
        // false ones. Where a mapping is there to start from, own or inherited, its keys are kept
        // and just the action and repeat are set, so the option case has no other flags.
        const char* buttons;
        const char* shown;
    } cases[] = {
        {"volume up repeats",
         baseMouseScheme(),
         {},
         1,
         MappingAction(Simple::mediaVolumeUp),
         0,
         R"([{"button":1,"repeat":true,"command":true,"shift":false,"option":false,"control":false,"action":"media.volumeUp"}])",
         "Increase volume"},
        {"mute does not",
         baseMouseScheme(),
         {},
         1,
         MappingAction(Simple::mediaMute),
         0,
         R"([{"button":1,"repeat":false,"command":true,"shift":false,"option":false,"control":false,"action":"media.mute"}])",
         "Mute / unmute"},
        {"an inherited row becomes the application's own",
         mouseMappings(R"([{"button": 1, "option": true, "action": "launchpad"}])"),
         QStringLiteral("com.example.a"), 2, MappingAction(Simple::showDesktop), 1,
         R"([{"button":1,"repeat":false,"option":true,"action":"showDesktop"}])", "Show desktop"},
        {"Default over an inherited Default removes the own mapping",
         QStringLiteral(
             R"([{%1}, {%2, "buttons": {"mappings": [{"button": 1, "shift": true, "action": "launchpad"}]}}])")
             .arg(QLatin1String(kPagesMouseIf), appIf),
         QStringLiteral("com.example.a"), 4, MappingAction(Simple::auto_), 1, "[]", "Use from global"},
        {"Default over another inherited action is stored",
         QStringLiteral(
             R"([{%1, "buttons": {"mappings": [{"button": 1, "shift": true, "action": "showDesktop"}]}},
                           {%2, "buttons": {"mappings": [{"button": 1, "shift": true, "action": "launchpad"}]}}])")
             .arg(QLatin1String(kPagesMouseIf), appIf),
         QStringLiteral("com.example.a"), 4, MappingAction(Simple::auto_), 1,
         R"([{"button":1,"repeat":false,"shift":true,"action":"auto"}])", "Default"},
    };
    for (const auto& c : cases) {
        ButtonsFixture f(c.schemes);
        f.buttonsState.setSelectedApp(c.app);
        // The right button is number 1, the number used in the JSON above and in the lookup below.
        ModifierHost host(f, MouseButton::rightClickButton);
        host.choose(c.row, c.action);
        // Choosing Default has two outcomes. If the application would inherit Default anyway, its
        // own mapping is removed and the list is empty. If it would inherit showDesktop, an
        // explicit auto has to be stored, because removing the mapping would let showDesktop
        // through.
        EXPECT_EQ(f.mappingsOf(c.scheme, 1), QString::fromLatin1(c.buttons)) << c.name;
        EXPECT_EQ(host.row(c.row).actionText(), QString::fromLatin1(c.shown)) << c.name;
    }
}

TEST(ModifierMappingView, DisableReadsRedAndTheLeftButtonAloneIsRefused)
{
    ButtonsFixture f(baseMouseScheme());
    ModifierHost host(f, MouseButton::leftClickButton);
    EXPECT_EQ(host.view->contentsRect().size(), QSize(500, 400));
    EXPECT_EQ(host.view->title()->text(), "Map Actions for Left Click Button");
    ModifierCombinationRow& plain = host.row(0);
    EXPECT_FALSE(plain.isAllowed());
    EXPECT_EQ(plain.caption()->text(), "Not allowed without modifier");
    EXPECT_DOUBLE_EQ(plain.opacity(), 0.6);
    EXPECT_FALSE(plain.actionButton()->isEnabled());
    // Called directly, past the disabled button, to show that the view itself refuses the row and
    // not just its button.
    host.view->openActionPicker(0);
    EXPECT_EQ(f.actionSheet.opened, 0);
    EXPECT_EQ(f.mappingsOf(0, 0), "[]");

    EXPECT_TRUE(host.row(3).isAllowed());
    EXPECT_EQ(host.row(3).titleLabel()->text(), "Left Click + Ctrl");
    // Any modifier lifts the restriction on the left button, so even the action that disables the
    // click can be stored here.
    host.choose(3, MappingAction(Simple::none));
    EXPECT_EQ(host.row(3).actionText(), "Disable");
    EXPECT_EQ(host.row(3).actionColor(), alertRedColor());
    host.choose(1, MappingAction(Simple::launchpad));
    // Three colours tell the rows apart: red for Disable, the accent colour for a chosen action
    // and the primary text colour for Default.
    EXPECT_EQ(host.row(1).actionColor(), accentColor(host.row(1).palette()));
}

TEST(ModifierMappingView, PictureOfTheLeftClickButtonWithAnInheritedRow)
{
    // The application's scheme has mappings for option and control but none for command, so the
    // command row falls back to the global launchpad mapping. The picture thus shows an inherited,
    // a disabled and an ordinary own row beside the refused plain click.
    ButtonsFixture f(
        QStringLiteral(
            R"([{%1, "buttons": {"mappings": [{"button": 0, "command": true, "action": "launchpad"}]}},
                                       {"if": {"device": {"vendorID": "0x046d", "productID": "0xc52b"}, "app": "com.example.a"},
                                        "buttons": {"mappings": [{"button": 0, "option": true, "action": "none"},
                                                                 {"button": 0, "control": true, "action": "media.volumeUp"}]}}])")
            .arg(QLatin1String(kPagesMouseIf)));
    f.buttonsState.setSelectedApp(QStringLiteral("com.example.a"));
    ModifierHost host(f, MouseButton::leftClickButton);
    EXPECT_TRUE(host.view->isInherited(host.view->modifierCombinations()[1]));
    EXPECT_EQ(host.row(1).actionText(), "Use from global");
    EXPECT_EQ(host.row(2).actionText(), "Disable");
    EXPECT_TRUE(host.view->grab().save(PagesFixture::outputPath(QStringLiteral("modifier-sheet.png"))));
}

// The mouse map's factory makes the sheet of the button it is given, and the map's close
// callback runs when the sheet closes.
TEST(ModifierMappingView, MouseMapFactoryMakesTheButtonsSheet)
{
    ButtonsFixture f(baseMouseScheme());
    QWidget window;
    window.show();
    int closes = 0;
    // The factory takes a function that returns the services, and this one captures the fixture by
    // reference, so the fixture has to outlive the factory and its sheets.
    const auto factory = modifierMappingSheetFactory([&f] { return f.services(); });
    QPointer<Sheet> sheet = factory(
        MouseButton::leftTopButton, [&closes] { ++closes; }, &window);
    ASSERT_TRUE(sheet);
    // The factory returns the base type. The cast gives null for another kind of sheet, which the
    // next check turns into a failure before the view is used.
    auto* view = qobject_cast<ModifierMappingView*>(sheet.data());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->button(), 4);
    EXPECT_EQ(view->title()->text(), "Map Actions for Left Top Button");
    sheet->present();
    // The callback has to run during reject() itself, since the count is read without settling
    // first.
    sheet->reject();
    EXPECT_EQ(closes, 1);
}

TEST(ModifierMappingView, EveryWayOutClosesTheSheetOnce)
{
    const struct {
        const char* name;
        std::function<void(ModifierHost&)> close;
    } cases[] = {
        {"close button", [](ModifierHost& h) { h.view->closeButton()->click(); }},
        {"Escape", [](ModifierHost& h) { QTest::keyClick(h.view, Qt::Key_Escape); }},
        {"window manager's close", [](ModifierHost& h) { h.view->close(); }},
        {"its window hidden", [](ModifierHost& h) { h.window.hide(); }},
    };
    for (const auto& c : cases) {
        ButtonsFixture f;
        ModifierHost host(f, MouseButton::middleClickButton);
        c.close(host);
        f.settle();
        EXPECT_TRUE(!host.view || !host.view->isVisible()) << c.name;
        // Exactly one: a way out that both hides and closes the sheet must not report twice, and
        // hiding the parent window has to count as closing.
        EXPECT_EQ(host.closes, 1) << c.name;
    }
}

}  // namespace
