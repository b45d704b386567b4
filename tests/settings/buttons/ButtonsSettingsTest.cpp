#include "ButtonsFixture.h"

#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonMappingListItem.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/ClickDebouncingSection.h"

#include <QEnterEvent>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

namespace {

void buttonsSettingsHover(QWidget& row)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&row, &enter);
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
    f.buttonsState.setSelectedApp(QStringLiteral("com.example.a"));
    ButtonsSettings page(f.services());
    page.resize(650, 760);
    page.show();
    f.settle();
    EXPECT_TRUE(page.clickDebouncing()->detailRows()->isVisible());
    const QList<ButtonMappingListItem*> rows = page.assignedActions()->rows();
    ASSERT_EQ(rows.size(), 5);
    buttonsSettingsHover(*rows[2]);
    f.settle();
    EXPECT_TRUE(rows[2]->areControlsShown());
    EXPECT_TRUE(page.grab().save(PagesFixture::outputPath(QStringLiteral("buttons-page.png"))));

    // Without the application: the global scheme alone, and the tracking speed below.
    f.buttonsState.setSelectedApp(std::nullopt);
    f.settle();
    EXPECT_EQ(page.assignedActions()->rows().size(), 3);
    EXPECT_TRUE(page.assignedActions()->trackingSection()->isVisible());
    EXPECT_TRUE(page.grab().save(PagesFixture::outputPath(QStringLiteral("buttons-page-global.png"))));
}

}  // namespace
