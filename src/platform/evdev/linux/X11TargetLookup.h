#pragma once

#include "platform/events/InputEvent.h"
#include "platform/workspace/linux/X11Display.h"

#include <array>

// Names the application an event goes to, on X11: for pointer events the process of the
// window under the pointer, for key events the focused window's (_NET_WM_PID), and sets the
// event's location to the on-screen cursor's. Without an X11 display (a Wayland session) it
// leaves events as they are: they name no application.
//
// The process of each top-level window is looked up once and kept until the window goes
// (destroyed, unmapped or reparented); the focused window's, until the focus moves. Both are
// learnt from the display's own notices, read without waiting as events come, so an event
// costs one round trip to the display (the pointer's place) once its window or the focus is
// known. One thread at a time.
class X11TargetLookup {
public:
    X11TargetLookup();

    void annotate(InputEvent& event);

private:
    // Reads the notices that came: windows that went, the focus that moved.
    void takeNotices();
    qint32 processUnder(quint32 topLevel);
    void forget(quint32 window);

    std::optional<X11Display> m_display;
    quint32 m_pidAtom = 0;
    quint32 m_activeAtom = 0;
    bool m_focusKnown = false;
    qint32 m_focusPid = 0;
    struct Known {
        quint32 window = 0;
        qint32 pid = 0;
    };
    std::array<Known, 32> m_known{};
    std::size_t m_nextKnown = 0;
};
