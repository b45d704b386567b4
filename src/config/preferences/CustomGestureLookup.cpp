#include "config/preferences/CustomGestureLookup.h"

#include "config/preferences/PreferenceKeys.h"

QList<CustomGestureConfig> storedCustomGestures(const Preferences& preferences)
{
    const std::optional<QVariant> stored = preferences.object(QString(PreferenceKeys::customGestures.name));
    if (!stored)
        return {};
    return PreferenceCoding<QList<CustomGestureConfig>>::fromStored(*stored).value_or(
        QList<CustomGestureConfig>());
}

std::optional<CustomGestureConfig> findCustomGesture(const Preferences& preferences, const QString& id)
{
    for (CustomGestureConfig& gesture : storedCustomGestures(preferences)) {
        if (gesture.id() == id)
            return std::move(gesture);
    }
    return std::nullopt;
}
