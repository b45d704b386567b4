/*
 * Drives the duplicate name prompt, the two key recording sheets and the keyboard pane with
 * simulated clicks and key presses. Each sheet fixture derives from SheetsFixture, opens its sheet
 * over the shared window and collects what the callbacks deliver, so a test compares the widget's
 * text with the values that were really passed on. The sheets write through bindings to fixture
 * fields, which must therefore have their starting values before open() is called. Closing a sheet
 * may delete it once events are processed, so sheet pointers are not to be used after settling
 * unless guarded.
 */
#include "SheetsFixture.h"

#include "config/preferences/ActionDisplayText.h"
#include "editors/keyboard/KeyCombinationRecorder.h"
#include "editors/keyboard/KeyCombinationSheets.h"
#include "editors/keyboard/KeyboardView.h"
#include "editors/picker/DuplicateGestureNamePrompt.h"
#include "platform/events/InputEvent.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SimpleAction = MappingAction::SimpleAction;
// Short names for the platform's flags. In the texts expected below command reads as Super,
// control as Ctrl and option as Alt.
constexpr quint64 kCommand = EventFlags::command;
constexpr quint64 kShift = EventFlags::shift;
constexpr quint64 kControl = EventFlags::control;

// ---- The duplicate prompt

struct PromptFixture : SheetsFixture {
    // Every confirmation is appended, so a test can tell one callback from two and not just see
    // the last name.
    QStringList confirmed;
    int cancels = 0;
    DuplicateGestureNamePrompt* prompt = nullptr;

    void open(const QString& name)
    {
        // Both callbacks capture the fixture, so it has to stay alive for as long as the prompt
        // can still call them.
        prompt = new DuplicateGestureNamePrompt(
            &window, name, [this](const QString& text) { confirmed.append(text); }, [this] { ++cancels; });
        prompt->present();
        settle();
    }
};

TEST(DuplicateGestureNamePrompt, ABlankNameIsNeverPassedOn)
{
    // The three cases cover an empty text, plain spaces and mixed white space, all of which are
    // empty once trimmed.
    for (const char* blank : {"", "   ", " \n\t "}) {
        PromptFixture f;
        f.open(QString::fromLatin1(blank));
        EXPECT_FALSE(f.prompt->duplicateButton()->isEnabled()) << blank;
        // Return and confirm() do not go through the disabled button, so each needs the blank
        // check as well. The prompt must also stay open, so that a name can still be typed.
        QTest::keyClick(f.prompt->nameField(), Qt::Key_Return);
        f.prompt->confirm();
        EXPECT_TRUE(f.confirmed.isEmpty()) << blank;
        EXPECT_TRUE(f.prompt->isVisible()) << blank;
    }
}

// Only the ends are trimmed: the two spaces inside "My  Copy" have to survive.
TEST(DuplicateGestureNamePrompt, PassesTheNameTrimmedAtBothEndsOncePerReturn)
{
    PromptFixture f;
    f.open(QStringLiteral("Window Gesture Copy"));
    EXPECT_EQ(f.prompt->contentsRect().width(), DuplicateGestureNamePrompt::sheetWidth);
    EXPECT_TRUE(SheetsFixture::save(*f.prompt, "duplicate-prompt.png"));
    f.prompt->nameField()->setText(QStringLiteral("  My  Copy \n"));
    EXPECT_TRUE(f.prompt->duplicateButton()->isEnabled());
    QTest::keyClick(f.prompt->nameField(), Qt::Key_Return);
    EXPECT_EQ(f.confirmed, QStringList{QStringLiteral("My  Copy")});
    // The prompt is still usable after its first confirmation, and the button takes the same way
    // as Return, so a second entry arrives. Neither of them counts as a cancel.
    f.prompt->duplicateButton()->click();
    EXPECT_EQ(f.confirmed.size(), 2);
    EXPECT_EQ(f.cancels, 0);
}

TEST(DuplicateGestureNamePrompt, EscapeCancels)
{
    PromptFixture f;
    f.open(QStringLiteral("Name"));
    QTest::keyClick(f.prompt->nameField(), Qt::Key_Escape);
    EXPECT_EQ(f.cancels, 1);
    EXPECT_TRUE(f.confirmed.isEmpty());
}

// ---- Texts

