#pragma once

#include "platform/events/InputEvent.h"

struct xcb_connection_t;

// Names the application an event goes to, on X11: for pointer events the process of the
// window under the pointer, for key events the focused window's (_NET_WM_PID), and sets the
// event's location to the on-screen cursor's. Without an X11 display (a Wayland session) it
// leaves events as they are: they name no application.
class X11TargetLookup {
public:
    X11TargetLookup();
    ~X11TargetLookup();
    X11TargetLookup(const X11TargetLookup&) = delete;
    X11TargetLookup& operator=(const X11TargetLookup&) = delete;

    void annotate(InputEvent& event);

private:
    qint32 windowPid(quint32 window);
    quint32 atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
};
