/*
 * Opens the real home window over the simulated services, clicks its widgets and reads back texts,
 * sizes, positions and the calls that reached the services. ShownHome shows the window in its
 * constructor, so whatever must hold at opening is set on the fixture before it is built. With no
 * mouse connected the default mouse's page covers the grid, and tests about the grid or its
 * banners first go back from it or connect a mouse. Later changes are followed by f.advance before
 * the widgets are read. The saved images are for looking at and are not compared with anything.
 */
#include "HomeFixture.h"

#include "platform/hid/sim/SimHidServiceClient.h"
#include "ui/kit/HomeBanners.h"
#include "shell/home/LanguageSelectorView.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The home window over the fixture, shown offscreen.
struct ShownHome {
    // The fixture must be declared before this object, so that the window is destroyed while its
    // services still exist. The advance lets the first page and the first visible tick happen
    // before a test looks.
    explicit ShownHome(HomeFixture& f) : window(QStringLiteral("Tervalin"), f.viewServices())
    {
        window.showAndActivate();
        f.advance(0ms);
    }
    HomeView& view() { return *window.homeView(); }
    // Fails only when the image cannot be written; what it shows is not checked.
    void save(const QString& name, const QImage& image)
    {
        EXPECT_TRUE(image.save(HomeFixture::outputPath(name))) << name.toStdString();
    }
    QImage grab() { return window.grab().toImage(); }
    // The window with an open menu drawn where it pops up.
    QImage grabWithMenu(QMenu* menu, QWidget* button)
    {
        // The menu's bottom edge meets the button's top edge: a button at y 560 and a menu 300
        // high give y 260.
        const QPoint at = button->mapTo(&window, QPoint(0, 0)) - QPoint(0, menu->sizeHint().height());
        QImage image = grab();
        QPainter painter(&image);
        // The right edges line up: a button at x 700, 80 wide, and a menu 200 wide put the menu at
        // x 580. A menu taller than the room above the button would start at a negative y, so it
        // is held at 0 and its top stays in the picture.
        painter.drawPixmap(at.x() + button->width() - menu->sizeHint().width(), std::max(0, at.y()),
                           menu->grab());
        return image;
    }
    HomeWindow window;
};

// Collects the labels at any depth below root. isVisibleTo asks whether a label would show if root
// did, so hidden labels are left out even when root itself is not on screen.
QStringList labelTexts(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root))
            texts << label->text();
    }
    return texts;
}

// Walks the window with nothing connected: the page that opens by itself, the grid behind it, then
// closing and showing the window again.
TEST(HomeWindowRender, NoDeviceOpensTheDefaultMouseAndShowsItsCards)
{
    HomeFixture f;
    ShownHome home(f);
    EXPECT_EQ(home.window.windowTitle(), QStringLiteral("Tervalin"));
    EXPECT_EQ(home.window.size(), QSize(800, 600));
    EXPECT_FALSE(home.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(home.window.windowFlags() & Qt::WindowMaximizeButtonHint);

    HomePage* page = home.view().currentPage();
    // Stops the test here if no page opened, since the next lines use the pointer.
    ASSERT_NE(page, nullptr) << "no mouse: the default mouse's page opens at once";
    EXPECT_EQ(page->title(), QStringLiteral("Default Mouse"));
    EXPECT_TRUE(f.deviceState.isDefaultMouseSelected());
    home.save(QStringLiteral("home-pushed-page.png"), home.grab());

    // Going back leaves the default mouse's card and the keyboard's, the two items the grid has
    // without devices.
    page->backButton()->click();
    f.advance(0ms);
    EXPECT_EQ(home.view().currentPage(), nullptr);
    const auto& cards = home.view().deviceSelectionView()->cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->lines().headline, QStringLiteral("Default Mouse"));
    EXPECT_EQ(cards[0]->lines().detail, QStringLiteral("Settings for new mice"));
    EXPECT_EQ(cards[1]->lines().kind, QStringLiteral("Keyboard Shortcuts"));
    EXPECT_EQ(home.view().exportButton()->title(), QStringLiteral("Export"));
    EXPECT_EQ(home.view().importButton()->title(), QStringLiteral("Import"));
    EXPECT_EQ(home.view().settingsButton()->title(), QStringLiteral("Settings"));
    EXPECT_EQ(home.view().languageSelector()->title(), QStringLiteral("English"));
    EXPECT_FALSE(home.view().permissionBanner()->isVisible());
    home.save(QStringLiteral("home-no-device.png"), home.grab());

    // Closing keeps the window and its navigation state. Showing it again must not repeat the
    // initial opening, although the conditions for it, no mouse and an empty path, are met again.
    home.window.close();
    EXPECT_FALSE(home.window.isVisible());
    home.window.showAndActivate();
    f.advance(0ms);
    EXPECT_EQ(home.view().currentPage(), nullptr) << "shown again: the same window, nothing pushed again";
}