TEST(KeyCombinationTexts, CombinationText)
{
    // The modifiers have a fixed order, Ctrl, Alt, Shift, Super, whatever the order of the flags.
    // Caps Lock is left out of the text, and a code without a name, such as 128, is shown as its
    // number.
    const struct {
        quint16 keyCode;
        quint64 flags;
        const char* expected;
    } cases[] = {
        {122, kControl, "Ctrl+F1"},
        {40, kCommand | kShift, "Shift+Super+K"},
        {40, kShift | kCommand | EventFlags::option | kControl, "Ctrl+Alt+Shift+Super+K"},
        {49, 0, "Space"},
        {128, 0, "Key 128"},
        {122, kControl | EventFlags::capsLock, "Ctrl+F1"},
        {0, 0, "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCombinationText(c.keyCode, c.flags), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(KeyCombinationTexts, ActionLabel)
{
    SheetsFixture f;
    // The label of a custom gesture is looked up by its id in the stored gestures. G1 is stored
    // and gives its name, while "gone" is not and falls back to the general text.
    f.gestures.saveCustomGesture(CustomGestureConfig(QStringLiteral("G1"), QStringLiteral("Zoom gesture")));
    using Distance = MappingAction::Distance;
    // Line distances show the bare number, pixel distances add "px" and the automatic one reads
    // "auto". For a file only the last part of the path is shown.
    const std::pair<MappingAction, const char*> cases[] = {
        {MappingAction(SimpleAction::none), "Disable"},
        {MappingAction::mouseWheelScrollDown(Distance::line(3)), "Scroll down 3"},
        {MappingAction::mouseWheelScrollLeft(Distance::pixel(*Decimal::fromString(std::string_view("12.5")))),
         "Scroll left 12.5px"},
        {MappingAction::rotateWindowStackUp(Distance::auto_()), "Rotate window stack up auto"},
        {MappingAction::openFileOrApp(QStringLiteral("/Users/me/Notes.txt")), "Open: Notes.txt"},
        {MappingAction::run(QStringLiteral("say hi")), "Run: say hi"},
        {MappingAction::keystroke(49, kControl), "Ctrl+Space"},
        {MappingAction::customGesture(QStringLiteral("G1")), "Zoom gesture"},
        {MappingAction::customGesture(QStringLiteral("gone")), "Custom Gesture"},
    };
    for (const auto& [action, expected] : cases)
        EXPECT_EQ(actionLabel(action, f.sim.preferences), QString::fromUtf8(expected)) << expected;
}

// ---- The recorder in its sheets

struct KeystrokeFixture : SheetsFixture {
    // The sheet is bound to these two fields, so they change as soon as a combination is recorded,
    // whereas saved is filled only by the save button.
    quint16 keyCode = 0;
    quint64 flags = 0;
    std::vector<std::pair<quint16, quint64>> saved;
    KeystrokeAssignmentSheet* sheet = nullptr;

    void open()
    {
        sheet =
            new KeystrokeAssignmentSheet(&window, Binding<quint16>::of(keyCode), Binding<quint64>::of(flags),
                                         [this](quint16 code, quint64 f) { saved.emplace_back(code, f); });
        sheet->present();
        settle();
    }
    // This asks the button for its text each time, so it shows what a user would see at that
    // moment, including the recording prompt.
    QString shown() const { return sheet->combinationButton()->shownText(); }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the sheet itself and not to the button, since it is the sheet's recorder that
        // has to catch them.
        QTest::keyClick(sheet, key, modifiers);
    }
};

// The A key has key code 0, the same value the fields have before anything is recorded. The sheet
// therefore cannot take 0 with no flags to mean "nothing recorded": the same pair must read "No
// key combination" at first and "A" afterwards, and must be saved as {0, 0}.
TEST(KeystrokeAssignmentSheet, RecordsTheAKeyAloneAndSavesIt)
{
    KeystrokeFixture f;
    f.open();
    EXPECT_EQ(f.sheet->contentsRect().size(), QSize(500, 250));
    EXPECT_EQ(f.shown(), "No key combination");
    EXPECT_FALSE(f.sheet->saveButton()->isEnabled());
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "keystroke-sheet-idle.png"));

    f.sheet->combinationButton()->click();
    EXPECT_TRUE(f.sheet->recorder()->isRecording());
    EXPECT_EQ(f.shown(), "Press keys...");
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "keystroke-sheet-recording.png"));
    // A modifier alone changes nothing.
    QTest::keyPress(f.sheet, Qt::Key_Shift);
    // The release still carries the Shift modifier, as it was down until then. Neither half of the
    // press may end the recording.
    QTest::keyRelease(f.sheet, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(f.sheet->recorder()->isRecording());
    f.type(Qt::Key_A);
    EXPECT_FALSE(f.sheet->recorder()->isRecording());
    // The monitor must go as soon as a key is recorded; while installed it would go on taking keys
    // meant for others.
    EXPECT_FALSE(f.sheet->recorder()->isMonitorInstalled());
    EXPECT_EQ(f.shown(), "A");
    EXPECT_TRUE(f.sheet->saveButton()->isEnabled());
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "keystroke-sheet-recorded.png"));
    f.sheet->saveButton()->click();
    EXPECT_EQ(f.saved, (std::vector<std::pair<quint16, quint64>>{{0, 0}}));
    EXPECT_FALSE(f.sheet->isVisible());
}

