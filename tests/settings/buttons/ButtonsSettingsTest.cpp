/*
 * Tests the whole buttons page as one widget, with the application chosen through schemeState, as
 * the window's indicator does, and not directly through buttonsState. The page passes that choice
 * on, and its list then mixes the application's own rows with inherited ones. Overriding, changing
 * and deleting are followed step by step in both schemes' JSON, where the global scheme must stay
 * the same text throughout. Rows are fetched again after each edit, and pictures of the page are
 * saved along the way.
 */
#include "ButtonsFixture.h"

#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonMappingListItem.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/ClickDebouncingSection.h"

#include <QEnterEvent>
#include <QPropertyAnimation>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Sends the enter event straight to the row, so no real pointer is needed, and then jumps the fade
// to its end so that the final state can be checked without waiting. Rows without a fade are
// accepted.
void buttonsSettingsHover(QWidget& row)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&row, &enter);
    // The cast is unchecked, so the widget passed in has to be a ButtonMappingListItem.
    auto* item = static_cast<ButtonMappingListItem*>(&row);
    if (item->fade())
        item->fade()->setCurrentTime(item->fade()->duration());
}

TEST(ButtonsSettings, PageWithDebouncingOnAndOwnAndInheritedRows)
{
    ButtonsFixture f(
        QStringLiteral("[%1, %2]")
            .arg(mouseScheme(R"({"universalBackForward": true,
                                             "clickDebouncing": {"timeout": 80, "buttons": [0, 2]},
                                             "mappings": [{"button": 2, "action": "missionControl"},
                                                          {"button": 3, "action": "media.volumeUp"},
                                                          {"scroll": "up", "control": true, "action": "zoom.in"}]})"),
                 appScheme(R"("buttons": {"mappings": [{"button": 3, "option": true, "action": "launchpad"},
                                                                    {"button": 4, "action": "showDesktop"}]})")));
    f.schemeState.setCurrentApp(QStringLiteral("com.example.a"));
    ButtonsSettings page(f.services());
    page.resize(650, 760);
    page.show();
    f.settle();
    EXPECT_TRUE(page.clickDebouncing()->detailRows()->isVisible());
    const QList<ButtonMappingListItem*> rows = page.assignedActions()->rows();
    // Three global mappings and two of the application's own. Nothing is overridden here: button 3
    // with option is a different trigger from button 3 alone, so both are listed.
    ASSERT_EQ(rows.size(), 5);
    buttonsSettingsHover(*rows[2]);
    f.settle();
    // Showing the controls under the pointer marks this row as one of the application's own;
    // inherited rows keep them hidden, as the next test checks.
    EXPECT_TRUE(rows[2]->areControlsShown());
    EXPECT_TRUE(page.grab().save(PagesFixture::outputPath(QStringLiteral("buttons-page.png"))));

    // Without the application: the global scheme alone, and the tracking speed below.
    f.schemeState.setCurrentApp(std::nullopt);
    f.settle();
    // The application's two mappings drop out and the three global ones remain.
    EXPECT_EQ(page.assignedActions()->rows().size(), 3);
    EXPECT_TRUE(page.assignedActions()->trackingSection()->isVisible());
    EXPECT_TRUE(page.grab().save(PagesFixture::outputPath(QStringLiteral("buttons-page-global.png"))));
}

// With an application chosen in the window's application indicator, the page edits that
// application's scheme: the mappings for all applications are shown inherited, offer no Edit
// or delete, and an override copies one into a scheme made for the application; changing and
// deleting it then leave the scheme for all applications as it was.
TEST(ButtonsSettings, AnApplicationChosenInTheIndicatorIsEditedInItsOwnScheme)
{
    // Written without spaces and in the order in which the scheme is stored, because this same
    // text is both the input and the value that scheme 0 is compared with after each edit.
    const QString global = QStringLiteral(R"({"mappings":[{"button":1,"option":true,"action":"missionControl"},)"
                                          R"({"button":3,"action":"media.volumeUp"}]})");
    ButtonsFixture f(QStringLiteral("[%1]").arg(mouseScheme(global.toUtf8().constData())));
    f.schemeState.setCurrentApp(QStringLiteral("com.example.a"));
    ButtonsSettings page(f.services());
    page.resize(650, 760);
    page.show();
    f.settle();
    // The page has carried the choice over from schemeState; the test never sets buttonsState
    // itself.
    EXPECT_EQ(f.buttonsState.selectedApp(), QStringLiteral("com.example.a"));
    QList<ButtonMappingListItem*> rows = page.assignedActions()->rows();
    ASSERT_EQ(rows.size(), 2);
    for (ButtonMappingListItem* row : rows) {
        // Each row is hovered although it is inherited, to show that the pointer brings out
        // Override and not Edit and Delete.
        buttonsSettingsHover(*row);
        f.settle();
        EXPECT_TRUE(row->showsBadge());
        EXPECT_FALSE(row->areControlsShown());
        ASSERT_NE(row->overrideButton(), nullptr);
        EXPECT_TRUE(row->overrideButton()->isVisible());
    }
    EXPECT_FALSE(page.assignedActions()->trackingSection()->isVisible());
    EXPECT_TRUE(page.grab().save(PagesFixture::outputPath(QStringLiteral("buttons-page-inherited.png"))));

    // Overriding creates the second scheme, which did not exist before, and copies just this one
    // mapping into it.
    rows[0]->overrideButton()->click();
    f.settle();
    ASSERT_EQ(f.configuration.configuration().schemes.size(), 2);
    EXPECT_EQ(f.buttons(0), global);
    // The copy is exact: no repeat key is added, since the original has none. One appears only
    // when the action is changed below.
    EXPECT_EQ(f.buttons(1), R"({"mappings":[{"button":1,"option":true,"action":"missionControl"}]})");
    rows = page.assignedActions()->rows();
    // Still two rows, because the copy has the same trigger as the global mapping and hides it.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0]->showsBadge());
    // An own row may have no Override button or a hidden one; both are accepted.
    EXPECT_FALSE(rows[0]->overrideButton() && rows[0]->overrideButton()->isVisible());
    EXPECT_TRUE(rows[1]->showsBadge());

    rows[0]->beginActionSelection();
    f.actionSheet.choose(MappingAction(MappingAction::SimpleAction::showDesktop));
    f.settle();
    EXPECT_EQ(f.buttons(0), global);
    EXPECT_EQ(f.buttons(1), R"({"mappings":[{"button":1,"repeat":false,"option":true,"action":"showDesktop"}]})");

    // With the application's only mapping gone, the global one for the same trigger shows through
    // again, so all rows carry the badge.
    page.assignedActions()->deleteMapping(page.assignedActions()->rows()[0]->mapping());
    f.settle();
    EXPECT_EQ(f.buttons(0), global);
    for (ButtonMappingListItem* row : page.assignedActions()->rows())
        EXPECT_TRUE(row->showsBadge());

    // The indicator's later choice is followed too.
    f.schemeState.setCurrentApp(std::nullopt);
    f.settle();
    EXPECT_EQ(f.buttonsState.selectedApp(), std::nullopt);
    EXPECT_TRUE(page.assignedActions()->trackingSection()->isVisible());
}

}  // namespace
