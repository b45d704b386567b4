/*
 * Keeps the frontmost process in memory and calls the handlers directly from activate(), before it
 * returns. Handlers sit in a map under rising ids, so they run in the order they subscribed.
 * Subscriptions hold that map weakly and may therefore outlive this object.
 */
#pragma once

#include "platform/workspace/ApplicationActivation.h"

#include <map>
#include <memory>

// The frontmost application as data: activate() brings a process to the front and tells the
// observers.
class SimApplicationActivation final : public ApplicationActivation {
public:
    std::optional<pid_t> frontmostProcess() const override { return m_frontmost; }
    Subscription observeActivation(std::function<void()> handler) override
    {
        const quint64 id = ++m_lastId;
        m_handlers->emplace(id, std::move(handler));
        return Subscription([weak = std::weak_ptr(m_handlers), id] {
            if (const auto handlers = weak.lock())
                handlers->erase(id);
        });
    }

    void activate(std::optional<pid_t> pid)
    {
        // Set first, so that a handler asking frontmostProcess() gets the new process.
        m_frontmost = pid;
        // The loop runs over a copy because handlers may subscribe or unsubscribe meanwhile.
        const auto handlers = *m_handlers;
        for (const auto& [id, handler] : handlers)
            handler();
    }
    std::size_t observerCount() const { return m_handlers->size(); }

private:
    std::optional<pid_t> m_frontmost;
    quint64 m_lastId = 0;
    std::shared_ptr<std::map<quint64, std::function<void()>>> m_handlers =
        std::make_shared<std::map<quint64, std::function<void()>>>();
};
