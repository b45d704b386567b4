#pragma once

#include "events/EventLog.h"
#include "platform/eventtap/EventTaps.h"

#include <memory>
#include <optional>

class Accessibility;
class EventTransformerManager;

// Where the tap leaves the proxy of each event, for the code that posts just after the tap
// outside a callback (smooth scrolling). The store is the receiver's to guard.
class TapProxyStore {
public:
    virtual ~TapProxyStore() = default;
    virtual void storeProxy(EventTapProxy proxy) = 0;
    // The tap stopped: no proxy is valid any longer.
    virtual void clearProxy() = 0;
};

// The program's one tap: at the HID location, ahead of every other tap, active, for the
// presses, releases and drags of every button, key presses and releases, modifier changes and
// the scroll wheel (mouse moves are not tapped). Each event runs through the chain that the
// manager chooses for it.
//
// Contract:
// - Created, it starts at once. start() installs the tap unless one is installed, the program
//   is not trusted or the probe tap fails; a failed creation writes "Failed to create
//   EventTap" at error level and leaves the tap stopped, for the next start() to try again.
// - stop() disables and invalidates an installed tap and forgets the last proxy, in the proxy
//   store too; on a stopped tap it does nothing.
// - An event carrying the keystroke marker passes untouched before anything else is done.
// - The time-out notice re-enables the tap while the permission holds, and stops it otherwise.
// - Main thread only; nothing is allocated per event on the callback's own path.
class EventTap {
public:
    static constexpr EventMask kEventMask = 0x0E401CDE;
    static constexpr const char* kLogCategory = "EventTap";

    struct Services {
        EventTaps& taps;
        const Accessibility& accessibility;
        EventTransformerManager& manager;
        EventLog log;
        TapProxyStore* proxyStore = nullptr;
    };

    explicit EventTap(Services services);
    ~EventTap();
    EventTap(const EventTap&) = delete;
    EventTap& operator=(const EventTap&) = delete;

    void start();
    void stop();
    // The enable switch of the installed tap; nothing without one.
    void setEnabled(bool enabled);

    bool isInstalled() const { return m_eventTap != nullptr; }
    bool isEnabled() const { return m_eventTap && m_eventTap->isEnabled(); }
    const std::optional<EventTapProxy>& lastProxy() const { return m_lastProxy; }

    // The callback: what the tap answers for one event.
    EventTapAnswer handle(EventTapProxy proxy, InputEvent& event);

private:
    Services m_services;
    std::unique_ptr<EventTapHandle> m_eventTap;
    std::optional<EventTapProxy> m_lastProxy;
};
