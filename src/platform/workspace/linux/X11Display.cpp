/*
 * Owns one xcb connection and answers atom and property lookups on it, each waiting for the
 * server's reply. open() hands out an object only when the connection works and the root window of
 * the display's screen is known. The replies belong to the caller in xcb, so each lookup copies
 * its value out and frees the reply.
 */
#include "platform/workspace/linux/X11Display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <utility>

std::optional<X11Display> X11Display::open()
{
    if (!std::getenv("DISPLAY"))
        return std::nullopt;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() returns an object even when it fails, and that object has to be released too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen that $DISPLAY names: ":0.1" gives number 1, hence one step.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    return X11Display(connection, screens.data->root);
}

// The source is left with null, so its destructor does not close the connection that moved on.
X11Display::X11Display(X11Display&& other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)), m_root(other.m_root)
{}

X11Display::~X11Display()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11Display::isUsable() const
{
    return m_connection && !xcb_connection_has_error(m_connection);
}

// The 0 after the connection lets the server create a name it does not know yet. The answer is 0
// when no reply came.
quint32 X11Display::atom(const char* name) const
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name), nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

std::optional<quint32> X11Display::property32(quint32 window, quint32 property, quint32 type) const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1), nullptr);
    std::optional<quint32> value;
    // A missing property comes back with format 0 and one of another type without a value; both
    // end as none.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}
