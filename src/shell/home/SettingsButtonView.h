#pragma once

#include "base/Subscription.h"
#include "ui/kit/HomeButton.h"

#include <functional>
#include <optional>

class Alerts;
class ConfigurationState;
class CrashPrompt;
class DebugLog;
class KeyboardShortcutsState;
class LaunchAtLogin;
class PreferenceStore;
class QAction;
class QMenu;
class Workspace;

// The gear menu of the home window: the app-wide switches (start at login, the tray icon,
// bypassing other programs' events), the screenshot folder, the reset to the defaults, the
// problem report and quitting.
//
// Contract:
// - The switches show the current values and follow every change, whoever makes it.
// - "Start at login" sets the facility to the opposite of its state; the check follows what
//   the facility then reports.
// - "Open Folder" opens the stored screenshot folder (its default when unset); a stored path
//   that is empty or relative opens nothing and is logged.
// - The reset asks first; "Reset" runs the button-mapping, trackpad-mapping, keyboard-shortcut
//   and scrolling resets in that order, "Cancel" nothing.
// - Main thread only.
class SettingsButtonView : public HomeButton {
    Q_OBJECT
public:
    struct Services {
        LaunchAtLogin& launchAtLogin;
        PreferenceStore& preferences;
        Workspace& workspace;
        Alerts& alerts;
        ConfigurationState& configuration;
        KeyboardShortcutsState& keyboardShortcuts;
        CrashPrompt& crashPrompt;
        DebugLog& debugLog;
        QString appName;
        std::function<void()> quit;
        // Asks for a folder; none when the user cancels. Empty: a directory dialog.
        std::function<std::optional<QString>(QWidget* parent)> chooseFolder;
        // Shows the settings window.
        std::function<void()> showSettings;
    };

    explicit SettingsButtonView(Services services, QWidget* parent = nullptr);
    ~SettingsButtonView() override;

    QMenu* settingsMenu() const { return m_menu; }
    QAction* startAtLoginAction() const { return m_startAtLogin; }
    QAction* showInMenuBarAction() const { return m_showInMenuBar; }
    QAction* bypassAction() const { return m_bypass; }
    QAction* settingsAction() const { return m_settings; }

    void toggleStartAtLogin();
    void chooseScreenshotFolder();
    void openScreenshotFolder();
    void resetToDefaultSettings();
    void reportProblem();

private:
    Services m_services;
    QMenu* m_menu;
    QAction* m_startAtLogin;
    QAction* m_showInMenuBar;
    QAction* m_bypass;
    QAction* m_settings;
    std::vector<Subscription> m_subscriptions;
};
