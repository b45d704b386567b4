#pragma once

#include "platform/events/InputEvent.h"
#include "platform/workspace/linux/X11Display.h"

// Names the application an event goes to, on X11: for pointer events the process of the
// window under the pointer, for key events the focused window's (_NET_WM_PID), and sets the
// event's location to the on-screen cursor's. Without an X11 display (a Wayland session) it
// leaves events as they are: they name no application.
class X11TargetLookup {
public:
    X11TargetLookup();

    void annotate(InputEvent& event);

private:
    std::optional<X11Display> m_display;
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
};
