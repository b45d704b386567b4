#include "platform/keyrepeat/linux/X11KeyRepeatSettings.h"

#include "platform/windowserver/linux/X11WindowSystem.h"

#include <xcb/xcb.h>

#include <cstdlib>

KeyRepeatTiming X11KeyRepeatSettings::timing() const
{
    xcb_connection_t* connection = X11WindowSystem::qtConnection();
    if (!connection) return kDefaultKeyRepeatTiming;
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (!reply) return kDefaultKeyRepeatTiming;
    const bool on = reply->global_auto_repeat != XCB_AUTO_REPEAT_MODE_OFF;
    std::free(reply);
    return on ? kDefaultKeyRepeatTiming : KeyRepeatTiming{};
}