// The walk through the running processes for programs that take the devices costs the
// device pages nothing: it runs only while the grid, whose banner names them, is in front.
TEST(HomeWindowRender, OtherProgramsAreLookedForOnlyWhileTheGridIsInFront)
{
    HomeFixture f;
    ShownHome home(f);
    HomePage* page = home.view().currentPage();
    ASSERT_NE(page, nullptr) << "no mouse: the default mouse's page is in front";
    // A baseline instead of zero, because opening the window may already have queried. Ten seconds
    // behind a page must add nothing to it.
    const int before = f.processes.programQueries;
    f.advance(10s);
    EXPECT_EQ(f.processes.programQueries, before);

    page->backButton()->click();
    f.advance(0ms);
    EXPECT_EQ(f.processes.programQueries, before + 1) << "back on the grid: looked for at once";
    // One period after the query made on returning, so exactly one more is due.
    f.advance(2000ms);
    EXPECT_EQ(f.processes.programQueries, before + 2);
}

TEST(HomeWindowRender, CardsSizeFromTheGridAndGrowWhileHovered)
{
    HomeFixture f;
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    auto touchpad = f.sim.hid.connect(SimDevices::acceleratedTouchpad());
    ShownHome home(f);
    // The mouse is connected but not current, and its presence also rules out the default mouse,
    // so the grid stays in front.
    EXPECT_EQ(home.view().currentPage(), nullptr) << "no current mouse: nothing opens";
    const auto& cards = home.view().deviceSelectionView()->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->lines().headline, QStringLiteral("MX"));
    EXPECT_EQ(cards[1]->lines().kind, QStringLiteral("Touchpad"));

    DeviceCardFace* card = cards[1];
    const double height = card->collectionViewHeight();
    // The card height is 0.8 of the grid's height plus 32, rounded, and the width is fixed at 312.
    // The height is asked from the card here because the window's layout decides it; a later test
    // pins the numbers for a known height.
    EXPECT_EQ(card->size(), QSize(312, int(std::round(0.8 * height + 32))));
    EXPECT_DOUBLE_EQ(card->pictureHeight(), height * 0.56);
    card->setHovered(true);
    // The animation is set to a point in time by hand, so the check does not wait or depend on the
    // machine's speed. At 100 ms the scale lies strictly between 1.0 and 1.15, and at 200 ms it
    // has arrived.
    card->hoverAnimation()->setCurrentTime(100);
    EXPECT_GT(card->pictureScale(), 1.0);
    EXPECT_LT(card->pictureScale(), 1.15);
    card->hoverAnimation()->setCurrentTime(200);
    EXPECT_DOUBLE_EQ(card->pictureScale(), 1.15);
    home.save(QStringLiteral("home-mouse-trackpad-keyboard-hovered.png"), home.grab());
    card->setHovered(false);
    // Leaving runs a full 200 ms again and must end at exactly 1.0, so that repeated hovering
    // leaves no growth behind.
    card->hoverAnimation()->setCurrentTime(200);
    EXPECT_DOUBLE_EQ(card->pictureScale(), 1.0);

    // The click must do both things: push the mouse's page and make that mouse the current device.
    cards[0]->click();
    f.advance(0ms);
    ASSERT_NE(home.view().currentPage(), nullptr);
    EXPECT_EQ(home.view().currentPage()->title(), QStringLiteral("MX"));
    EXPECT_TRUE(sameDevice(f.deviceState.currentDevice(), f.deviceOf(mouse)));
}

