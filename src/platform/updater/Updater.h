#pragma once

#include <QString>

class QObject;

// Told what an update check found. The calls may come on any thread.
class UpdaterDelegate {
public:
    virtual ~UpdaterDelegate() = default;
    virtual void updaterDidFindValidUpdate(const QString& displayVersion) = 0;
    virtual void updaterDidNotFindUpdate() = 0;
};

// The program's update checks. The controller is started once, with its delegate, when the
// program starts; a check that fails reports neither message to the delegate.
class Updater {
public:
    virtual ~Updater() = default;
    // Starts the controller; the delegate outlives it. Main thread, once.
    virtual void start(UpdaterDelegate& delegate) = 0;
    // A check the user asked for: it shows its own dialogs (found, none, failed) and reports
    // to the delegate. `sender` is the menu item or button that asked, or null.
    virtual void checkForUpdates(QObject* sender) = 0;
    // A silent check: reports to the delegate and shows nothing.
    virtual void checkForUpdatesInBackground() = 0;
    // Whether the program checks for updates at all; a build without an update feed gets its
    // updates with its package, and then no check fetches, logs or reports anything.
    virtual bool checksForUpdates() const = 0;
};
