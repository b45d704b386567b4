/*
 * Shows the home window in each looked-at language, once with a mouse connected and once with the
 * compositor helper needed, and checks its texts, fit and direction. Both tests load the language
 * first, then set up the simulated devices or helper state, and only then build the window. The
 * texts go through textProblems against the language's Catalogue, and pictures are saved for
 * looking at by eye. The gear menu is never popped up, so its entries are passed to the check by
 * hand and its picture is painted in by withMenu.
 */
#include "translations/LocalizedViews.h"

#include "shell/home/HomeFixture.h"
#include "shell/home/LanguageSelectorView.h"
#include "ui/kit/HomeBanners.h"

#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class LocalizedHome : public testing::TestWithParam<QString> {};

// The window with its gear menu drawn open above the gear button.
QImage withMenu(QWidget& window, QMenu* menu, QWidget* button)
{
    // The menu has not been shown, so its style and size must be settled here; the position below
    // is worked out from its width and height.
    menu->ensurePolished();
    menu->adjustSize();
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    const QPoint at = button->mapTo(&window, QPoint(0, 0));
    // Left to right the menu's right edge meets the button's: a button at 700, 30 wide, puts a 200
    // wide menu at 530. Right to left the left edges meet. Negative positions are raised to 0 when
    // drawing, so a menu taller than the space above the button starts at the window's top.
    const int x = window.isRightToLeft() ? at.x() : at.x() + button->width() - menu->width();
    painter.drawPixmap(std::max(0, x), std::max(0, at.y() - menu->height()), menu->grab());
    return image;
}

TEST_P(LocalizedHome, ReadsInTheLanguageFitsAndMirrorsRightToLeft)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed) << "no translation for " << GetParam().toStdString();
    const Catalogue catalogue(GetParam());
    HomeFixture f;
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    HomeWindow window(QStringLiteral("Tervalin"), f.viewServices());
    window.showAndActivate();
    f.advance(0ms);

    SettingsButtonView* gear = window.homeView()->settingsButton();
    QMenu* settingsMenu = gear->settingsMenu();
    int translated = 0;
    // Closed menus are not visible children of the window, so both are named here; their entries
    // count towards `translated` too.
    const QStringList problems =
        textProblems(&window, catalogue, translated,
                     {settingsMenu, window.homeView()->languageSelector()->languageMenu()});
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_GE(translated, 6);
    // The login entry is expected first in the menu. Being in the catalogue is not enough, as a
    // translation may equal its source, so the English wording is ruled out as well.
    const QString startAtLogin = settingsMenu->actions().value(0)->text();
    EXPECT_TRUE(catalogue.translations.contains(startAtLogin)) << startAtLogin.toStdString();
    EXPECT_NE(startAtLogin, QStringLiteral("Start at login"));

    // Qt's own texts (standard buttons, file dialogs) come in the same language.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    const bool rightToLeft = GetParam() == QLatin1String("ar");
    EXPECT_EQ(window.layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    EXPECT_EQ(settingsMenu->layoutDirection(), window.layoutDirection());

    EXPECT_TRUE(saveImage(window.grab().toImage(), QStringLiteral("l10n-home-%1.png").arg(GetParam())));
    EXPECT_TRUE(saveImage(withMenu(window, settingsMenu, gear),
                          QStringLiteral("l10n-home-gear-%1.png").arg(GetParam())));
}

// The banner that tells how to turn the compositor helper on, over the grid.
TEST_P(LocalizedHome, TheHelperBannerReadsInTheLanguageAndFits)
{
    InterfaceLanguage language(GetParam());
    ASSERT_TRUE(language.installed) << "no translation for " << GetParam().toStdString();
    const Catalogue catalogue(GetParam());
    HomeFixture f;
    f.sim.compositorHelper.needed = true;
    HomeWindow window(QStringLiteral("Tervalin"), f.viewServices());
    window.showAndActivate();
    f.advance(0ms);
    // If a page is open, its back button leads to the grid, where the banner is looked for.
    if (HomePage* page = window.homeView()->currentPage()) {
        page->backButton()->click();
        f.advance(0ms);
    }
    HomeBanner* banner = window.homeView()->helperBanner();
    ASSERT_TRUE(banner->isVisible());
    int translated = 0;
    const QStringList problems = textProblems(&window, catalogue, translated);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(catalogue.translations.contains(banner->button()->text())) << banner->button()->text().toStdString();
    // The command has to stay as it is in every language, since the reader types it into a
    // terminal.
    EXPECT_TRUE(banner->text().contains(QStringLiteral("gnome-extensions enable targets@tervalin.org")));
    EXPECT_TRUE(saveImage(window.grab().toImage(), QStringLiteral("l10n-home-helper-%1.png").arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalizedHome, testing::ValuesIn(kLookedAtLanguages),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
