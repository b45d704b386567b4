#pragma once

#include "platform/accessibility/Accessibility.h"

#include <QString>

#include <map>
#include <memory>

class QDialog;
class QSocketNotifier;

// Trusted when some input event device can be read and the virtual input device can be
// written: what the event tap needs to grab devices and emit their events again. Changes are
// watched with inotify on the device folder and its input folder (devices added or removed,
// their owner, mode or access list changed); a new group membership counts only at the next
// login, when the program starts anew.
class LinuxAccessibility final : public Accessibility {
public:
    explicit LinuxAccessibility(QString devRoot = QStringLiteral("/dev"));
    ~LinuxAccessibility() override;
    bool isTrusted() const override;
    // Shows the steps that give the user's account access to the input devices.
    void requestTrust() override;
    Subscription watchTrust(std::function<void()> mayHaveChanged) const override;

    // The group whose members the udev rule gives the devices.
    static constexpr const char* kInputGroup = "tervalin-input";
    // Whether the access is set up on the system (as the package does): the group exists and
    // the rule is in one of udev's rule folders under `root`. Then a user only joins the group.
    static bool accessIsSetUp(const QString& root, bool groupExists);
    // Whether the system knows the group (the user database, NSS included).
    static bool inputGroupExists();
    // The commands that give the user's account the access: joining the group where the access
    // is set up, else also making the group and the rule.
    static QString trustCommands(bool setUp);
    // The box that requestTrust() shows.
    static std::unique_ptr<QDialog> trustSteps(bool setUp);

private:
    // Starts inotify with the first watcher and stops it with the last.
    void startWatching() const;
    void stopWatching() const;
    void readChanges() const;

    QString m_devRoot;
    mutable int m_inotify = -1;
    mutable std::unique_ptr<QSocketNotifier> m_notifier;
    mutable std::map<int, std::function<void()>> m_watchers;
    mutable int m_nextWatcher = 0;
};
