/*
 * Checks the status item's two menus, the Qt one and the one handed to the tray host, in each
 * looked-at language. One test loads the language before the status item is made, the other after
 * it, so both orders of start-up are covered. The host's menu is read from the simulated tray as
 * plain titles, while the Qt menu can also be measured and grabbed.
 */
#include "translations/LocalizedViews.h"

#include "shell/ShellFixture.h"

#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

class LocalizedTrayMenu : public testing::TestWithParam<QString> {};

TEST_P(LocalizedTrayMenu, BothMenusReadInTheLanguage)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    const Catalogue catalogue(GetParam());
    ShellFixture f;
    // The hook is set before the first call of statusItem() in this test, so it is in place when
    // the menu is made.
    f.hooks.galleryView = [] {
        auto* gallery = new QLabel(QStringLiteral("(gallery)"));
        gallery->setFixedSize(260, 80);
        return gallery;
    };
    QMenu& menu = f.statusItem().mainBarMenu();
    menu.popup(QPoint(100, 100));
    int translated = 0;
    // The menu is passed twice: as root for its window title and child widgets, and in the list
    // for its actions, which are not widgets.
    const QStringList problems = textProblems(&menu, catalogue, translated, {&menu});
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Check for Updates..., Report a Problem..., Quit.
    EXPECT_GE(translated, 3);
    // The tray host's own menu says the same.
    QStringList hostTitles;
    for (const auto& item : f.sim.tray.contextMenu)
        if (!item.separator)
            hostTitles << item.title;
    // The lookup returns the source text when no translation is loaded, so the title must also
    // differ from "Quit".
    EXPECT_TRUE(hostTitles.contains(QCoreApplication::translate("StatusItem", "Quit")))
        << hostTitles.join(u'|').toStdString();
    EXPECT_FALSE(hostTitles.contains(QStringLiteral("Quit")));
    EXPECT_EQ(menu.layoutDirection(), GetParam() == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_TRUE(saveImage(menu.grab().toImage(), QStringLiteral("l10n-tray-menu-%1.png").arg(GetParam())));
    menu.close();
}

// The status item is made at start-up before the language is loaded: both menus follow the
// language loaded after them.
TEST_P(LocalizedTrayMenu, MenusMadeBeforeTheLanguageLoadsFollowIt)
{
    // The order is the point here: fixture and status item first, language second.
    ShellFixture f;
    f.statusItem();
    // The host's menu must already have entries before the load, or there would be nothing to
    // follow the language.
    ASSERT_TRUE(f.sim.tray.contextMenu.size() > 1);
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed);
    QStringList hostTitles;
    for (const auto& item : f.sim.tray.contextMenu)
        if (!item.separator)
            hostTitles << item.title;
    for (const char* text : {"Settings...", "Report a Problem...", "Quit"})
        EXPECT_TRUE(hostTitles.contains(QCoreApplication::translate("StatusItem", text)))
            << text << ": " << hostTitles.join(u'|').toStdString();
    QMenu& menu = f.statusItem().mainBarMenu();
    QStringList titles;
    for (const QAction* action : menu.actions())
        titles << action->text();
    EXPECT_TRUE(titles.contains(QCoreApplication::translate("StatusItem", "Quit")))
        << titles.join(u'|').toStdString();
    EXPECT_FALSE(titles.contains(QStringLiteral("Quit")));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedTrayMenu, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
