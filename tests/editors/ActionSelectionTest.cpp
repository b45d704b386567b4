/*
 * Opens the sheet that picks a mapping action, and the editor for custom gestures, over a fixture
 * window, and works them by clicking their real widgets. The view gets a binding to the fixture's
 * `selected` member and services built from the simulated platform. A test sets `selected` and
 * stores gestures first, calls open(), acts on cells, tiles or menus, and then reads back
 * `selected` and the gesture store. The editor tests that open an editor on its own collect its
 * saves in a vector instead. Where a result may depend on events still in the queue, settle()
 * comes between the action and the check.
 */
#include "SheetsFixture.h"

#include "editors/actions/ActionCell.h"
#include "editors/picker/ActionSelectionView.h"
#include "editors/picker/CustomGestureEditorView.h"
#include "editors/picker/DuplicateGestureNamePrompt.h"
#include "editors/gestures/GesturePreviews.h"
#include "editors/gestures/MouseDraggableHScrollView.h"
#include "editors/keyboard/KeyCombinationSheets.h"
#include "platform/events/InputEvent.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

// The view logs under this name and the file panel test filters the simulated log by it, so both
// have to use this one constant.
const QString kSubsystem = QStringLiteral("com.example.tervalin");

// The texts keep the order of the menu, so comparing them with a list checks the order as well as
// the content. A separator would count as an entry too.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

// `widget` drawn with `menu` open under `button`, where it pops up.
bool saveWithMenu(QWidget& widget, QMenu* menu, QWidget* button, const char* name)
{
    // Pending layout work has to run first, or the picture could show the button somewhere other
    // than where mapTo() finds it later.
    SheetsFixture::settle();
    // The menu is not popped up here, so it has to be polished and given its size by hand before
    // it is grabbed.
    menu->ensurePolished();
    menu->adjustSize();
    const QPixmap drawnMenu = menu->grab();
    // Leaves room for the full menu height below the widget and for the menu's width less 60
    // pixels to its right. A widget of 100 by 80 with a menu of 200 by 90 gives an image of 240 by
    // 170. A menu 60 pixels wide or less adds no width.
    QImage image(widget.size().expandedTo(QSize(0, 0)) +
                     QSize(std::max(0, drawnMenu.width() - 60), drawnMenu.height()),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the parts that neither picture covers must be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, widget.grab());
    const QPoint at = button->mapTo(&widget, QPoint(0, button->height()));
    // Lines up the right edges of menu and button. A button at x 20, 30 wide, with a menu 120 wide
    // would put the menu at -70; that is raised to 0 so its left side isn't cut off.
    painter.drawPixmap(std::max(0, at.x() + button->width() - drawnMenu.width()), at.y(), drawnMenu);
    painter.end();
    return image.save(SheetsFixture::outputPath(QString::fromLatin1(name)));
}

// Triggers the first entry whose text is exactly `text`. Without a match the test is marked as
// failed but carries on, because ADD_FAILURE doesn't return from the caller.
void trigger(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->trigger();
            // Nothing of the menu is touched after the trigger, since a handler may replace the
            // entries.
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << text.toStdString();
}

// Holds the state that one sheet reads and writes. `selected` backs the binding, so it has the
// result even after the sheet has closed.
struct SelectionFixture : SheetsFixture {
    // Designated initialisers must follow the member order of ActionSelectionServices. The base
    // class is constructed first, so `preferences` and `sim` exist by the time this runs.
    ActionSelectionServices services{.preferences = preferences,
                                     .openPanels = sim.openPanels,
                                     .systemLog = sim.systemLog,
                                     .logSubsystem = kSubsystem};
    MappingAction selected;
    // Null until open() is called, then the sheet of the latest call.
    ActionSelectionView* view = nullptr;

    // Stores a gesture with a top and a click action and returns a copy, which a test can compare
    // with the store later. The last argument turns the instant indicator off, unlike in a gesture
    // made by the editor or by Duplicate, where it is on.
    CustomGestureConfig storeGesture(const QString& id, const QString& name)
    {
        DirectionalGestureActions actions;
        actions.topAction = MappingAction(SimpleAction::missionControl);
        actions.clickAction = MappingAction(SimpleAction::mediaPlayPause);
        CustomGestureConfig gesture(id, name, QStringLiteral("Made in a test"), actions, false);
        gestures.saveCustomGesture(gesture);
        return gesture;
    }

