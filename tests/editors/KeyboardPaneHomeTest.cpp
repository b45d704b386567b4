#include "shell/home/HomeFixture.h"

#include "editors/keyboard/KeyboardView.h"
#include "platform/events/InputEvent.h"
#include "shell/home/HomeWindow.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(KeyboardPane, IsTheHomeWindowsKeyboardPage)
{
    HomeFixture f;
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
    EXPECT_TRUE(window.grab().save(HomeFixture::outputPath(QStringLiteral("keyboard-pane-home-empty.png"))));

    f.shortcuts.addShortcut(
        KeyboardShortcut{.keyCode = 40,
                         .modifierFlags = EventFlags::command | EventFlags::shift,
                         .action = MappingAction(MappingAction::SimpleAction::missionControl)});
    f.shortcuts.addShortcut(KeyboardShortcut{.keyCode = 122,
                                             .modifierFlags = EventFlags::control,
                                             .action = MappingAction::run(QStringLiteral("notify-send hi"))});
    f.advance(0ms);
    EXPECT_EQ(pane->shortcutsView()->rows().size(), 2);
    EXPECT_TRUE(window.grab().save(HomeFixture::outputPath(QStringLiteral("keyboard-pane-home-rows.png"))));
}

}  // namespace