TEST(KeystrokeAssignmentSheet, SwallowsKeysItCannotRecordAndKeepsRecording)
{
    KeystrokeFixture f;
    f.open();
    f.sheet->combinationButton()->click();
    // These keys have no key code to record. They must be ignored without ending the recording,
    // and the bound key code must keep its starting value of 0.
    for (Qt::Key key : {Qt::Key_Copy, Qt::Key_LaunchMail}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f.sheet, &press);
    }
    EXPECT_TRUE(f.sheet->recorder()->isRecording());
    EXPECT_EQ(f.keyCode, 0);
    // Escape is recorded like any key, and does not close the sheet.
    f.type(Qt::Key_Escape);
    // While recording, Escape is an ordinary key with code 53. A sheet that handled it as cancel
    // would make it impossible to assign.
    EXPECT_EQ(f.keyCode, 53);
    EXPECT_EQ(f.shown(), "Esc");
    EXPECT_TRUE(f.sheet->isVisible());
    // Idle, Escape and Return do nothing.
    f.type(Qt::Key_Escape);
    // Return must not act as the save button here even though a combination is recorded, so
    // nothing is saved and the sheet stays open.
    f.type(Qt::Key_Return);
    EXPECT_TRUE(f.sheet->isVisible());
    EXPECT_TRUE(f.saved.empty());
}

// The first click starts recording and the second stops it without a key. The bound values are not
// touched in between, so Super+K, from code 40 and command, shows again.
TEST(KeystrokeAssignmentSheet, ASecondClickStopsAndKeepsThePreviousCombination)
{
    KeystrokeFixture f;
    f.keyCode = 40;
    f.flags = kCommand;
    // A code other than 0 that is set before opening counts as an existing combination, so the
    // sheet shows it at once.
    f.open();
    EXPECT_EQ(f.shown(), "Super+K");
    f.sheet->combinationButton()->click();
    f.sheet->combinationButton()->click();
    EXPECT_FALSE(f.sheet->recorder()->isRecording());
    EXPECT_FALSE(f.sheet->recorder()->isMonitorInstalled());
    EXPECT_EQ(f.shown(), "Super+K");
    EXPECT_EQ(f.keyCode, 40);
}

TEST(KeystrokeAssignmentSheet, ClosingWhileRecordingLetsLaterTypingReachTheWindow)
{
    KeystrokeFixture f;
    auto* field = new QLineEdit(&f.window);
    field->show();
    f.open();
    f.sheet->combinationButton()->click();
    // Without an installed monitor the rest of the test would prove nothing, so it stops here if
    // there is none.
    ASSERT_TRUE(f.sheet->recorder()->isMonitorInstalled());
    f.sheet->cancelButton()->click();
    SheetsFixture::settle();
    EXPECT_TRUE(f.saved.empty());
    field->setFocus();
    // A monitor that outlived the sheet would swallow these letters and leave the field empty.
    QTest::keyClicks(field, QStringLiteral("ok"));
    EXPECT_EQ(field->text(), "ok");
}

struct ShortcutFixture : SheetsFixture {
    // The starting shortcut has code 0, no flags and the action that is labelled "Disable", which
    // is how a new shortcut looks in the sheet.
    KeyboardShortcut shortcut{.keyCode = 0, .modifierFlags = 0, .action = MappingAction(SimpleAction::none)};
    std::vector<KeyboardShortcut> saved;
    int chooserOpened = 0;
    KeyboardShortcutEditSheet* sheet = nullptr;