    // Presents a new sheet and lets it settle. A second call points `view` at the new sheet, so a
    // pointer taken from `view` before that refers to the old one.
    ActionSelectionView* open(bool hideGestureSection = false, bool gesturesOnly = false)
    {
        view = ActionSelectionView::presentOver(&window, Binding<MappingAction>::of(selected),
                                                hideGestureSection, gesturesOnly, services);
        settle();
        return view;
    }

    // Collects the matches instead of stopping at the first, so a test can tell a single highlight
    // from none or from two. The default and disable entries are not looked at here; tests ask
    // them directly.
    QList<const ActionCell*> selectedCells() const
    {
        QList<const ActionCell*> found;
        for (const ActionCell* cell : view->cells()) {
            if (cell->isSelected())
                found.append(cell);
        }
        return found;
    }
    QList<const GestureCell*> selectedTiles() const
    {
        QList<const GestureCell*> found;
        for (const GestureCell* tile : view->tiles()) {
            if (tile->isSelected())
                found.append(tile);
        }
        return found;
    }
    // Finds the cell that leads to the key stroke sheet for true, or to the file panel for false.
    // The result is null if no cell matches, and the callers use it without a check.
    ActionCell* placeholder(bool keystroke) const
    {
        for (ActionCell* cell : view->cells()) {
            if (keystroke ? cell->item().isKeystrokePlaceholder : cell->item().isFilePickerPlaceholder)
                return cell;
        }
        return nullptr;
    }
};

// Runs the four combinations of the two options. Hiding the gestures takes away their section,
// strip and buttons and also the default entry. Asking for gestures only takes away the disable
// entry and the other sections. With both set, none of these is left.
TEST(ActionSelectionView, EachPresentersOptionsChooseWhatItShows)
{
    const struct {
        bool hide;
        bool gesturesOnly;
        bool defaultEntry;
        bool disableEntry;
        bool gestures;
        bool otherSections;
        const char* png;
    } cases[] = {
        {false, false, true, true, true, true, "action-selection-both.png"},
        {false, true, true, false, true, false, "action-selection-gestures-only.png"},
        {true, false, false, true, false, true, "action-selection-gestures-hidden.png"},
        {true, true, false, false, false, false, "action-selection-neither.png"},
    };
    for (const auto& c : cases) {
        // A new fixture per row keeps the gesture store and the sheet of one row out of the next.
        SelectionFixture f;
        f.storeGesture(QStringLiteral("C1"), QStringLiteral("Browser tabs"));
        f.open(c.hide, c.gesturesOnly);
        ActionSelectionView& view = *f.view;
        // Puts the picture's name into failure messages, which tells the rows apart.
        SCOPED_TRACE(c.png);
        EXPECT_EQ(view.defaultEntry() != nullptr, c.defaultEntry);
        EXPECT_EQ(view.disableEntry() != nullptr, c.disableEntry);
        EXPECT_EQ(view.sectionIds().contains(QStringLiteral("other")), c.gestures);
        EXPECT_EQ(view.strip() != nullptr, c.gestures);
        EXPECT_EQ(view.createCustomButton() != nullptr, c.gestures);
        EXPECT_EQ(view.gestureMenuButton() != nullptr, c.gestures);
        // With gestures shown their own section counts as one, so a size above 1 proves that
        // others are there. With gestures hidden, the same check asks for at least two other
        // sections.
        EXPECT_EQ(view.sectionIds().size() > 1, c.otherSections);
        if (c.gestures) {
            // Eight built-in gestures and the stored one make nine. The assertion also guards the
            // index used next.
            ASSERT_EQ(view.tiles().size(), 9);
            // Gesture tiles hide their click action when only gestures are offered.
            EXPECT_EQ(view.tiles()[0]->preview()->centerSquare() == nullptr, c.gesturesOnly);
            // The section's menu names the gesture in each entry, since it isn't tied to one tile.
            // Built-in gestures have no entries in it.
            EXPECT_EQ(menuTexts(view.gestureMenu()),
                      (QStringList{QStringLiteral("Edit \"Browser tabs\""),
                                   QStringLiteral("Delete \"Browser tabs\"")}));
        }
        // The sheet keeps its full width whatever the options leave out.
        EXPECT_EQ(view.contentsRect().width(), ActionSelectionView::sheetSize.width());
        EXPECT_TRUE(SheetsFixture::save(view, c.png));
    }
}

