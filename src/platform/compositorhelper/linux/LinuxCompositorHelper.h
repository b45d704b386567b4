#pragma once

#include "platform/compositorhelper/CompositorHelper.h"

#include <map>

// The helper of the session's form: none, or one whose presence the form reads (GNOME Shell's
// extension, from the targets that follow it) and whose changes the form announces.
class LinuxCompositorHelper final : public CompositorHelper {
public:
    struct Options {
        // Whether the helper works now (any thread may have set what it reads); none: the
        // session has no helper.
        std::function<bool()> working;
        LaunchRequest command;
        // Turns the helper on within the program (why not, or empty); none: the command does.
        std::function<QString()> turnOn;
    };

    LinuxCompositorHelper() = default;
    explicit LinuxCompositorHelper(Options options) : m_options(std::move(options)) {}

    bool setupNeeded() const override { return m_options.working && !m_options.working(); }
    LaunchRequest setupCommand() const override { return m_options.working ? m_options.command : LaunchRequest{}; }
    std::optional<QString> turnOn() override
    {
        return m_options.turnOn ? std::optional<QString>(m_options.turnOn()) : std::nullopt;
    }
    Subscription observe(std::function<void()> changed) override;

    // Tells the observers that the helper came or went; from any thread (they run on the main
    // thread).
    void announceChange();

private:
    Options m_options;
    std::map<int, std::function<void()>> m_observers;
    int m_lastId = 0;
};
