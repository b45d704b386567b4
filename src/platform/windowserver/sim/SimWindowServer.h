#pragma once

#include "platform/windowserver/WindowServer.h"

#include <map>
#include <vector>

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

    Subscription watchOcclusion(std::function<void(quint64 window, bool covered)> changed) override
    {
        const int id = ++m_lastWatcher;
        m_occlusionWatchers[id] = std::move(changed);
        return Subscription([this, id] { m_occlusionWatchers.erase(id); });
    }

    // The window system reports a window as fully covered or visible again.
    void setCovered(quint64 window, bool covered)
    {
        const auto watchers = m_occlusionWatchers;
        for (const auto& [id, changed] : watchers)
            changed(window, covered);
    }

    void showOnAllWorkspaces(quint64 window) override { onAllWorkspaces.push_back(window); }

    bool captureAllowed = true;
    // The windows put on every workspace, in call order.
    std::vector<quint64> onAllWorkspaces;
    bool compositing = true;

private:
    int m_lastWatcher = 0;
    std::map<int, std::function<void()>> m_watchers;
    std::map<int, std::function<void(quint64, bool)>> m_occlusionWatchers;
};