// At the top of the list there is nothing to float. The header may not have been created by then,
// so both a null pointer and a hidden header are accepted.
TEST(ActionSelectionView, TheHeaderOfTheSectionUnderTheTopFloatsOverIt)
{
    SelectionFixture f;
    f.open();
    EXPECT_TRUE(f.view->pinnedHeader() == nullptr || !f.view->pinnedHeader()->isVisible());
    QScrollBar* bar = f.view->scrollArea()->verticalScrollBar();
    // The end of the list puts a later section under the top edge. This needs content taller than
    // the viewport, or the maximum would equal the start and nothing would move.
    bar->setValue(bar->maximum());
    SheetsFixture::settle();
    ASSERT_NE(f.view->pinnedHeader(), nullptr);
    EXPECT_TRUE(f.view->pinnedHeader()->isVisible());
    const QList<QLabel*> titles = f.view->pinnedHeader()->findChildren<QLabel*>();
    ASSERT_FALSE(titles.isEmpty());
    // The header has to carry a section's title, not just appear; which section it is depends on
    // the heights and is left open.
    EXPECT_FALSE(titles[0]->text().isEmpty());
    EXPECT_TRUE(SheetsFixture::save(*f.view, "action-selection-scrolled.png"));
}

// Tests the rule as a plain function, without a sheet. Plain actions, custom gestures, key strokes
// and files match an equal value. Run, wheel and window stack actions don't match, even against an
// equal one. Gesture ids compare with case, so "A" and "a" differ, and a key stroke stops matching
// when its modifiers change.
TEST(ActionSelectionView, SelectionRule)
{
    const MappingAction keystroke = MappingAction::keystroke(40, EventFlags::command);
    const struct {
        MappingAction item;
        MappingAction selected;
        bool expected;
    } cases[] = {
        {MappingAction(SimpleAction::none), MappingAction(SimpleAction::none), true},
        {MappingAction(SimpleAction::none), MappingAction(SimpleAction::auto_), false},
        {MappingAction::customGesture(QStringLiteral("A")), MappingAction::customGesture(QStringLiteral("A")),
         true},
        {MappingAction::customGesture(QStringLiteral("A")), MappingAction::customGesture(QStringLiteral("a")),
         false},
        {keystroke, keystroke, true},
        {keystroke, MappingAction::keystroke(40, EventFlags::shift), false},
        {MappingAction::openFileOrApp(QStringLiteral("/a")),
         MappingAction::openFileOrApp(QStringLiteral("/a")), true},
        {MappingAction::run(QStringLiteral("x")), MappingAction::run(QStringLiteral("x")), false},
        {MappingAction::mouseWheelScrollUp(Distance::line(3)),
         MappingAction::mouseWheelScrollUp(Distance::line(3)), false},
        {MappingAction::rotateWindowStackDown(Distance::auto_()),
         MappingAction::rotateWindowStackDown(Distance::auto_()), false},
        {MappingAction(SimpleAction::mouseWheelScrollUp),
         MappingAction::mouseWheelScrollUp(Distance::auto_()), false},
    };
    int index = 0;
    for (const auto& c : cases)
        EXPECT_EQ(isActionSelected(c.item, c.selected), c.expected) << "case " << index++;
}

// Checks that the sheet draws its highlights by the rule tested above, first with an action that
// has a cell and then with two that must highlight nothing.
TEST(ActionSelectionView, HighlightsByTheSelectionRule)
{
    {
        SelectionFixture f;
        f.selected =
            MappingAction::openFileOrApp(QStringLiteral("/usr/share/applications/org.example.Notes.desktop"));
        f.open();
        ASSERT_EQ(f.selectedCells().size(), 1);
        const QList<ActionCell*> cells = f.view->cells();
        // The search compares pointers. The cast just fits the element type of the list, and the
        // cell isn't changed through it.
        const qsizetype file = cells.indexOf(const_cast<ActionCell*>(f.selectedCells()[0]));
        ASSERT_GE(file, 0);
        // The chosen file gets a cell of its own directly before the file placeholder, so the next
        // index must exist before it is read.
        ASSERT_LT(file + 1, cells.size());
        EXPECT_TRUE(cells[file + 1]->item().isFilePickerPlaceholder);
        EXPECT_TRUE(f.selectedTiles().isEmpty());
        EXPECT_TRUE(SheetsFixture::save(*f.view, "action-selection-file-item.png"));
    }
    // Both actions fall in the group that the rule doesn't match even against an equal value. The
    // default and disable entries have to stay unmarked too, or the sheet would show a choice that
    // isn't set.
    for (const MappingAction& nothing : {MappingAction::run(QStringLiteral("say hi")),
                                         MappingAction::mouseWheelScrollUp(Distance::line(3))}) {
        SelectionFixture f;
        f.selected = nothing;
        f.open();
        EXPECT_TRUE(f.selectedCells().isEmpty());
        EXPECT_TRUE(f.selectedTiles().isEmpty());
        EXPECT_FALSE(f.view->defaultEntry()->isSelected());
        EXPECT_FALSE(f.view->disableEntry()->isSelected());
    }
}

