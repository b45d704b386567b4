#pragma once

#include "platform/accessibility/Accessibility.h"

#include <map>

class SimAccessibility final : public Accessibility {
public:
    bool isTrusted() const override { return trusted; }
    void requestTrust() override { ++trustRequests; }
    Subscription watchTrust(std::function<void()> mayHaveChanged) const override
    {
        const int id = m_nextWatcher++;
        m_watchers.emplace(id, std::move(mayHaveChanged));
        return Subscription([this, id] { m_watchers.erase(id); });
    }

    // Sets the answer and tells the watchers, as a change of the devices' access would.
    void setTrusted(bool value)
    {
        trusted = value;
        announce();
    }
    // Tells the watchers without a change (another file in the watched folders changed).
    void announce()
    {
        const auto watchers = m_watchers;
        for (const auto& [id, watcher] : watchers)
            watcher();
    }
    std::size_t watcherCount() const { return m_watchers.size(); }

    bool trusted = true;
    int trustRequests = 0;

private:
    mutable std::map<int, std::function<void()>> m_watchers;
    mutable int m_nextWatcher = 0;
};
