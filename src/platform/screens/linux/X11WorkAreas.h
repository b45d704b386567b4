#pragma once

#include "platform/screens/WorkAreas.h"

#include <functional>
#include <optional>

struct xcb_connection_t;

// The space that docks and panels reserve, read from the _NET_WM_STRUT_PARTIAL (or
// _NET_WM_STRUT) of the window manager's clients, so that each monitor's available area
// shrinks only for the docks on it, as the window manager itself places windows.
class X11WorkAreas {
public:
    using ConnectionSource = std::function<xcb_connection_t*()>;
    explicit X11WorkAreas(ConnectionSource source) : m_source(std::move(source)) {}

    // In root-window pixels. Absent without an X11 connection or without a window manager's
    // client list, when the desktop's single work area is all there is to go by.
    std::optional<QList<EdgeReservation>> reservations() const;

private:
    ConnectionSource m_source;
};