// Leaves the sheet in three ways on one fixture: by a cell, by the disable entry and by the close
// button. click() runs its handlers before it returns, so the results are checked without settling
// first.
TEST(ActionSelectionView, ACellOrAnEntryWritesTheBindingThenCloses)
{
    SelectionFixture f;
    f.open();
    // The cell of a plain action is found by this prefix followed by the raw value of the action.
    ActionCell* mission = f.view->cell(QStringLiteral("simpleAction.") +
                                       QString(MappingAction::rawValue(SimpleAction::missionControl)));
    ASSERT_NE(mission, nullptr);
    mission->click();
    EXPECT_EQ(f.selected, MappingAction(SimpleAction::missionControl));
    EXPECT_FALSE(f.view->isVisible());

    f.open();
    f.view->disableEntry()->click();
    EXPECT_EQ(f.selected, MappingAction(SimpleAction::none));

    // The value is still the one that "Disable" wrote. The close button must leave it alone and
    // just hide the sheet.
    f.open();
    f.view->closeButton()->click();
    EXPECT_EQ(f.selected, MappingAction(SimpleAction::none));
    EXPECT_FALSE(f.view->isVisible());
}

// A key stroke that was typed and then cancelled must not turn up the next time. The pair {0, 0}
// is what the view holds before a key is typed, on the first visit as well as after a cancel.
TEST(ActionSelectionView, KeyStrokeStartsFromNothingEachTime)
{
    SelectionFixture f;
    f.open();
    f.placeholder(true)->click();
    KeystrokeAssignmentSheet* sheet = f.view->keystrokeSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(f.view->keystrokeToAssign(), (std::pair<quint16, quint64>{0, 0}));
    sheet->combinationButton()->click();
    // Would be key 40 with the command flag, the same combination that is saved at the end, so a
    // value left over from here would be noticed.
    QTest::keyClick(sheet, Qt::Key_K, Qt::MetaModifier);
    sheet->cancelButton()->click();
    SheetsFixture::settle();
    // Cancel closes the inner sheet and leaves the selection sheet open for another choice.
    EXPECT_TRUE(f.view->isVisible());

    f.placeholder(true)->click();
    // Fetched again because the second click may have made a new sheet, which would leave the old
    // pointer dangling.
    sheet = f.view->keystrokeSheet();
    EXPECT_EQ(f.view->keystrokeToAssign(), (std::pair<quint16, quint64>{0, 0}));
    EXPECT_EQ(sheet->combinationButton()->shownText(), "No key combination");
    sheet->combinationButton()->click();
    QTest::keyClick(sheet, Qt::Key_K, Qt::MetaModifier);
    // Saving goes further than Cancel: it writes the binding and closes the selection sheet as
    // well.
    sheet->saveButton()->click();
    EXPECT_EQ(f.selected, MappingAction::keystroke(40, EventFlags::command));
    EXPECT_FALSE(f.view->isVisible());
}

// The simulated panels give their answers in list order, one per click. A cancel and a failure
// both leave the sheet open and the selection at its default, so the user can try again; a chosen
// path is written and closes the sheet.
TEST(ActionSelectionView, TheFilePanelsPathCancelAndError)
{
    SelectionFixture f;
    f.sim.openPanels.answers = {SimOpenPanels::Answer::cancelled(),
                                SimOpenPanels::Answer::failed("No portal"),
                                SimOpenPanels::Answer::chosen("/home/me/Notes.txt")};
    f.open();
    f.placeholder(false)->click();
    EXPECT_TRUE(f.view->isVisible());
    EXPECT_EQ(f.selected, MappingAction());
    f.placeholder(false)->click();
    EXPECT_TRUE(f.view->isVisible());
    EXPECT_EQ(f.selected, MappingAction());
    const QList<SystemLogEntry> entries = f.sim.systemLog.recentEntries(kSubsystem, TimePoint{});
    // One entry after a cancel and a failure means that cancelling isn't logged as an error.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].message, "File picker error: No portal");
    EXPECT_EQ(entries[0].level, SystemLogLevel::Error);
    f.placeholder(false)->click();
    EXPECT_EQ(f.selected, MappingAction::openFileOrApp(QStringLiteral("/home/me/Notes.txt")));
    EXPECT_FALSE(f.view->isVisible());
    // Each of the three clicks brought up a panel, including the one right after the failure.
    EXPECT_EQ(f.sim.openPanels.shownOver.size(), 3u);
}

