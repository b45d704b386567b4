/*
 * Decides whether input can be tapped by combining the trust check with a trial tap, and follows
 * changes to that answer. An object of the class remembers the last answer and emits signals when
 * it differs, while the static wait runs a single action once access exists. Both repeat the same
 * test when the trust watch calls back.
 */
#include "input/permission/AccessibilityPermission.h"

#include "platform/accessibility/Accessibility.h"
#include "platform/eventtap/EventTaps.h"

#include <memory>
#include <utility>

AccessibilityPermission::AccessibilityPermission(const Accessibility& accessibility, EventTaps& taps,
                                                 EventLog log, QObject* parent)
    : QObject(parent), m_accessibility(&accessibility), m_taps(&taps), m_log(std::move(log))
{
    // Tested before the watch is set up, so the first callback has a real answer to compare with.
    m_isGranted = permissionTest(accessibility, taps);
    m_watch = accessibility.watchTrust([this] { checkAccessibilityPermission(); });
}

bool AccessibilityPermission::canCreateEventTap(EventTaps& taps)
{
    const EventTapSpec probe{EventTapLocation::session, EventTapPlacement::tailAppend,
                             EventTapOptions::active, eventMaskBit(InputEventType::null)};
    std::unique_ptr<EventTapHandle> tap =
        taps.createTap(probe, [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); });
    if (!tap)
        return false;
    tap->setEnabled(false);
    tap->invalidate();
    return true;
}

bool AccessibilityPermission::permissionTest(const Accessibility& accessibility, EventTaps& taps)
{
    // The order matters: && skips the probe when the program is not trusted.
    return accessibility.isTrusted() && canCreateEventTap(taps);
}

void AccessibilityPermission::checkAccessibilityPermission()
{
    const bool granted = permissionTest(*m_accessibility, *m_taps);
    if (granted == m_isGranted)
        return;
    // Updated before the signals, so slots that read isGranted() get the new answer and a nested
    // check finds no change.
    m_isGranted = granted;
    emit isGrantedChanged(granted);
    if (granted) {
        m_log.info([] { return QStringLiteral("Input access granted"); });
        emit accessibilityPermissionGranted();
    } else {
        m_log.info([] { return QStringLiteral("Input access revoked"); });
        emit accessibilityPermissionRevoked();
    }
}

Subscription AccessibilityPermission::waitForAccessibilityPermission(const Accessibility& accessibility,
                                                                     EventTaps& taps, EventLog log,
                                                                     std::function<void()> action)
{
    if (permissionTest(accessibility, taps)) {
        log.info([] { return QStringLiteral("Input access granted"); });
        action();
        return {};
    }
    log.info([] { return QStringLiteral("Waiting for input access"); });
    // The action may end the wait: it runs last, from a copy.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return accessibility.watchTrust([&accessibility, &taps, log, pending] {
        if (!*pending || !permissionTest(accessibility, taps))
            return;
        log.info([] { return QStringLiteral("Input access granted"); });
        // Emptying the shared function before the call makes later or nested callbacks stop at the
        // check above, and the local copy stays valid even if the action destroys this callback.
        const std::function<void()> run = std::exchange(*pending, nullptr);
        run();
    });
}
