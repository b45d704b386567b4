#include "EditorFixture.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <linux/input.h>

namespace {

// X11 and Wayland scan codes: the evdev code plus 8.
constexpr quint32 scan(int evdev)
{
    return quint32(evdev + 8);
}

struct KeyCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    int key;
    quint32 scanCode;
    EditorKeyCommand command;
};

class EditorKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(EditorKeys, KeysGoByPosition)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(editorKeyCommand(c.scanCode, c.key, c.modifiers), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, EditorKeys,
    testing::Values(
        KeyCase{"ctrlShiftZRedoes", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, scan(KEY_Z),
                EditorKeyCommand::redo},
        KeyCase{"ctrlZUndoes", Qt::ControlModifier, Qt::Key_Z, scan(KEY_Z), EditorKeyCommand::undo},
        KeyCase{"ctrlYRedoes", Qt::ControlModifier, Qt::Key_Y, scan(KEY_Y), EditorKeyCommand::redo},
        KeyCase{"ctrlSSaves", Qt::ControlModifier, Qt::Key_S, scan(KEY_S), EditorKeyCommand::save},
        KeyCase{"altDoesNotMatter", Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z, scan(KEY_Z),
                EditorKeyCommand::undo},
        KeyCase{"superDoesNotMatter", Qt::ControlModifier | Qt::MetaModifier, Qt::Key_Z, scan(KEY_Z),
                EditorKeyCommand::undo},
        // QWERTZ prints Y on the key at the Z position: it still undoes.
        KeyCase{"qwertzZPosition", Qt::ControlModifier, Qt::Key_Y, scan(KEY_Z), EditorKeyCommand::undo},
        KeyCase{"qwertzYPosition", Qt::ControlModifier, Qt::Key_Z, scan(KEY_Y), EditorKeyCommand::redo},
        KeyCase{"noScanCodeFallsBackToTheKey", Qt::ControlModifier, Qt::Key_Z, 0, EditorKeyCommand::undo},
        KeyCase{"noControl", Qt::NoModifier, Qt::Key_Z, scan(KEY_Z), EditorKeyCommand::none},
        KeyCase{"ctrlShiftYIsNothing", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Y, scan(KEY_Y),
                EditorKeyCommand::none},
        KeyCase{"otherKey", Qt::ControlModifier, Qt::Key_X, scan(KEY_X), EditorKeyCommand::none}),
    [](const auto& info) { return std::string(info.param.name); });

struct EditorShortcuts : EditorFixture, testing::Test {
    // Sends a key press with a scan code the way the window system does: through the
    // application to the focus widget. Answers whether the widget got it.
    bool press(QWidget* target, Qt::KeyboardModifiers modifiers, int key, quint32 scanCode)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
        received = 0;
        QApplication::sendEvent(target, &event);
        return received > 0;
    }

    int received = 0;
};

// Counts the key presses a widget receives.
struct KeyCounter : QWidget {
    explicit KeyCounter(int& count) : count(count) { setFocusPolicy(Qt::StrongFocus); }
    void keyPressEvent(QKeyEvent*) override { ++count; }
    int& count;
};

TEST_F(EditorShortcuts, TheFilterActsBeforeTheFocusedWidgetOnlyInTheFocusWindow)
{
    ScreenshotEditingWindow& window = open(testImage(960, 548));
    drag(window, {100, 100}, {200, 200});
    drag(window, {300, 100}, {400, 200});
    auto* inside = new KeyCounter(received);
    inside->setParent(window.view()->editorArea());
    inside->show();

    EXPECT_FALSE(press(inside, Qt::ControlModifier, Qt::Key_Z, scan(KEY_Z)));
    EXPECT_EQ(window.annotations().size(), 1);
    EXPECT_FALSE(press(inside, Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z, scan(KEY_Z)));
    EXPECT_EQ(window.annotations().size(), 0);
    EXPECT_FALSE(press(inside, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, scan(KEY_Z)));
    EXPECT_EQ(window.annotations().size(), 1);
    EXPECT_FALSE(press(inside, Qt::ControlModifier, Qt::Key_Y, scan(KEY_Y)));
    EXPECT_EQ(window.annotations().size(), 2);
    // A capture's editor asks where to save.
    EXPECT_FALSE(press(inside, Qt::ControlModifier, Qt::Key_S, scan(KEY_S)));
    ASSERT_EQ(sim.savePanels.shown.size(), 1u);
    EXPECT_TRUE(sim.savePanels.shown[0].proposedName.endsWith(QStringLiteral(" - Edited.png")));
    EXPECT_EQ(sim.savePanels.shown[0].directory, folder);
    // Other keys reach the widget.
    EXPECT_TRUE(press(inside, Qt::ControlModifier, Qt::Key_X, scan(KEY_X)));

    // With another window in front, the key passes on and the history stays.
    KeyCounter other(received);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(press(&other, Qt::ControlModifier, Qt::Key_Z, scan(KEY_Z)));
    EXPECT_EQ(window.annotations().size(), 2);
}

}  // namespace
