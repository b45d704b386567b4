/*
 * Opens the keyboard page inside a real home window on the simulated platform and checks that it
 * follows the shortcut store. The fixture's factory makes the KeyboardView, the home state selects
 * the page, and the test then finds the pane in the window's widget tree. Advancing the fixture by
 * 0ms after a change gives pending work its turn before anything is examined.
 */
#include "shell/home/HomeFixture.h"

#include "editors/keyboard/KeyboardView.h"
#include "platform/events/InputEvent.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "shell/home/HomeWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(KeyboardPane, IsTheHomeWindowsKeyboardPage)
{
    HomeFixture f;
    // The factory is set before viewServices() is called for the window. It returns a bare
    // pointer, and the test never deletes the view itself.
    f.pages.keyboardView = [&f]() -> QWidget* {
        return new KeyboardView(f.shortcuts, f.sim.preferences, {});
    };
    HomeWindow window(QStringLiteral("Tervalin"), f.viewServices());
    window.showAndActivate();
    f.advance(0ms);
    f.state.openKeyboard();
    f.advance(0ms);
    HomePage* page = window.homeView()->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QStringLiteral("Keyboard"));
    auto* pane = page->findChild<KeyboardView*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->shortcutsView()->rows().isEmpty());
    // The picture is written for people to look at; only the success of saving it is tested.
    EXPECT_TRUE(window.grab().save(HomeFixture::outputPath(QStringLiteral("keyboard-pane-home-empty.png"))));
    // Below the list the pages' gradient shows, not a plain fill of the scrolled form.
    {
        GradientBackgroundModifier reference(0.3);
        // The gradient's colour at a point depends on the size it is painted in, so the reference
        // takes the pane's size and both are read at the same point, 30 pixels in from the bottom
        // right corner.
        reference.resize(pane->size());
        const QPoint blank(pane->width() - 30, pane->height() - 30);
        const QColor shown = pane->grab().toImage().pixelColor(blank);
        const QColor expected = reference.grab().toImage().pixelColor(blank);
        // The differences of the three channels are added up and may reach 6, for instance 2 in
        // each, which leaves room for rounding in the painting.
        EXPECT_LE(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green()) +
                      std::abs(shown.blue() - expected.blue()),
                  6)
            << shown.name().toStdString() << " " << expected.name().toStdString();
    }

    f.shortcuts.addShortcut(
        KeyboardShortcut{.keyCode = 40,
                         .modifierFlags = EventFlags::command | EventFlags::shift,
                         .action = MappingAction(MappingAction::SimpleAction::missionControl)});
    f.shortcuts.addShortcut(KeyboardShortcut{.keyCode = 122,
                                             .modifierFlags = EventFlags::control,
                                             .action = MappingAction::run(QStringLiteral("notify-send hi"))});
    f.advance(0ms);
    // The shortcuts went directly into the store while the pane was open, so two rows here mean
    // that the pane updates without being opened again.
    EXPECT_EQ(pane->shortcutsView()->rows().size(), 2);
    EXPECT_TRUE(window.grab().save(HomeFixture::outputPath(QStringLiteral("keyboard-pane-home-rows.png"))));
}

}  // namespace
