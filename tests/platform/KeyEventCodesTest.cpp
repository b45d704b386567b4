#include "platform/evdev/KeyEventCodes.h"

#include <Qt>

#include <gtest/gtest.h>

#include <linux/input.h>

TEST(KeyEventCodes, ScanCodeFirstElseTheQtKey)
{
    const struct {
        quint32 scanCode;
        int key;
        std::optional<quint16> expected;
    } cases[] = {
        {KEY_Q + 8, Qt::Key_A, 12},  // the position wins over what the layout prints
        {0, Qt::Key_Q, 12},          // no scan code: the US layout's key
        {0, Qt::Key_Exclam, 18},     // a shifted symbol is its key
        {0, Qt::Key_Backspace, 51},
        {0, Qt::Key_Insert, 114},
        {0, Qt::Key_Return, 36},
        {KEY_ENTER + 8, Qt::Key_Return, 36},
        {0, Qt::Key_Launch0, std::nullopt},  // a key the configuration cannot name
        {KEY_PROG1 + 8, Qt::Key_Q, std::nullopt},
        {0xFFFFFFFF, Qt::Key_Q, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyForKeyEvent(c.scanCode, c.key), c.expected) << c.scanCode << " " << c.key;
}

TEST(KeyEventCodes, ModifierKeys)
{
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_AltGr,
                    Qt::Key_CapsLock})
        EXPECT_TRUE(isModifierKey(key)) << key;
    for (int key : {Qt::Key_A, Qt::Key_Escape, Qt::Key_NumLock, Qt::Key_Tab})
        EXPECT_FALSE(isModifierKey(key)) << key;
}