TEST(HomeWindowRender, CardHeightFollowsTheGridArea)
{
    HomeFixture f;
    // The grid is used without its window, so its height is the one given here and not what a
    // layout leaves over.
    DeviceSelectionView grid({});
    grid.resize(1200, 500);
    grid.setDisplayableDevices({{DefaultMouse{}}, {DefaultKeyboard{}}});
    grid.show();
    f.advance(0ms);
    ASSERT_EQ(grid.cards().size(), 2u);
    // For a height of 500 the card is 0.8 * 500 + 32 = 432 high and the picture 500 * 0.56 = 280.
    // Two cards of 312 take 624 of the 1200 available, which leaves nothing to scroll.
    EXPECT_EQ(grid.cards()[0]->size(), QSize(312, 432));
    EXPECT_DOUBLE_EQ(grid.cards()[0]->pictureHeight(), 280);
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible()) << "two cards fit";
}

// Seven mice and the keyboard make eight cards, with no default mouse because real ones are
// connected. At 312 each they need at least 2496 pixels in a window 800 wide.
TEST(HomeWindowRender, EightCardsScroll)
{
    HomeFixture f;
    std::vector<std::shared_ptr<SimHidServiceClient>> mice;
    for (int i = 0; i < 7; ++i) {
        // Each mouse gets its own vendor id, product id and name, so no two can be taken for the
        // same device.
        mice.push_back(f.sim.hid.connect({{{"VendorID", 0x1000 + i},
                                           {"ProductID", 0x2000 + i},
                                           {"Product", QStringLiteral("Mouse %1").arg(i + 1)}},
                                          {{0x01, 0x02}}}));
    }
    f.preferences.set(PreferenceKeys::autoSwitchToActiveDevice, true);
    ShownHome home(f);
    ASSERT_EQ(home.view().deviceSelectionView()->cards().size(), 8u);
    EXPECT_TRUE(home.view().deviceSelectionView()->horizontalScrollBar()->isVisible());
    EXPECT_GT(home.view().deviceSelectionView()->horizontalScrollBar()->maximum(), 0);
    home.save(QStringLiteral("home-eight-cards.png"), home.grab());
}

// Shows the permission, update and other-vendor banners together, checks their order and the
// layout around them, then removes their causes and expects the out-of-date banner alone among
// these four.
TEST(HomeWindowRender, EveryBannerAtOnceAndTheOutOfDateBanner)
{
    HomeFixture f;
    f.sim.accessibility.setTrusted(false);
    f.advance(1100ms);
    f.softwareUpdateState.updaterDidFindValidUpdate(QStringLiteral("2.3"));
    f.advance(0ms);
    f.processes.processes[77] = {QStringLiteral("input-remapper-service")};
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    ShownHome home(f);
    f.advance(0ms);
    EXPECT_TRUE(home.view().permissionBanner()->isVisible());
    EXPECT_TRUE(home.view().updateAvailableBanner()->isVisible());
    // An available update and being out of date share one place, so at most one of the two banners
    // is visible.
    EXPECT_FALSE(home.view().outOfDateBanner()->isVisible());
    EXPECT_TRUE(home.view().otherVendorBanner()->isVisible()) << "the first visible tick found it";
    EXPECT_EQ(home.view().updateAvailableBanner()->text(),
              QStringLiteral("Version 2.3 of Tervalin is available"));
    EXPECT_EQ(home.view().otherVendorBanner()->text(),
              QStringLiteral("Please stop Input Remapper to use Tervalin"));
    const QStringList texts = labelTexts(home.view().permissionBanner());
    EXPECT_TRUE(texts.contains(QStringLiteral("Tervalin needs input access")));
    // From top to bottom: permission, update, other vendor, then the Export button. The button has
    // a different parent, so its position is mapped into the banner stack before the y values can
    // be compared.
    EXPECT_LT(home.view().permissionBanner()->y(), home.view().updateAvailableBanner()->y());
    EXPECT_LT(home.view().updateAvailableBanner()->y(), home.view().otherVendorBanner()->y());
    EXPECT_LT(home.view().otherVendorBanner()->y(),
              home.view().exportButton()->mapTo(home.view().bannerStack(), QPoint()).y());
    // The cards are laid out below the banners, as they are without banners below the window's
    // top: Export and Import keep to the cards' margin instead of lying on a picture.
    const QWidget* banner = home.view().otherVendorBanner();
    // Both points are mapped into the home view: the grid's top edge must not lie above the bottom
    // edge of the last banner.
    EXPECT_GE(home.view().deviceSelectionView()->mapTo(&home.view(), QPoint()).y(),
              banner->mapTo(&home.view(), QPoint(0, banner->height())).y());
    home.save(QStringLiteral("home-every-banner.png"), home.grab());

    home.view().permissionBanner()->button()->click();
    EXPECT_EQ(f.sim.accessibility.trustRequests, 1);

    // The found update has to be withdrawn first, since it would keep hiding the out-of-date
    // banner set up below.
    f.softwareUpdateState.updaterDidNotFindUpdate();
    f.advance(0ms);
    f.sim.accessibility.setTrusted(true);
    f.processes.processes.clear();
    f.versionCheckState.setRequiresUpdate(true);
    // Long enough for both slower changes: the trust change, given 1100 ms above, and the look at
    // the processes, which comes every 2 s.
    f.advance(2100ms);
    EXPECT_FALSE(home.view().permissionBanner()->isVisible());
    EXPECT_FALSE(home.view().otherVendorBanner()->isVisible());
    EXPECT_TRUE(home.view().outOfDateBanner()->isVisible());
    EXPECT_EQ(home.view().outOfDateBanner()->text(),
              QStringLiteral("Please update Tervalin to the latest version"));
    home.save(QStringLiteral("home-out-of-date.png"), home.grab());
}

