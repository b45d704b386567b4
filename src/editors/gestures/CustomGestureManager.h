#pragma once

#include "config/schemes/CustomGesture.h"

#include <QList>
#include <QString>

#include <optional>

class PreferenceStore;

// The one place through which the editors find, save and delete the user's custom gestures,
// kept in the preference "customGestures" in the order of creation.
//
// Contract:
// - Every call reads the whole list from the preference; every change writes the whole list
//   back through the typed preference store, whose observers of the key hear it. Nothing is
//   cached, and identifiers are compared as exact text.
// - save: replaces the first gesture with the same id in its place, else appends.
// - remove: drops every gesture with the id, the others keep their order; the list is written
//   back also when nothing matched.
// - Main thread only.
class CustomGestureManager {
public:
    explicit CustomGestureManager(PreferenceStore& preferences) : m_preferences(&preferences) {}

    QList<CustomGestureConfig> customGestures() const;
    std::optional<CustomGestureConfig> findCustomGesture(const QString& id) const;
    void saveCustomGesture(const CustomGestureConfig& gesture);
    void deleteCustomGesture(const QString& id);

private:
    void write(const QList<CustomGestureConfig>& gestures);

    PreferenceStore* m_preferences;
};
