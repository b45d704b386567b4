#pragma once

#include "platform/xtest/SyntheticKeyboard.h"

#include <xcb/xcb.h>

// XTest over a connection of its own; unavailable without a display or the extension.
class XTestKeyboard final : public SyntheticKeyboard {
public:
    XTestKeyboard();
    ~XTestKeyboard() override;

    bool available() const override;
    bool typeControlV(bool withShift) override;

private:
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym);
    bool connect();

    xcb_connection_t* m_connection = nullptr;
    bool m_tried = false;
    bool m_available = false;
};
