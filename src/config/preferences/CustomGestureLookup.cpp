/*
 * Decodes the stored custom gestures and finds them by id, in two ways. The free functions read
 * the preferences at each call, while PublishedCustomGestures keeps a decoded list that its
 * observer replaces on a change, so find() needs no access to the store.
 */
#include "config/preferences/CustomGestureLookup.h"

#include "config/preferences/PreferenceKeys.h"

QList<CustomGestureConfig> storedCustomGestures(const Preferences& preferences)
{
    // A missing value and one that cannot be decoded as a list both end as an empty list, so
    // callers have no error to handle.
    const std::optional<QVariant> stored = preferences.object(QString(PreferenceKeys::customGestures.name));
    if (!stored)
        return {};
    return PreferenceCoding<QList<CustomGestureConfig>>::fromStored(*stored).value_or(
        QList<CustomGestureConfig>());
}

std::optional<CustomGestureConfig> findCustomGesture(const Preferences& preferences, const QString& id)
{
    for (CustomGestureConfig& gesture : storedCustomGestures(preferences)) {
        // The list is a temporary of this call, so the match can be moved out instead of copied.
        if (gesture.id() == id)
            return std::move(gesture);
    }
    return std::nullopt;
}

PublishedCustomGestures::PublishedCustomGestures(Preferences& preferences)
    : m_gestures(storedCustomGestures(preferences))
{
    // The callback keeps this and a reference to the preferences, so both must outlive the
    // subscription. m_subscription is declared after m_gestures and is therefore destroyed before
    // it.
    m_subscription = preferences.observe(QString(PreferenceKeys::customGestures.name),
                                         [this, &preferences](const QString&, const std::optional<QVariant>&,
                                                              const std::optional<QVariant>&) {
                                             // The values passed to the callback are ignored; the
                                             // list is read again through the same decoding as at
                                             // the start.
                                             m_gestures.publish(storedCustomGestures(preferences));
                                         });
}

std::optional<CustomGestureConfig> PublishedCustomGestures::find(const QString& id) const
{
    // Holding the pointer keeps this list alive through the loop, even if a newer one is published
    // meanwhile.
    const std::shared_ptr<const QList<CustomGestureConfig>> gestures = m_gestures.load();
    for (const CustomGestureConfig& gesture : *gestures)
        if (gesture.id() == id)
            return gesture;
    return std::nullopt;
}
