#pragma once

#include "config/schemes/CustomGesture.h"
#include "platform/preferences/Preferences.h"

#include <QStringList>

// Replaces the stored custom gestures, in their stored form.
inline void storeGestures(Preferences& preferences, const QList<CustomGestureConfig>& gestures)
{
    QStringList stored;
    for (const CustomGestureConfig& gesture : gestures)
        stored.append(gesture.preferenceValue());
    preferences.set(QStringLiteral("customGestures"), stored);
}