// A configuration file that cannot be read, with nothing in force: the banner says that input
// passes unchanged and why, and its button reloads the file.
TEST(HomeWindowRender, TheConfigurationBannerSaysWhyInputPassesUnchanged)
{
    HomeFixture f(false);
    const QString file = f.configuration.configurationPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // The comma after the only element makes this invalid JSON, so loading must refuse the file.
    ASSERT_TRUE(writeAll(file, "{\"schemes\": [\n  {},\n]}"));
    f.configuration.loadConfiguration();
    ShownHome home(f);
    // The banners are the grid's: back to it from the page that opens with the window.
    if (HomePage* page = home.view().currentPage()) {
        page->backButton()->click();
        f.advance(0ms);
    }
    EXPECT_TRUE(home.view().configurationBanner()->isVisible());
    // The reason is taken from refusal(), so the test pins the sentence around it but not the
    // parser's own wording.
    EXPECT_EQ(home.view().configurationBanner()->text(),
              QStringLiteral("The configuration could not be read, so input passes unchanged: ") +
                  *f.configuration.refusal());
    EXPECT_LT(home.view().configurationBanner()->y(),
              home.view().exportButton()->mapTo(home.view().bannerStack(), QPoint()).y());
    home.save(QStringLiteral("home-configuration-refused.png"), home.grab());

    // The file is repaired before the click, because the button reads it again from disk. An empty
    // list of schemes is enough for the configuration to be in force.
    ASSERT_TRUE(writeAll(file, R"({"schemes":[]})"));
    home.view().configurationBanner()->button()->click();
    // The reload can still be running when click() returns, so the test waits for loading() to
    // turn false before it reads the result; the advance after it lets the banner follow.
    ASSERT_TRUE(waitServing([&] { return !f.configuration.loading(); }, 10));
    f.advance(0ms);
    EXPECT_TRUE(f.configuration.isInForce());
    EXPECT_FALSE(home.view().configurationBanner()->isVisible());
}