// The entries depend on the kind of gesture and on the callbacks given to the tile. A built-in
// gesture can just be duplicated, while a custom one can also be edited and deleted.
TEST(ActionSelectionView, TileMenusHoldTheEntriesTheirKindAndCallbacksAllow)
{
    SelectionFixture f;
    f.storeGesture(QStringLiteral("C1"), QStringLiteral("Browser tabs"));
    f.open();
    // Built-in tiles come before the custom ones, so index 0 is not the stored gesture.
    GestureCell* builtIn = f.view->tiles()[0];
    GestureCell* custom = f.view->tile(QStringLiteral("customGesture.C1"));
    ASSERT_NE(custom, nullptr);
    EXPECT_FALSE(builtIn->isCustom());
    EXPECT_EQ(menuTexts(builtIn->menu()), QStringList{QStringLiteral("Duplicate")});
    EXPECT_EQ(menuTexts(custom->menu()),
              (QStringList{QStringLiteral("Edit"), QStringLiteral("Duplicate"), QStringLiteral("Delete")}));
    EXPECT_EQ(builtIn->badge()->text(), "Built-in");
    EXPECT_EQ(custom->badge()->text(), "Custom");
    EXPECT_TRUE(saveWithMenu(*builtIn, builtIn->menu(), builtIn->menuButton(), "gesture-tile-built-in.png"));
    EXPECT_TRUE(saveWithMenu(*custom, custom->menu(), custom->menuButton(), "gesture-tile-custom.png"));

    // A tile built without callbacks keeps its menu button but has an empty menu behind it. It is
    // declared after the fixture and so destroyed before the preferences it was given.
    GestureCell bare(GestureInfo{QStringLiteral("Bare"), {}}, false, {}, true, true, f.sim.preferences);
    // A child of a hidden widget doesn't count as visible, so the tile must be shown before its
    // button is asked.
    bare.show();
    EXPECT_TRUE(bare.menuButton()->isVisible());
    EXPECT_TRUE(bare.menu()->actions().isEmpty());
    EXPECT_EQ(bare.menuButton()->popupMode(), QToolButton::InstantPopup);
}

// Keeps one sheet open while gestures disappear in two ways: C1 straight from the store, then C2
// through the sheet's own menu and prompt.
TEST(ActionSelectionView, EditOfAVanishedGestureDoesNothingAndDeleteReloads)
{
    SelectionFixture f;
    f.storeGesture(QStringLiteral("C1"), QStringLiteral("First"));
    f.storeGesture(QStringLiteral("C2"), QStringLiteral("Second"));
    f.selected = MappingAction::customGesture(QStringLiteral("C2"));
    f.open();
    ASSERT_EQ(f.selectedTiles().size(), 1);
    EXPECT_EQ(f.selectedTiles()[0]->info().name, "Second");
    // A custom tile may lie outside the visible part of the strip, so it is scrolled into view for
    // the picture.
    f.view->strip()->ensureWidgetVisible(f.view->tile(QStringLiteral("customGesture.C2")));
    EXPECT_TRUE(SheetsFixture::save(*f.view, "action-selection-custom-selected.png"));
    EXPECT_TRUE(saveWithMenu(*f.view, f.view->gestureMenu(), f.view->gestureMenuButton(),
                             "action-selection-gesture-menu.png"));

    // The sheet isn't told about this, so its tile for C1 is still there to be triggered. Edit has
    // to look the gesture up in the store, find nothing and open no editor.
    f.gestures.deleteCustomGesture(QStringLiteral("C1"));
    trigger(f.view->tile(QStringLiteral("customGesture.C1"))->menu(), QStringLiteral("Edit"));
    EXPECT_EQ(f.view->gestureEditor(), nullptr);

    // Deleting asks first: Cancel keeps the gesture, Delete removes it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::NoButton}) {
        // The tile is looked up anew on each pass, since a reload may have replaced it.
        trigger(f.view->tile(QStringLiteral("customGesture.C2"))->menu(), QStringLiteral("Delete"));
        SheetsFixture::settle();
        QMessageBox* prompt = f.view->deletePrompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->text(), QStringLiteral("Delete the gesture \"Second\"?"));
        // C1 has already gone, so a count of 1 means that C2 is still stored.
        EXPECT_EQ(f.gestures.customGestures().size(), 1) << "nothing deleted while it asks";
        if (answer == QMessageBox::Cancel) {
            EXPECT_TRUE(SheetsFixture::save(*prompt, "action-selection-delete-prompt.png"));
            prompt->button(QMessageBox::Cancel)->click();
            SheetsFixture::settle();
            EXPECT_EQ(f.gestures.customGestures().size(), 1);
            EXPECT_NE(f.view->tile(QStringLiteral("customGesture.C2")), nullptr);
        } else {
            // This is the NoButton pass. The delete button is found by its role, while Cancel is
            // found by its standard value.
            for (QAbstractButton* button : prompt->buttons()) {
                if (prompt->buttonRole(button) == QMessageBox::DestructiveRole)
                    button->click();
            }
            SheetsFixture::settle();
        }
    }
    // The store and the view's own list are checked apart, because a deletion without a reload
    // would empty just the first.
    EXPECT_TRUE(f.gestures.customGestures().isEmpty());
    EXPECT_TRUE(f.view->customGestures().isEmpty());
    EXPECT_EQ(f.view->tile(QStringLiteral("customGesture.C2")), nullptr);
    // The binding keeps the deleted gesture; nothing shows it.
    EXPECT_EQ(f.selected, MappingAction::customGesture(QStringLiteral("C2")));
    EXPECT_TRUE(f.selectedTiles().isEmpty());
    EXPECT_TRUE(f.view->gestureMenu()->actions().isEmpty());
}

