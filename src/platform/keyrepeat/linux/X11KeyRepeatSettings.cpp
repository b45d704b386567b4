/*
 * Asks the X server for its keyboard control at each call and turns the global auto-repeat mode
 * into the usual timing or the all-zero one.
 */
#include "platform/keyrepeat/linux/X11KeyRepeatSettings.h"

#include "platform/windowserver/linux/X11WindowSystem.h"

#include <xcb/xcb.h>

#include <cstdlib>

X11KeyRepeatSettings::X11KeyRepeatSettings(ConnectionSource connection)
    : m_connection(connection ? std::move(connection) : ConnectionSource(&X11WindowSystem::qtConnection))
{}

KeyRepeatTiming X11KeyRepeatSettings::timing() const
{
    xcb_connection_t* connection = m_connection();
    if (!connection || xcb_connection_has_error(connection))
        return kDefaultKeyRepeatTiming;
    // Waits for the server's answer; with no place given for an error, a failure shows only as a
    // null reply.
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (!reply)
        return kDefaultKeyRepeatTiming;
    const bool on = reply->global_auto_repeat != XCB_AUTO_REPEAT_MODE_OFF;
    std::free(reply);
    return on ? kDefaultKeyRepeatTiming : KeyRepeatTiming{};
}
