/*
 * Tests one mapping row by itself, and a form layout that lines up controls. A row is built from a
 * mapping, two flags for where it comes from, a set of callbacks and a factory for the action
 * sheet. The tests send it enter and leave events, jump its fade to the end and look at which
 * buttons can be used. Calls counts what the row reports and FakeActionSheet stands in for the
 * sheet; both are declared before the row or its window, so that they outlive it.
 */
#include "ButtonsFixture.h"

#include "settings/buttons/ButtonMappingListItem.h"
#include "settings/buttons/ControlAlignment.h"

#include <QEnterEvent>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Simple = MappingAction::SimpleAction;

// Sends the event directly, so the result does not depend on where the real pointer is. Leaving is
// a plain QEvent, since Qt has no class of its own for it.
void hover(QWidget& row, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&row, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&row, &leave);
    }
}

// Jumps to the end of the fade, in or out, instead of waiting for it. Rows that never show
// controls may have no fade, and then nothing happens.
void finishFade(ButtonMappingListItem& row)
{
    if (row.fade())
        row.fade()->setCurrentTime(row.fade()->duration());
}

// The callbacks capture this object by address, so it must stay in place and outlive the row that
// holds them.
struct Calls {
    int edits = 0;
    int deletes = 0;
    QList<MappingAction> changes;

    ButtonMappingListItem::Callbacks callbacks(bool withActionChange = true)
    {
        ButtonMappingListItem::Callbacks result{
            .onEdit = [this] { ++edits; }, .onDelete = [this] { ++deletes; }, .onActionChange = {}};
        // Leaving onActionChange empty switches the row to its other behaviour, in which Edit
        // calls onEdit and opens no action sheet.
        if (withActionChange)
            result.onActionChange = [this](const MappingAction& action) { changes << action; };
        return result;
    }
};

TEST(ButtonMappingListItem, EditAndDeleteFadeInUnderThePointerOnOwnRowsOnly)
{
    ButtonsFixture f;
    FakeActionSheet sheet;
    // The controls depend on isCustom, while the badge and the hidden action text depend on
    // isFromGlobal. A row with neither flag therefore shows its action text but gets no controls
    // under the pointer.
    const struct {
        const char* name;
        bool isCustom;
        bool isFromGlobal;
        bool controlsUnderPointer;
        bool showsActionText;
    } cases[] = {
        {"own row", true, false, true, true},
        {"from global", false, true, false, false},
        {"neither", false, false, false, true},
    };
    for (const auto& c : cases) {
        Calls calls;
        ButtonMappingListItem row(mappingFrom(R"({"button": 3, "action": "missionControl"})"), c.isCustom,
                                  c.isFromGlobal, calls.callbacks(), f.sim.preferences, sheet.factory());
        row.resize(400, 30);
        row.show();
        EXPECT_EQ(row.height(), 30) << c.name;
        EXPECT_FALSE(row.areControlsShown()) << c.name;
        EXPECT_EQ(row.actionText()->isVisible(), c.showsActionText) << c.name;
        EXPECT_EQ(row.showsBadge(), c.isFromGlobal) << c.name;

        hover(row, true);
        finishFade(row);
        EXPECT_EQ(row.areControlsShown(), c.controlsUnderPointer) << c.name;
        // A missing Edit button counts as not shown, which also lets the check run for rows
        // without controls.
        EXPECT_EQ(row.editButton() && row.editButton()->isVisible() && row.editButton()->isEnabled(),
                  c.controlsUnderPointer)
            << c.name;
        if (c.controlsUnderPointer) {
            row.deleteButton()->click();
            EXPECT_EQ(calls.deletes, 1) << c.name;
        }

        // The leave event starts the fade out. The checks that follow have to come before
        // finishFade(), because they look at the state halfway.
        hover(row, false);
        if (c.controlsUnderPointer) {
            // Fading out: still drawn, but no longer clickable.
            EXPECT_EQ(row.fade()->state(), QAbstractAnimation::Running) << c.name;
            EXPECT_TRUE(row.deleteButton()->isVisible()) << c.name;
            EXPECT_FALSE(row.deleteButton()->isEnabled()) << c.name;
        }
        finishFade(row);
        EXPECT_FALSE(row.areControlsShown()) << c.name;
        if (!c.controlsUnderPointer)
            continue;
        EXPECT_EQ(row.fade()->duration(), 200) << c.name;
        // Faded out, the buttons are hidden and take no clicks.
        EXPECT_FALSE(row.deleteButton()->isVisible()) << c.name;
        EXPECT_FALSE(row.deleteButton()->isEnabled()) << c.name;
        // The faded-out buttons' container lets mouse events through, so it does not swallow
        // clicks meant for the row beneath it.
        EXPECT_TRUE(row.editButton()->parentWidget()->testAttribute(Qt::WA_TransparentForMouseEvents))
            << c.name;
    }
}