// Duplicating asks for a name, and Return accepts the suggested one. The copy takes over the
// description and the actions, gets an id of its own and turns the instant indicator on.
TEST(ActionSelectionView, TheDuplicateOfABuiltInGestureIsACustomCopy)
{
    SelectionFixture f;
    f.open();
    GestureCell* builtIn = f.view->tiles()[1];
    // A copy, because storing the duplicate reloads the tiles and `builtIn` may not be valid after
    // that.
    const GestureInfo source = builtIn->info();
    trigger(builtIn->menu(), QStringLiteral("Duplicate"));
    // The prompt deletes itself once closed, which events processed later may carry out.
    QPointer<DuplicateGestureNamePrompt> prompt = f.view->duplicatePrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->name(), source.name + QStringLiteral(" Copy"));
    QTest::keyClick(prompt->nameField(), Qt::Key_Return);
    SheetsFixture::settle();
    const QList<CustomGestureConfig> stored = f.gestures.customGestures();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name(), source.name + QStringLiteral(" Copy"));
    EXPECT_EQ(stored[0].description(), source.description);
    // The values are listed as click, top, bottom, left, right, the member order of
    // DirectionalGestureActions, which differs from how one would read the preview.
    EXPECT_EQ(stored[0].actions(),
              (DirectionalGestureActions{source.clickAction, source.topAction, source.bottomAction,
                                         source.leftAction, source.rightAction}));
    EXPECT_TRUE(stored[0].showIndicatorInstantly());
    // The id has to be an upper-case UUID without braces: groups of 8, 4, 4, 4 and 12 hex digits,
    // which makes 36 characters with the four hyphens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(stored[0].id())
                    .hasMatch());
    // The source is dropped once the copy is stored, so the view doesn't hold on to a finished
    // request.
    EXPECT_FALSE(f.view->duplicateSource().has_value());
    // Both outcomes are accepted. The QPointer turns null if the prompt has been deleted by now;
    // otherwise the prompt must at least be hidden.
    EXPECT_TRUE(!prompt || !prompt->isVisible());
    EXPECT_NE(f.view->tile(QStringLiteral("customGesture.") + stored[0].id()), nullptr);
}

// Saves an untouched editor twice. The second save must add a gesture rather than replace the
// first, which works because each editor gets a new id. Creating a gesture also doesn't select it.
TEST(ActionSelectionView, CreateCustomThenSaveStoresItAndKeepsTheSelection)
{
    SelectionFixture f;
    f.selected = MappingAction(SimpleAction::launchpad);
    f.open();
    for (int i = 0; i < 2; ++i) {
        f.view->createCustomButton()->click();
        // Fetched inside the loop, as each click opens another editor.
        CustomGestureEditorView* editor = f.view->gestureEditor();
        ASSERT_NE(editor, nullptr);
        editor->saveButton()->click();
        SheetsFixture::settle();
    }
    const QList<CustomGestureConfig> stored = f.gestures.customGestures();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_NE(stored[0].id(), stored[1].id());
    // Compares whole lists, so the view has to show the stored gestures in the order of the store.
    EXPECT_EQ(f.view->customGestures(), stored);
    EXPECT_EQ(f.view->tiles().size(), 10);
    EXPECT_EQ(f.selected, MappingAction(SimpleAction::launchpad));
    EXPECT_TRUE(f.view->isVisible());
}

// ---- The custom gesture editor

