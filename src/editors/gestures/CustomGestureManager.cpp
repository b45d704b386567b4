/*
 * Reads and rewrites the preference that holds the user's gestures, one whole list at a time. A
 * change takes a fresh copy through customGestures(), edits that copy and hands it to write(), so
 * the store sees no half-made list.
 */
#include "editors/gestures/CustomGestureManager.h"

#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/PreferenceKeys.h"

#include <algorithm>

QList<CustomGestureConfig> CustomGestureManager::customGestures() const
{
    return storedCustomGestures(m_preferences->preferences());
}

std::optional<CustomGestureConfig> CustomGestureManager::findCustomGesture(const QString& id) const
{
    // The leading :: selects the free function; without it the member of the same name would hide
    // it and the call would not compile.
    return ::findCustomGesture(m_preferences->preferences(), id);
}

void CustomGestureManager::saveCustomGesture(const CustomGestureConfig& gesture)
{
    QList<CustomGestureConfig> gestures = customGestures();
    const auto existing =
        std::find_if(gestures.begin(), gestures.end(),
                     [&](const CustomGestureConfig& stored) { return stored.id() == gesture.id(); });
    if (existing != gestures.end())
        *existing = gesture;
    else
        gestures.append(gesture);
    write(gestures);
}

void CustomGestureManager::deleteCustomGesture(const QString& id)
{
    QList<CustomGestureConfig> gestures = customGestures();
    gestures.removeIf([&](const CustomGestureConfig& stored) { return stored.id() == id; });
    write(gestures);
}

void CustomGestureManager::write(const QList<CustomGestureConfig>& gestures)
{
    m_preferences->set(PreferenceKeys::customGestures, gestures);
}
