#pragma once

#include <QString>

#include <optional>

class EventLog;
class MappingAction;

// How the event path runs a configured action. The action executor sits above the pipeline
// and registers itself in an ActionRunnerSlot at start-up.
class ActionRunner {
public:
    virtual ~ActionRunner() = default;
    // Runs the action at once and returns when its effect has run. Lines about it go to
    // `log`, the log of the component the action runs for.
    virtual void execute(const MappingAction& action, const EventLog& log) = 0;
    // Runs the action at once without the runner's own trace and failure lines, and answers
    // the failure's text, or none when it ran: the caller reports the outcome itself.
    virtual std::optional<QString> executeInline(const MappingAction& action, const EventLog& log)
    {
        execute(action, log);
        return std::nullopt;
    }
    // Whether execute() only hands the action over, to run on a later turn of the main loop.
    virtual bool runsLater() const { return false; }
};

// Where the runner is registered; empty until then. Main thread only.
class ActionRunnerSlot {
public:
    void registerRunner(ActionRunner* runner) { m_runner = runner; }
    ActionRunner* runner() const { return m_runner; }

private:
    ActionRunner* m_runner = nullptr;
};