struct EditorFixture : SelectionFixture {
    // Filled by the editor's save callback in place of the gesture store, so a test sees exactly
    // what was handed over and how often.
    std::vector<CustomGestureConfig> saved;
    CustomGestureEditorView* editor = nullptr;

    // An empty optional opens the editor for a new gesture, a value opens it on that gesture.
    void openEditor(std::optional<CustomGestureConfig> gesture)
    {
        // The callback captures the fixture, so the fixture must be alive whenever the editor
        // saves.
        editor = new CustomGestureEditorView(&window, std::move(gesture), services,
                                             [this](const CustomGestureConfig& g) { saved.push_back(g); });
        editor->present();
        settle();
    }
};

// A new gesture can be saved without filling in anything. It then has the default name, no actions
// and the instant indicator on.
TEST(CustomGestureEditorView, ANewGestureSavedAtOnce)
{
    EditorFixture f;
    f.openEditor(std::nullopt);
    EXPECT_EQ(f.editor->titleLabel()->text(), "Custom Gesture");
    EXPECT_EQ(f.editor->nameField()->text(), "New Gesture");
    EXPECT_TRUE(f.editor->descriptionField()->toPlainText().isEmpty());
    EXPECT_TRUE(f.editor->indicatorSwitch()->isChecked());
    EXPECT_TRUE(SheetsFixture::save(*f.editor, "gesture-editor-new.png"));
    f.editor->saveButton()->click();
    ASSERT_EQ(f.saved.size(), 1u);
    // The saved gesture must carry the id that the editor reports. The next two checks give its
    // form: 36 characters and no lower-case letter, since toUpper() changes nothing.
    EXPECT_EQ(f.saved[0].id(), f.editor->gestureId());
    EXPECT_EQ(f.saved[0].id().size(), 36);
    EXPECT_EQ(f.saved[0].id(), f.saved[0].id().toUpper());
    EXPECT_EQ(f.saved[0].actions(), DirectionalGestureActions{});
    EXPECT_TRUE(f.saved[0].showIndicatorInstantly());
    EXPECT_FALSE(f.editor->isVisible());
}

// Visits the chooser four times in one editor: top closed from the title bar, top set, left
// disabled, top closed by its button. At the end just the top action is left.
TEST(CustomGestureEditorView, ADirectionIsChosenWithoutGesturesAndWrittenBackHoweverTheChooserCloses)
{
    EditorFixture f;
    DirectionalGestureActions actions;
    actions.leftAction = MappingAction(SimpleAction::missionControlSpaceLeft);
    // The indicator is passed as false, the opposite of a new gesture's default, so the last check
    // shows that the editor kept it.
    f.openEditor(CustomGestureConfig(QStringLiteral("E1"), QStringLiteral("Spaces"), QStringLiteral("Left"),
                                     actions, false));
    EXPECT_EQ(f.editor->titleLabel()->text(), "Custom Gesture");

    // An unset direction opens on "Disable"; closing from the title bar leaves it unset.
    f.editor->preview()->cell(GestureDirection::top)->click();
    // The chooser is the selection sheet with its gestures hidden. That also removes the default
    // entry, and it keeps a gesture from being assigned to a direction of another gesture.
    ActionSelectionView* chooser = f.editor->chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(f.editor->editingDirection(), GestureDirection::top);
    EXPECT_TRUE(chooser->disableEntry()->isSelected());
    EXPECT_EQ(chooser->defaultEntry(), nullptr);
    EXPECT_FALSE(chooser->sectionIds().contains(QStringLiteral("other")));
    EXPECT_TRUE(chooser->tiles().isEmpty());
    chooser->close();
    SheetsFixture::settle();
    // The chooser showed "Disable", and that comes back as an empty optional rather than as an
    // action of its own.
    EXPECT_FALSE(f.editor->action(GestureDirection::top).has_value());
    EXPECT_FALSE(f.editor->editingDirection().has_value());

    // A choice sets it.
    f.editor->preview()->cell(GestureDirection::top)->click();
    f.editor->chooser()
        ->cell(QStringLiteral("simpleAction.") + QString(MappingAction::rawValue(SimpleAction::launchpad)))
        ->click();
    SheetsFixture::settle();
    // An empty optional doesn't equal a value, so this also fails if the direction is unset.
    EXPECT_EQ(f.editor->action(GestureDirection::top), MappingAction(SimpleAction::launchpad));

    // "Disable" clears a set direction; the close button keeps what it had.
    f.editor->preview()->cell(GestureDirection::left)->click();
    // The next direction is clicked without settling in between. The result for left must still
    // reach left and not the direction opened after it.
    f.editor->chooser()->disableEntry()->click();
    f.editor->preview()->cell(GestureDirection::top)->click();
    f.editor->chooser()->closeButton()->click();
    SheetsFixture::settle();
    EXPECT_FALSE(f.editor->action(GestureDirection::left).has_value());
    EXPECT_EQ(f.editor->action(GestureDirection::top), MappingAction(SimpleAction::launchpad));

    // A name made of blanks is accepted and saved as typed, neither trimmed nor replaced by the
    // default.
    f.editor->nameField()->setText(QStringLiteral("   "));
    // No real pointer is over the cell, so the enter event is sent by hand to give the picture its
    // hover state.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(f.editor->preview()->cell(GestureDirection::right), &enter);
    EXPECT_TRUE(SheetsFixture::save(*f.editor, "gesture-editor-hovered.png"));
    f.editor->saveButton()->click();
    ASSERT_EQ(f.saved.size(), 1u);
    EXPECT_EQ(f.saved[0].id(), "E1");
    EXPECT_EQ(f.saved[0].name(), "   ");
    // In the order click, top, bottom, left, right, Launchpad stands second. The left action that
    // the gesture came with is gone.
    EXPECT_EQ(f.saved[0].actions(),
              (DirectionalGestureActions{std::nullopt, MappingAction(SimpleAction::launchpad), std::nullopt,
                                         std::nullopt, std::nullopt}));
    EXPECT_FALSE(f.saved[0].showIndicatorInstantly());
}

