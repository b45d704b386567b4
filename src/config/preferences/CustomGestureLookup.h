#pragma once

#include "base/Published.h"
#include "base/Subscription.h"
#include "config/schemes/CustomGesture.h"

#include <QList>
#include <QString>

#include <optional>

class Preferences;

// The custom gestures as stored in the preference "customGestures", read afresh at every call
// (nothing is cached: another writer may have changed the list since). A stored element that
// does not decode is left out; a stored value that is not a list of texts reads as no gestures.
QList<CustomGestureConfig> storedCustomGestures(const Preferences& preferences);

// The first stored gesture, in list order, whose id equals `id` exactly; none when no gesture
// has it. Never fails.
std::optional<CustomGestureConfig> findCustomGesture(const Preferences& preferences, const QString& id);

// The stored custom gestures as another thread (the input thread) reads them: read on the main
// thread at the start and at every change of the preference, and published whole, so that a
// reader never reads the store. Made and destroyed on the main thread; the rest from any thread.
class PublishedCustomGestures {
public:
    explicit PublishedCustomGestures(Preferences& preferences);
    PublishedCustomGestures(const PublishedCustomGestures&) = delete;
    PublishedCustomGestures& operator=(const PublishedCustomGestures&) = delete;

    // The first gesture, in list order, whose id equals `id` exactly.
    std::optional<CustomGestureConfig> find(const QString& id) const;

private:
    Published<QList<CustomGestureConfig>> m_gestures;
    Subscription m_subscription;
};
