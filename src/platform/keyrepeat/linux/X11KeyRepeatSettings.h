#pragma once

#include "platform/keyrepeat/KeyRepeat.h"

#include <functional>

struct xcb_connection_t;

// The X server's keyboard control: auto-repeat off gives no repeat; on, or no X11 connection,
// gives the usual timing (the core protocol does not report the rate).
class X11KeyRepeatSettings final : public KeyRepeatSettings {
public:
    using ConnectionSource = std::function<xcb_connection_t*()>;
    // By default Qt's own connection, when the application runs on the xcb platform.
    explicit X11KeyRepeatSettings(ConnectionSource connection = {});

    KeyRepeatTiming timing() const override;

private:
    ConnectionSource m_connection;
};
