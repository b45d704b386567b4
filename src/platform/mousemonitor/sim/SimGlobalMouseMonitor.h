/*
 * Stores handlers and calls them when press is invoked, so presses need no display. Turning
 * available off makes observePresses return an empty subscription, but handlers already stored
 * still get presses.
 */
#pragma once

#include "platform/mousemonitor/GlobalMouseMonitor.h"

#include <map>

class SimGlobalMouseMonitor final : public GlobalMouseMonitor {
public:
    bool isAvailable() const override { return available; }
    Subscription observePresses(std::function<void()> handler) override
    {
        if (!available)
            return {};
        const int id = m_next++;
        m_handlers[id] = std::move(handler);
        return Subscription([this, id] { m_handlers.erase(id); });
    }
    // A press in another application.
    void press()
    {
        // Copied, since a handler may unsubscribe during the loop.
        const auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers)
            handler();
    }
    std::size_t observerCount() const { return m_handlers.size(); }

    bool available = true;

private:
    std::map<int, std::function<void()>> m_handlers;
    int m_next = 0;
};
