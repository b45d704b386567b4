#pragma once

#include "platform/mousemonitor/GlobalMouseMonitor.h"

#include <QtGlobal>

#include <map>
#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

// Button presses from XInput2's raw events on the root window, over a connection of its own.
// Raw events are copies: nothing is grabbed, so every press still reaches its window. Not
// available without an X11 display or XInput 2 (Wayland sessions).
class XInputMouseMonitor final : public GlobalMouseMonitor {
public:
    XInputMouseMonitor();
    ~XInputMouseMonitor() override;

    bool isAvailable() const override;
    Subscription observePresses(std::function<void()> handler) override;

private:
    bool open();
    void close();
    void readEvents();

    xcb_connection_t* m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    quint8 m_opcode = 0;
    std::map<int, std::function<void()>> m_handlers;
    int m_next = 0;
};
