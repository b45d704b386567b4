#pragma once

#include <cstdint>
#include <functional>
#include <memory>

struct wl_display;
struct wl_registry;

// A connection of the program's own to the Wayland compositor, for a facility's thread: the
// compositor's globals once, then its events dispatched on that thread until stop().
class WaylandConnection {
public:
    using Global = std::function<void(wl_registry* registry, uint32_t name, const char* interface, uint32_t version)>;

    // Connects to the compositor $WAYLAND_DISPLAY names and offers each of its globals to
    // `global` (on the calling thread); none when there is no compositor to reach.
    static std::unique_ptr<WaylandConnection> open(const Global& global);
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return m_display; }
    // Sends what is queued and dispatches what the compositor sends, until stop() or the
    // connection breaks (false, and a warning naming `what`).
    bool dispatchUntilStopped(const char* what);
    // Any thread: makes dispatchUntilStopped() return.
    void stop();

private:
    WaylandConnection() = default;

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    Global m_global;
    int m_stop = -1;  // an eventfd
};
