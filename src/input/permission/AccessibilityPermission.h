#pragma once

#include "base/Subscription.h"
#include "events/EventLog.h"

#include <QObject>

#include <functional>

class Accessibility;
class EventTaps;

// Whether the program may tap input: trusted, and a throw-away tap can actually be created.
// Asked again whenever the platform says the access may have changed (never on a timer); each
// change is announced once.
//
// Contract:
// - isGranted starts as the permission test's answer, which is not announced. Each check that
//   finds another answer sets it, writes "Input access granted" or "... revoked"
//   at info level and emits exactly one of accessibilityPermissionGranted() and
//   accessibilityPermissionRevoked(); a check with the same answer does nothing.
// - The probe tap is asked for only when the trust check passes, and never outlives the test.
// - The watch lives as long as the object. Main thread only.
class AccessibilityPermission : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isGranted READ isGranted NOTIFY isGrantedChanged)

public:
    static constexpr const char* kLogCategory = "AccessibilityPermission";

    AccessibilityPermission(const Accessibility& accessibility, EventTaps& taps, EventLog log,
                            QObject* parent = nullptr);

    bool isGranted() const { return m_isGranted; }

    // Creates a session tap at the tail that asks for no event type, and removes it at once.
    static bool canCreateEventTap(EventTaps& taps);
    // Trusted and the probe succeeds.
    static bool permissionTest(const Accessibility& accessibility, EventTaps& taps);

    // Runs `action` at once when the permission is there; otherwise writes "Waiting for
    // accessibility permission" once and asks again each time the platform says the access
    // may have changed, until it is there. The action runs at most once; the wait ends with
    // the returned subscription. Every argument must outlive the wait.
    [[nodiscard]] static Subscription waitForAccessibilityPermission(const Accessibility& accessibility,
                                                                     EventTaps& taps, EventLog log,
                                                                     std::function<void()> action);

    // One check: the test made again.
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
    Subscription m_watch;
};