    void open(ActionChooser chooser = {})
    {
        // The chooser used by default shows no window. It counts its call and sets Mission Control
        // through the binding at once, so a test can check the effect right after the click. A
        // chooser passed in replaces it, and chooserOpened then stays at 0.
        if (!chooser) {
            chooser = [this](QWidget*, Binding<MappingAction> action) {
                ++chooserOpened;
                action.setValue(MappingAction(SimpleAction::missionControl));
            };
        }
        // The chooser is moved into the sheet and captures the fixture, as does the save callback,
        // so both depend on the fixture outliving the sheet.
        sheet = new KeyboardShortcutEditSheet(
            &window, Binding<KeyboardShortcut>::of(shortcut), KeyboardShortcutEditSheet::EditMode::create,
            [this](const KeyboardShortcut& s) { saved.push_back(s); }, sim.preferences, std::move(chooser));
        sheet->present();
        settle();
    }
};

// Unlike the keystroke sheet, a shortcut needs at least one modifier. Space alone is recorded and
// shown, but saving stays disabled.
TEST(KeyboardShortcutEditSheet, SavesOnlyACombinationWithAModifier)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
        bool canSave;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, "Space", false},
        {Qt::Key_A, Qt::MetaModifier, "Super+A", true},
        {Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier, "Shift+Super+K", true},
        {Qt::Key_F1, Qt::ControlModifier, "Ctrl+F1", true},
    };
    for (const auto& c : cases) {
        // Saving closes the sheet, so each case gets its own fixture and starts with nothing
        // recorded.
        ShortcutFixture f;
        f.open();
        EXPECT_EQ(f.sheet->combinationButton()->shownText(), "No key combination");
        EXPECT_FALSE(f.sheet->saveButton()->isEnabled());
        f.sheet->combinationButton()->click();
        QTest::keyClick(f.sheet, c.key, c.modifiers);
        EXPECT_EQ(f.sheet->combinationButton()->shownText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f.sheet->saveButton()->isEnabled(), c.canSave) << c.shown;
        // The click is made in every case: on the disabled button it must do nothing, giving 0
        // saved shortcuts for Space and 1 for each of the others.
        f.sheet->saveButton()->click();
        EXPECT_EQ(f.saved.size(), c.canSave ? 1u : 0u) << c.shown;
    }
}

TEST(KeyboardShortcutEditSheet, OpensIdleWithDisableAndTheChooserChangesOnlyTheAction)
{
    ShortcutFixture f;
    f.open();
    EXPECT_EQ(f.sheet->contentsRect().size(), QSize(500, 300));
    EXPECT_EQ(f.sheet->titleLabel()->text(), "Add Keyboard Shortcut");
    EXPECT_EQ(f.sheet->actionButton()->shownText(), "Disable");
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "shortcut-sheet-idle.png"));
    f.sheet->combinationButton()->click();
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "shortcut-sheet-recording.png"));
    QTest::keyClick(f.sheet, Qt::Key_K, Qt::MetaModifier | Qt::ShiftModifier);
    f.sheet->actionButton()->click();
    EXPECT_EQ(f.chooserOpened, 1);
    EXPECT_EQ(f.sheet->actionButton()->shownText(), MappingAction::description(SimpleAction::missionControl));
    // The chooser ran after the recording. Code 40 and both flags must still be there, so choosing
    // an action may not write back an older copy of the whole shortcut.
    EXPECT_EQ(f.shortcut.keyCode, 40);
    EXPECT_EQ(f.shortcut.modifierFlags, kCommand | kShift);
    EXPECT_TRUE(SheetsFixture::save(*f.sheet, "shortcut-sheet-recorded.png"));
    f.sheet->saveButton()->click();
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].action, MappingAction(SimpleAction::missionControl));
}

// Hiding the window must close the sheet and end its recording, or the monitor would keep catching
// keys for a sheet nobody sees.
TEST(KeyboardShortcutEditSheet, GoesAwayWhenItsWindowIsHidden)
{
    ShortcutFixture f;
    f.open();
    f.sheet->combinationButton()->click();
    KeyCombinationRecorder* recorder = f.sheet->recorder();
    ASSERT_TRUE(recorder->isMonitorInstalled());
    // The sheet deletes itself once closed (its recorder's monitor goes with it), which events
    // processed later may carry out.
    QPointer<KeyboardShortcutEditSheet> sheet = f.sheet;
    f.window.hide();
    EXPECT_FALSE(sheet->isVisible());
    // The recorder is reached through a plain pointer, so it is read before settle(), which may
    // delete the sheet and the recorder with it.
    EXPECT_FALSE(recorder->isMonitorInstalled());
    SheetsFixture::settle();
    // Both outcomes are accepted: the sheet is already deleted and the guarded pointer is null, or
    // it still exists but is hidden.
    EXPECT_TRUE(!sheet || !sheet->isVisible());
}

