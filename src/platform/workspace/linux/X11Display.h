#pragma once

#include <QtGlobal>

#include <optional>

struct xcb_connection_t;

// An own connection to the X11 display named by $DISPLAY, with the helpers that the window
// lookups share. Absent when there is no X11 display (a Wayland session, a console).
class X11Display {
public:
    static std::optional<X11Display> open();
    X11Display(X11Display&& other) noexcept;
    X11Display& operator=(X11Display&&) = delete;
    ~X11Display();

    xcb_connection_t* connection() const { return m_connection; }
    quint32 root() const { return m_root; }
    bool isUsable() const;
    quint32 atom(const char* name) const;
    // The first 32-bit value of a window's property, or none.
    std::optional<quint32> property32(quint32 window, quint32 property, quint32 type) const;

private:
    X11Display(xcb_connection_t* connection, quint32 root) : m_connection(connection), m_root(root) {}

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
};