// Makes the same change twice through the sheet's Edit entry, discarding it the first time and
// saving it the second. The neighbour E2 is there to show that nothing is added or moved.
TEST(CustomGestureEditorView, EditingReplacesInPlaceAndTheCloseButtonDiscards)
{
    SelectionFixture f;
    const CustomGestureConfig original = f.storeGesture(QStringLiteral("E1"), QStringLiteral("Spaces"));
    f.storeGesture(QStringLiteral("E2"), QStringLiteral("Other"));
    f.open();
    trigger(f.view->tile(QStringLiteral("customGesture.E1"))->menu(), QStringLiteral("Edit"));
    CustomGestureEditorView* editor = f.view->gestureEditor();
    ASSERT_NE(editor, nullptr);
    editor->nameField()->setText(QStringLiteral("Changed"));
    EXPECT_TRUE(SheetsFixture::save(*editor, "gesture-editor-edited.png"));
    editor->closeButton()->click();
    SheetsFixture::settle();
    // Compares with the copy from before the edit, so any field written despite the close button
    // would be noticed.
    EXPECT_EQ(f.gestures.customGestures()[0], original);

    trigger(f.view->tile(QStringLiteral("customGesture.E1"))->menu(), QStringLiteral("Edit"));
    f.view->gestureEditor()->nameField()->setText(QStringLiteral("Changed"));
    f.view->gestureEditor()->saveButton()->click();
    SheetsFixture::settle();
    const QList<CustomGestureConfig> stored = f.gestures.customGestures();
    // Saving under a known id replaces that gesture; taken as new it would have made a third. E1
    // also keeps its place at the front.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].id(), "E1");
    EXPECT_EQ(stored[0].name(), "Changed");
    // Looked up again after the save, so this shows that the strip has picked up the new name.
    EXPECT_EQ(f.view->tile(QStringLiteral("customGesture.E1"))->info().name, "Changed");
}

// The sheet is 520 by 800. With 768 - 40 = 728 to fit into, the height drops to 728; with 1080 it
// stays at 800. The width is 520 in both cases.
TEST(CustomGestureEditorView, IsShortenedToFitItsScreen)
{
    EXPECT_EQ(Sheet::fittedSize(CustomGestureEditorView::sheetSize, 768 - 40), QSize(520, 728));
    EXPECT_EQ(Sheet::fittedSize(CustomGestureEditorView::sheetSize, 1080), QSize(520, 800));
    EditorFixture f;
    f.openEditor(std::nullopt);
    // The screen differs between machines, so the real editor is held to a limit instead of a
    // fixed height.
    EXPECT_LE(f.editor->height(), f.editor->screen()->availableGeometry().height());
    // The Save button stays reachable by scrolling.
    f.editor->scrollArea()->ensureWidgetVisible(f.editor->saveButton());
    SheetsFixture::settle();
    // A widget scrolled out of its viewport has an empty visible region, so a height above 0 means
    // that part of the button can be seen.
    EXPECT_TRUE(f.editor->saveButton()->visibleRegion().boundingRect().height() > 0);
}

}  // namespace
