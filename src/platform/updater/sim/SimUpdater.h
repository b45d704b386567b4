/*
 * Stands in for an updater without reading any feed. Each start or check is appended to one list
 * of strings in call order, and the delegate and the last sender are kept for a test to use.
 */
#pragma once

#include "platform/updater/Updater.h"

#include <QStringList>

// Records the checks; a test answers them through the delegate.
class SimUpdater final : public Updater {
public:
    void start(UpdaterDelegate& newDelegate) override
    {
        delegate = &newDelegate;
        calls << QStringLiteral("start");
    }
    void checkForUpdates(QObject* sender) override
    {
        lastSender = sender;
        calls << QStringLiteral("user check");
    }
    void checkForUpdatesInBackground() override { calls << QStringLiteral("background check"); }
    bool checksForUpdates() const override { return hasFeed; }

    bool hasFeed = true;
    UpdaterDelegate* delegate = nullptr;
    QObject* lastSender = nullptr;
    QStringList calls;
};
