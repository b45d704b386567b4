#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class Accessibility;
class CrashPrompt;
class DebugLog;
class EventTaps;
class GlobalMouseMonitor;
class OutsidePressWatcher;
class PopoverWindow;
class PreferenceStore;
class QMenu;
class QWidget;
class Screens;
class SoftwareUpdateState;
class SystemLog;
class SystemTray;
class Updater;
class VersionRequirement;
class Workspace;
struct ShellHooks;

// The program's icon in the system tray: its menu (open the home window, visit the product
// site, check for updates, report a problem, quit, and the gallery of screenshots and
// clipboard history), and the short-lived popovers shown beside it (in ordinary windows of the
// program where no tray can hold the icon). Main thread only.
class StatusItem : public QObject {
    Q_OBJECT
public:
    enum class PopoverKind { screenshot, recognizing, textDetected, translate, versionUpdate };

    struct Services {
        SystemTray& tray;
        GlobalMouseMonitor& mouseMonitor;
        Screens& screens;
        Scheduler& scheduler;
        PreferenceStore& preferences;
        const Accessibility& accessibility;
        EventTaps& eventTaps;
        SystemLog& systemLog;
        QString subsystem;
        DebugLog& debugLog;
        CrashPrompt& crashPrompt;
        Workspace& workspace;
        Updater& updater;
        VersionRequirement& versionCheckState;
        SoftwareUpdateState& softwareUpdateState;
        ShellHooks& hooks;
        QString appName;
        QUrl productSite;
        std::function<void()> quit;
    };

    explicit StatusItem(Services services, QObject* parent = nullptr);
    ~StatusItem() override;

    bool isVisible() const;
    // Follows the two update states from now on; once. (The icon follows "showInMenuBar" from
    // construction.)
    void startObserving();
    bool isObserving() const { return m_observing; }

    // A left click on the icon.
    void handleStatusItemClick();
    // The main menu, built at its first use.
    QMenu& mainBarMenu();
    bool isMenuOpen() const { return m_menuOpen; }

    // Menu actions.
    void openHomeWindow();
    void openSettingsWindow();
    void visitWebsite();
    void checkForUpdates();
    // The update item's title: a check, or where updates come from when the build checks none.
    QString checkForUpdatesTitle() const;
    void reportProblem();
    void quit();

    // Popovers.
    void showScreenshotPopover(const QString& imagePath);
    void showTextDetectedPopover(const std::optional<QString>& text);
    void showRecognizingPopover(const QString& tag);
    void closeRecognizingPopover();
    void showTranslatePopover(const std::optional<QString>& text);
    void startTranslatePopoverDismissal();
    void closeTranslatePopover();
    void showVersionUpdatePopover();

    // The popover of a kind, when there is one (shown or waiting for its delayed show).
    PopoverWindow* popover(PopoverKind kind) const;
    bool isPopoverShown(PopoverKind kind) const;
    // The site's root, and the host name that the "Visit " item shows.
    QUrl productSiteRoot() const;

protected:
    // The menus are built again in the language loaded after them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot;

    // The tray host's own menu, in the current language.
    void setTrayMenu();
    // Shown while the preference asks for it and, whatever it says, until the input access is
    // there (the icon's menu is then the only way to the program).
    void updateTrayVisibility();

    Slot& slot(PopoverKind kind) const;
    void closePopover(PopoverKind kind);
    // Builds the popover around `content` (null: the kind has no view; nothing is shown),
    // replacing the kind's current one; arms its closing timer. Without a tray it builds the
    // window form, which has no timer and no outside-press closing.
    PopoverWindow* build(PopoverKind kind, QWidget* content, std::chrono::milliseconds closeAfter,
                         bool transient);
    void armCloseTimer(PopoverKind kind, std::chrono::milliseconds closeAfter);
    // Shows now or 0.1 s later; `logFailures` names the popover in the failure lines.
    void showLater(PopoverKind kind, PopoverWindow* popover, std::chrono::milliseconds delay,
                   const QString& logName, int logCategory);
    bool placeAndShow(PopoverWindow& popover);
    QPoint anchorPointer() const;
    void onUpdate();
    void menuClosed();
    void logLine(int category, const QString& message, bool notable);

    Services m_services;
    bool m_observing = false;
    bool m_menuOpen = false;
    bool m_accessGranted = false;
    std::unique_ptr<QMenu> m_mainBarMenu;
    Subscription m_showInMenuBar;
    // Until the input access arrives (the menu's observing starts then).
    Subscription m_permissionWait;
    std::unique_ptr<Slot> m_slots[5];
    std::unique_ptr<OutsidePressWatcher> m_translateMonitors;
};
