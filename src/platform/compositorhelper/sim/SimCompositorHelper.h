#pragma once

#include "platform/compositorhelper/CompositorHelper.h"

#include <map>

// A helper in memory: a test says whether it is needed and tells the observers of a change.
class SimCompositorHelper final : public CompositorHelper {
public:
    bool setupNeeded() const override { return needed; }
    LaunchRequest setupCommand() const override { return command; }
    Subscription observe(std::function<void()> changed) override
    {
        const int id = ++m_lastId;
        m_observers.emplace(id, std::move(changed));
        return Subscription([this, id] { m_observers.erase(id); });
    }

    // Sets whether the helper is needed and tells the observers.
    void setNeeded(bool value)
    {
        needed = value;
        const auto observers = m_observers;
        for (const auto& [id, changed] : observers)
            changed();
    }

    bool needed = false;
    LaunchRequest command{.program = QStringLiteral("gnome-extensions"),
                          .arguments = {QStringLiteral("enable"), QStringLiteral("targets@tervalin.org")}};

private:
    std::map<int, std::function<void()>> m_observers;
    int m_lastId = 0;
};
