/*
 * Calls its observers directly inside send(), in the order they subscribed, so a test sees their
 * effects as soon as it returns.
 */
#pragma once

#include "platform/session/SessionEvents.h"

#include <map>

// Session changes that a test sends by hand.
class SimSessionEvents final : public SessionEvents {
public:
    Subscription observe(std::function<void(SessionChange)> handler) override
    {
        const int id = m_next++;
        m_handlers[id] = std::move(handler);
        return Subscription([this, id] { m_handlers.erase(id); });
    }

    void send(SessionChange change)
    {
        // Iterating over a copy lets handlers subscribe or unsubscribe during the call.
        const auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers)
            handler(change);
    }

    std::size_t observerCount() const { return m_handlers.size(); }

private:
    std::map<int, std::function<void(SessionChange)>> m_handlers;
    int m_next = 0;
};