// The compositor helper is not working: the banner names its command and the next login, and its
// button runs the command as a program with its arguments; it then says how the run went, and
// the banner goes once the helper works.
TEST(HomeWindowRender, TheHelperBannerRunsItsCommandAndSaysWhenItTakesEffect)
{
    const QString command = QStringLiteral("gnome-extensions enable targets@tervalin.org");
    const QString offer = QStringLiteral("Tervalin needs its GNOME Shell extension for per-application settings, "
                                         "window management and screenshots. Turn it on with the command ") +
                          command + QStringLiteral("; it takes effect at your next login.");
    const QString failed = QStringLiteral("The command ") + command +
                           QStringLiteral(" did not succeed. Run it in a terminal to see why; it takes effect "
                                          "at your next login.");
    const QString turnedOn = QStringLiteral("The extension is turned on. It takes effect at your next login.");
    // One way for the run to end: whether the launch itself fails, the exit status otherwise, the
    // text expected afterwards and whether the button stays for another try.
    struct Case {
        const char* name;
        bool launchFails;
        int status;
        QString text;
        bool offeredAgain;
    };
    // A command that cannot start and one that exits with 1 end in the same text and keep the
    // button. In the first row the status is never used, as there is no process to finish.
    for (const Case& c : {Case{"cannot start", true, 0, failed, true}, Case{"fails", false, 1, failed, true},
                          Case{"succeeds", false, 0, turnedOn, false}}) {
        SCOPED_TRACE(c.name);
        HomeFixture f;
        // Set before the window is built, so the banner is there from the start.
        f.sim.compositorHelper.needed = true;
        ShownHome home(f);
        if (HomePage* page = home.view().currentPage()) {
            page->backButton()->click();
            f.advance(0ms);
        }
        HomeBanner* banner = home.view().helperBanner();
        ASSERT_TRUE(banner->isVisible());
        EXPECT_EQ(banner->text(), offer);
        EXPECT_EQ(banner->button()->text(), QStringLiteral("Turn On"));
        EXPECT_LT(banner->y(), home.view().exportButton()->mapTo(home.view().bannerStack(), QPoint()).y());
        // The offer looks the same in all three rows, so its picture is saved only in the one that
        // succeeds.
        if (c.status == 0 && !c.launchFails)
            home.save(QStringLiteral("home-helper-setup.png"), home.grab());

        // Must come before the click, since it decides the fate of the next launch.
        if (c.launchFails)
            f.sim.launcher.failNextLaunch(QStringLiteral("not installed"));
        banner->button()->click();
        // A launch that failed leaves no process to inspect or finish. Otherwise the command must
        // have been split into the program and two separate arguments, not passed as one string.
        if (!c.launchFails) {
            ASSERT_EQ(f.sim.launcher.launches().size(), 1u);
            const LaunchRequest& run = f.sim.launcher.launches().front()->request;
            EXPECT_EQ(run.program, QStringLiteral("gnome-extensions"));
            EXPECT_EQ(run.arguments, (QStringList{QStringLiteral("enable"), QStringLiteral("targets@tervalin.org")}));
            EXPECT_EQ(banner->text(), offer) << "said before the command ended";
            // The test ends the process itself, which lets it see the banner both before and
            // after: the text keeps the offer until the exit status is known.
            f.sim.launcher.launches().front()->finish(c.status);
        }
        f.advance(0ms);
        EXPECT_EQ(banner->text(), c.text);
        // After success there is nothing left to run, so the button goes while the banner stays
        // with its notice about the next login.
        EXPECT_EQ(banner->button()->isVisible(), c.offeredAgain);
        EXPECT_TRUE(banner->isVisible()) << "the helper is not working until the next login";
        if (!c.offeredAgain)
            home.save(QStringLiteral("home-helper-turned-on.png"), home.grab());

        // Only the helper's own state removes the banner, and it does so in every row, also after
        // a failed command.
        f.sim.compositorHelper.setNeeded(false);
        f.advance(0ms);
        EXPECT_FALSE(banner->isVisible());
    }
}

TEST(HomeWindowRender, GearAndLanguageMenus)
{
    HomeFixture f;
    // A connected mouse that is not current keeps any page from opening, so the grid with its gear
    // and language buttons is in front.
    auto mouse = f.sim.hid.connect(SimDevices::mouse());
    ShownHome home(f);
    SettingsButtonView* gear = home.view().settingsButton();
    // Separators are actions too and have an empty text, so each "" in the expected list is a
    // dividing line and its position is checked with the rest.
    QStringList titles;
    for (QAction* action : gear->settingsMenu()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Start at login", "Display tray icon",
                                   "Bypass other apps (logiops, Solaar, input-remapper...)", "",
                                   "Screenshot Folder", "", "Reset to Default Settings", "", "Settings...",
                                   "Report a Problem...", "Quit Tervalin"}));
    home.save(QStringLiteral("home-gear-menu.png"), home.grabWithMenu(gear->settingsMenu(), gear));
    // The settings window opens from the menu and with Ctrl+, anywhere in the window.
    gear->settingsAction()->trigger();
    EXPECT_EQ(f.settingsShown, 1);
    // The key goes to the window and not to the menu or the gear, so the shortcut has to work
    // without either having the focus. Each way of opening adds one to the count, which shows that
    // neither fires twice.
    QTest::keyClick(&home.window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(f.settingsShown, 2);
    LanguageSelectorView* language = home.view().languageSelector();
    // The count covers every entry of the menu, so adding or removing a language means changing it
    // here.
    EXPECT_EQ(language->languageMenu()->actions().size(), 34);
    home.save(QStringLiteral("home-language-menu.png"),
              home.grabWithMenu(language->languageMenu(), language));
}

}  // namespace
