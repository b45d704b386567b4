#pragma once

#include "platform/runningapps/RunningApplications.h"

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstring>
#include <functional>

class InputEvent;

// Where input goes: the window under the pointer (pointer events) and the focused window (keys),
// each with its process and application identifier, and the pointer's place.
struct InputTarget {
    quint32 window = 0;     // 0: none (the bare root, or not known)
    qint32 processId = 0;   // 0: the window names none
    char application[96]{};  // UTF-8, cut to fit; empty: none known

    QString applicationIdentifier() const
    {
        return QString::fromUtf8(application, qsizetype(strnlen(application, sizeof application)));
    }
    void setApplicationIdentifier(const QString& identifier);
};

struct InputTargetsSnapshot {
    bool known = false;  // false until the display first answered
    bool pointerPlaceKnown = false;  // false where the display does not tell the pointer's place
    double pointerX = 0;
    double pointerY = 0;
    InputTarget pointer;
    InputTarget focus;
    // When the display gave these answers (steady clock, nanoseconds since its epoch).
    qint64 answeredAt = 0;

    // The time now on answeredAt's clock.
    static qint64 steadyNow()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// A process that was a target lately, or the parent or process-group leader of one, as the
// scheme matching asks about it.
struct TargetProcess {
    qint32 processId = 0;
    qint32 parent = 0;  // 0: none known
    qint32 group = 0;   // 0: none known
    char application[96]{};  // UTF-8, cut to fit; empty: none known

    void setApplicationIdentifier(const QString& identifier);
};

// Follows the targets on a thread of its own and publishes them; the input thread reads them
// for every event instead of asking the display itself. Absent where the session has no display
// or compositor that can say: events then name no application.
class InputTargets {
public:
    virtual ~InputTargets() = default;

    // The newest published targets; any thread, never waits.
    virtual InputTargetsSnapshot current() const = 0;
    // What was found out about a process named by a target lately (and its parent and group
    // leader), published before any targets that name it; false for one not among them. Any
    // thread, never waits.
    virtual bool process(qint32 processId, TargetProcess& out) const
    {
        (void)processId;
        (void)out;
        return false;
    }
    // `heard` is called on the following thread with each process that became a target and was
    // not one lately, as it is published; none: no one is told. Any thread.
    virtual void setNewTargetHeard(std::function<void(qint32)> heard) const { (void)heard; }
};

// The applications of the processes input goes to, answered only from what the targets
// published: never a read of /proc, never a wait. For the input thread, whose events name only
// processes the targets named. A process not among them has no application, parent or group;
// no process is found by program or by device.
class TargetApplications final : public RunningApplications {
public:
    explicit TargetApplications(const InputTargets& targets) : m_targets(&targets) {}

    std::optional<QString> applicationIdentifier(pid_t pid) const override;
    std::optional<pid_t> parentProcess(pid_t pid) const override;
    std::optional<pid_t> processGroup(pid_t pid) const override;
    std::optional<RunningProgram> runningProgram(const QStringList&) const override { return std::nullopt; }
    std::optional<RunningProgram> deviceHolder(const QByteArray&) const override { return std::nullopt; }

private:
    const InputTargets* m_targets;
};

// Gives an event the pointer's place and, except to moves and drags, its target process (the
// focused window's for keys, the pointed one's for the rest), from a snapshot; an event before
// the first answer stays as it is.
void annotateWithTargets(const InputTargetsSnapshot& targets, InputEvent& event);
