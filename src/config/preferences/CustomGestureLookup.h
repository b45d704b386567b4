#pragma once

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
