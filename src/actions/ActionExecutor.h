#pragma once

#include <optional>

#include "base/Result.h"
#include "config/schemes/MappingAction.h"
#include "events/EventLog.h"
#include "input/buttons/ActionRunner.h"
#include "platform/desktopactions/DesktopActions.h"

#include <QPointF>

#include <functional>

class ActionShell;
class DebugLog;
class PreferenceStore;
class ScreenTextCapture;
class ScreenshotActions;
class WindowOperations;
struct Platform;

// Turns a configured action into its effect: posted keys, wheel scrolls, clicks and
// gestures; desktop functions; opening files, folders and applications; running a command;
// screenshots and screen text; window operations; the pointer windows.
//
// Contract:
// - executeAction() runs the effect at once (window panels and pointer windows appear on a
//   later turn of the main loop) and answers a failure only for the two desktop-switching
//   actions when the desktop cannot switch; every other effect reports its own failures
//   in `log`.
// - execute() (the keyboard-shortcut runner) and runAction() announce the action on
//   standard output and in the debug log, run it, and turn a failure into the two failure
//   lines; nothing is retried.
// - Keys (keystrokes and the media, volume and brightness keys) are posted at the HID
//   location carrying the keystroke marker, so that the program's own tap lets them pass.
//   Wheel, click and gesture events are posted at the session location.
// - Main thread only.
class ActionExecutor final : public ActionRunner {
public:
    struct Services {
        const Platform& platform;
        PreferenceStore& preferences;
        DebugLog& debugLog;
        WindowOperations& windows;
        ScreenshotActions& screenshots;
        ScreenTextCapture& screenText;
        ActionShell& shell;
    };

    explicit ActionExecutor(Services services) : m_services(services) {}

    void execute(const MappingAction& action, const EventLog& log) override { runAction(action, log); }
    std::optional<QString> executeInline(const MappingAction& action, const EventLog& log) override;
    void runAction(const MappingAction& action, const EventLog& log);
    Status executeAction(const MappingAction& action, const EventLog& log);

private:
    Status executeSimpleAction(MappingAction::SimpleAction action, const EventLog& log);
    void postKeystroke(quint16 keyCode, quint64 flags);
    void postWheel(const MappingAction& action);
    void postClick(qint64 button);
    void postZoomGesture(double amount);
    void openFileOrApplication(const QString& path, const EventLog& log);
    void openDownloadsFolder();
    void run(const QString& command, const EventLog& log);
    void desktopAction(DesktopAction action, const EventLog& log);
    void atPointer(const std::function<void(QPointF)>& work);

    Services m_services;
};
