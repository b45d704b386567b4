#pragma once

#include "base/Scheduler.h"
#include "events/EventLog.h"

#include <QObject>

#include <functional>

class Accessibility;
class EventTaps;

// Whether the program may tap input: trusted, and a throw-away tap can actually be created.
// Watched once a second; each change is announced once.
//
// Contract:
// - isGranted starts as the permission test's answer, which is not announced. Each tick that
//   finds another answer sets it, writes "Accessibility permission granted" or "... revoked"
//   at info level and emits exactly one of accessibilityPermissionGranted() and
//   accessibilityPermissionRevoked(); a tick with the same answer does nothing.
// - The probe tap is asked for only when the trust check passes, and never outlives the test.
// - The poll lives as long as the object. Main thread only.
class AccessibilityPermission : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isGranted READ isGranted NOTIFY isGrantedChanged)

public:
    static constexpr const char* kLogCategory = "AccessibilityPermission";

    AccessibilityPermission(const Accessibility& accessibility, EventTaps& taps, Scheduler& scheduler,
                            EventLog log, QObject* parent = nullptr);

    bool isGranted() const { return m_isGranted; }

    // Creates a session tap at the tail that asks for no event type, and removes it at once.
    static bool canCreateEventTap(EventTaps& taps);
    // Trusted and the probe succeeds.
    static bool permissionTest(const Accessibility& accessibility, EventTaps& taps);

    // Runs `action` at once when the permission is there; otherwise writes "Polling
    // accessibility permission" and asks again a second later, until it is. The action runs
    // exactly once. Every argument must outlive the wait.
    static void waitForAccessibilityPermission(const Accessibility& accessibility, EventTaps& taps,
                                               Scheduler& scheduler, EventLog log,
                                               std::function<void()> action);

    // One tick of the poll.
    void checkAccessibilityPermission();

signals:
    void isGrantedChanged(bool isGranted);
    void accessibilityPermissionGranted();
    void accessibilityPermissionRevoked();

private:
    const Accessibility* m_accessibility;
    EventTaps* m_taps;
    EventLog m_log;
    bool m_isGranted = false;
    Timer m_pollingTimer;
};
