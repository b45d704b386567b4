/*
 * Builds the gestures from nothing but the loop index, so every call returns equal data: a caller
 * can save one list and later pick a gesture by position from a second list, knowing that its id
 * is among those saved.
 */
#pragma once

#include "config/schemes/CustomGesture.h"

#include <QList>

// Fifty stored custom gestures, each with a click and four directions, for the editors'
// benchmarks.
inline QList<CustomGestureConfig> fiftyCustomGestures()
{
    QList<CustomGestureConfig> gestures;
    for (int i = 0; i < 50; ++i) {
        DirectionalGestureActions actions;
        actions.clickAction = MappingAction(MappingAction::SimpleAction::mediaPlayPause);
        // Key codes run from 0 to 39 and then repeat, so gestures 3 and 43 share one.
        actions.topAction = MappingAction::keystroke(quint16(i % 40), 0x100000);
        actions.bottomAction = MappingAction::run(QStringLiteral("notify-send %1").arg(i));
        actions.leftAction = MappingAction(MappingAction::SimpleAction::missionControlSpaceLeft);
        actions.rightAction = MappingAction(MappingAction::SimpleAction::missionControlSpaceRight);
        gestures.append(CustomGestureConfig(
            QStringLiteral("5E1F0000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')),
            QStringLiteral("Gesture %1").arg(i), QStringLiteral("Made for a test"), actions));
    }
    return gestures;
}