// The host hears of a change of action once, when the sheet closes, and only for another action.
TEST(ButtonMappingListItem, ActionSheetReportsOnlyAChangedActionWhenItCloses)
{
    ButtonsFixture f;
    const struct {
        const char* name;
        std::optional<MappingAction> choice;
        QList<MappingAction> reported;
    } cases[] = {
        {"closed without a choice", std::nullopt, {}},
        {"the same action again", MappingAction(Simple::missionControl), {}},
        {"another action", MappingAction(Simple::launchpad), {MappingAction(Simple::launchpad)}},
    };
    for (const auto& c : cases) {
        FakeActionSheet sheet;
        Calls calls;
        QWidget window;
        auto* row =
            new ButtonMappingListItem(mappingFrom(R"({"button": 3, "action": "missionControl"})"), true,
                                      false, calls.callbacks(), f.sim.preferences, sheet.factory(), &window);
        window.show();
        // The fade is not finished here: click() has no effect on a disabled button, so Edit has
        // to be enabled as soon as the pointer is on the row.
        hover(*row, true);
        row->editButton()->click();
        ASSERT_EQ(sheet.opened, 1) << c.name;
        // The sheet opens with the row's current action already selected, which is what a later
        // choice is compared with.
        EXPECT_EQ(sheet.selected.value(), MappingAction(Simple::missionControl)) << c.name;
        EXPECT_EQ(sheet.sheet->windowModality(), Qt::WindowModal) << c.name;
        if (c.choice) {
            sheet.selected.setValue(*c.choice);
            EXPECT_TRUE(calls.changes.isEmpty()) << c.name << ": reported while the sheet is open";
        }
        // The sheet is closed with reject() even after a choice. What gets reported depends on the
        // selected action differing from the row's, not on how the dialog ended.
        sheet.sheet->reject();
        EXPECT_EQ(calls.changes, c.reported) << c.name;
        // With onActionChange set, Edit opens the sheet and leaves onEdit uncalled.
        EXPECT_EQ(calls.edits, 0) << c.name;
    }
}

TEST(ButtonMappingListItem, EditWithoutActionChangeCallsOnEditAndOpensNothing)
{
    ButtonsFixture f;
    FakeActionSheet sheet;
    Calls calls;
    ButtonMappingListItem row(mappingFrom(R"({"key": 12})"), true, false, calls.callbacks(false),
                              f.sim.preferences, sheet.factory());
    row.show();
    hover(row, true);
    row.editButton()->click();
    EXPECT_EQ(calls.edits, 1);
    EXPECT_EQ(sheet.opened, 0);
    // A mapping without action reads as Default.
    EXPECT_EQ(row.actionText()->text(), "Default");
}

TEST(ButtonMappingListItem, AnOpenSheetGoesWithItsRow)
{
    ButtonsFixture f;
    FakeActionSheet sheet;
    Calls calls;
    QWidget window;
    auto* row = new ButtonMappingListItem(mappingFrom(R"({"button": 4})"), true, false, calls.callbacks(),
                                          f.sim.preferences, sheet.factory(), &window);
    window.show();
    row->beginActionSelection();
    // The QPointer turns null when the dialog is destroyed. It is read right after the delete
    // without running the event loop, so the sheet has to go together with the row and not at some
    // later point, and without reporting a change.
    QPointer<QDialog> open = sheet.sheet;
    delete row;
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(calls.changes.isEmpty());
}

// Labelled rows put their controls' leading edges in one column however long the label; a row
// without a label is centred across the form.
TEST(ControlAlignment, ControlsShareOneLeadingEdgeAndUnlabelledRowsAreCentred)
{
    QWidget form;
    auto* layout = new ControlAlignment(&form);
    auto* shortControl = new QLineEdit;
    auto* longControl = new QPushButton(QStringLiteral("A button"));
    auto* centred = new QPushButton(QStringLiteral("Centred"));
    layout->addControlRow(QStringLiteral("Key"), shortControl);
    layout->addControlRow(QStringLiteral("A much longer label text"), longControl);
    layout->addSpanningRow(centred);
    form.resize(500, 200);
    form.show();
    // The geometry is only meaningful once the show and layout events have been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(shortControl->geometry().left(), longControl->geometry().left());
    EXPECT_GT(shortControl->geometry().left(), layout->labelForField(longControl)->geometry().left());
    // Centring is measured inside the layout's margins. One pixel of difference is allowed because
    // QRect::center() works in whole pixels and rounds for even widths.
    const QRect contents = form.contentsRect().marginsRemoved(layout->contentsMargins());
    EXPECT_NEAR(centred->geometry().center().x(), contents.center().x(), 1);
}

}  // namespace
