#pragma once

#include "platform/windowserver/WindowServer.h"

#include <map>

class SimWindowServer final : public WindowServer {
public:
    bool canCaptureScreen() const override { return captureAllowed; }
    bool isCompositing() const override { return compositing; }
    Subscription watchCompositing(std::function<void()> changed) override
    {
        const int id = ++m_lastWatcher;
        m_watchers[id] = std::move(changed);
        return Subscription([this, id] { m_watchers.erase(id); });
    }

    // A compositing manager arrives or leaves; the watchers hear of it.
    void setCompositing(bool on)
    {
        compositing = on;
        const auto watchers = m_watchers;
        for (const auto& [id, changed] : watchers)
            changed();
    }

    bool captureAllowed = true;
    bool compositing = true;

private:
    int m_lastWatcher = 0;
    std::map<int, std::function<void()>> m_watchers;
};