// ---- The keyboard pane

TEST(KeyboardView, ListsTheShortcutsAndAddsAndDeletesThem)
{
    SheetsFixture f;
    KeyboardView view(f.shortcuts, f.sim.preferences, {}, &f.window);
    view.resize(650, 500);
    view.show();
    KeyboardShortcutsView* list = view.shortcutsView();
    EXPECT_TRUE(list->rows().isEmpty());
    EXPECT_TRUE(list->addButton()->isVisible());
    EXPECT_TRUE(SheetsFixture::save(view, "keyboard-pane-empty.png"));

    // Two adds of the same combination give two entries that one delete removes together.
    for (int i = 0; i < 2; ++i) {
        list->addButton()->click();
        // The sheet is fetched again on each pass, because saving closed the one before. The
        // second must start empty and not with the Ctrl+K just added.
        KeyboardShortcutEditSheet* sheet = list->addSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->combinationButton()->shownText(), "No key combination") << i;
        sheet->combinationButton()->click();
        QTest::keyClick(sheet, Qt::Key_K, Qt::ControlModifier);
        sheet->saveButton()->click();
        SheetsFixture::settle();
    }
    f.shortcuts.addShortcut(
        KeyboardShortcut{.keyCode = 122,
                         .modifierFlags = kControl | EventFlags::capsLock,
                         .action = MappingAction::openFileOrApp(QStringLiteral("/Users/me/Notes.txt"))});
    // Two equal Ctrl+K entries and the F1 shortcut make three rows in the order they were added;
    // equal entries are not merged.
    ASSERT_EQ(list->rows().size(), 3);
    EXPECT_EQ(list->rows()[0]->combinationLabel()->text(), "Ctrl+K");
    EXPECT_EQ(list->rows()[0]->actionLabel()->text(), "Disable");
    EXPECT_EQ(list->rows()[2]->combinationLabel()->text(), "Ctrl+F1");
    EXPECT_EQ(list->rows()[2]->actionLabel()->text(), "Open: Notes.txt");
    // How a fixed width font describes itself depends on the fonts installed, so any one of the
    // three signs is enough.
    EXPECT_TRUE(list->rows()[0]->combinationLabel()->font().fixedPitch() ||
                list->rows()[0]->combinationLabel()->font().styleHint() == QFont::Monospace ||
                list->rows()[0]->combinationLabel()->font() ==
                    QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Deleting the middle row also removes the first, because removal goes by equal content and
    // not by position. Three rows become one, and the shortcut with code 122 is left.
    list->rows()[1]->deleteButton()->click();
    ASSERT_EQ(list->rows().size(), 1);
    EXPECT_EQ(f.shortcuts.shortcuts().size(), 1);
    EXPECT_EQ(f.shortcuts.shortcuts()[0].keyCode, 122);
}

// Cancelling leaves the draft in shortcutToAdd with code 38, the J key, but stores nothing. It is
// the next click on the add button that replaces the draft, so this test needs both steps to show
// that no old key or action comes back.
TEST(KeyboardView, AnAddAfterACancelledOneStartsAfresh)
{
    SheetsFixture f;
    KeyboardShortcutsView list(f.shortcuts, f.sim.preferences, [](QWidget*, Binding<MappingAction> action) {
        action.setValue(MappingAction(SimpleAction::launchpad));
    });
    list.show();
    list.addButton()->click();
    list.addSheet()->combinationButton()->click();
    QTest::keyClick(list.addSheet(), Qt::Key_J, Qt::AltModifier);
    // The chooser given to the list sets an action at once, so the cancelled draft differs from a
    // fresh one in its action as well as its key.
    list.addSheet()->actionButton()->click();
    list.addSheet()->cancelButton()->click();
    SheetsFixture::settle();
    ASSERT_TRUE(list.shortcutToAdd().has_value());
    EXPECT_EQ(list.shortcutToAdd()->keyCode, 38);
    EXPECT_TRUE(f.shortcuts.shortcuts().isEmpty());

    list.addButton()->click();
    EXPECT_EQ(list.addSheet()->combinationButton()->shownText(), "No key combination");
    EXPECT_EQ(list.addSheet()->actionButton()->shownText(), "Disable");
    EXPECT_FALSE(list.addSheet()->saveButton()->isEnabled());
}

}  // namespace
