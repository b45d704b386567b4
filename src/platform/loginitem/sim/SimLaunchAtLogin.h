/*
 * Keeps the launch setting in a plain field and passes it to the stored handlers after each
 * successful setEnabled, even when the value is unchanged. Writing the field directly tells no
 * one.
 */
#pragma once

#include "platform/loginitem/LaunchAtLogin.h"

#include <map>
#include <optional>

class SimLaunchAtLogin final : public LaunchAtLogin {
public:
    bool isEnabled() const override { return enabled; }
    Status setEnabled(bool value) override
    {
        /* A set failure leaves both the value and the handlers untouched. */
        if (failure)
            return Status::failure(*failure);
        enabled = value;
        /* A copy, so handlers may unsubscribe while the loop runs. */
        const auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers)
            handler(enabled);
        return Status::success();
    }
    Subscription observe(std::function<void(bool)> handler) override
    {
        const int id = m_next++;
        handler(enabled);
        m_handlers[id] = std::move(handler);
        return Subscription([this, id] { m_handlers.erase(id); });
    }
    void migrateIfNeeded() override { ++migrations; }

    bool enabled = false;
    int migrations = 0;
    std::optional<QString> failure;

private:
    std::map<int, std::function<void(bool)>> m_handlers;
    int m_next = 0;
};
