/*
 * Translates the four modifier keys into their stored name, on-screen label, image name, Qt event
 * flag and mapping field, and turns the values of one wheel event into a scroll direction. Nothing
 * is stored between calls: the key passed in selects the result each time. The stored name also
 * feeds the image name, so changing it changes which image is looked up. Detection asks for the
 * key's Qt flag first and reads the scroll distance only when that key is held.
 */
#include "settings/mouse/TrackpadDirections.h"

#include <QGuiApplication>

#include <cstdlib>

QString ModifierKeys::rawValue(ModifierKey key)
{
    switch (key) {
    case ModifierKey::control:
        return QStringLiteral("Control");
    case ModifierKey::command:
        return QStringLiteral("Command");
    case ModifierKey::option:
        return QStringLiteral("Option");
    case ModifierKey::shift:
        return QStringLiteral("Shift");
    }
    return {};
}

QString ModifierKeys::displayName(ModifierKey key)
{
    switch (key) {
    case ModifierKey::control:
        return QStringLiteral("Ctrl");
    case ModifierKey::command:
        return QStringLiteral("Super");
    case ModifierKey::option:
        return QStringLiteral("Alt");
    case ModifierKey::shift:
        return QStringLiteral("Shift");
    }
    return {};
}

QString ModifierKeys::imageName(ModifierKey key)
{
    return rawValue(key).toLower();
}

Qt::KeyboardModifier ModifierKeys::eventModifier(ModifierKey key)
{
    switch (key) {
    case ModifierKey::control:
        return Qt::ControlModifier;
    case ModifierKey::command:
        return Qt::MetaModifier;
    case ModifierKey::option:
        return Qt::AltModifier;
    case ModifierKey::shift:
        return Qt::ShiftModifier;
    }
    return Qt::NoModifier;
}

// Gives a pointer to a member, so a caller can read or set the key's switch on whichever mapping
// it holds, as in mapping.*field. A value outside the enum falls back to control because a null
// member pointer could not be dereferenced.
std::optional<bool> ButtonMapping::*ModifierKeys::mappingSwitch(ModifierKey key)
{
    switch (key) {
    case ModifierKey::control:
        return &ButtonMapping::control;
    case ModifierKey::command:
        return &ButtonMapping::command;
    case ModifierKey::option:
        return &ButtonMapping::option;
    case ModifierKey::shift:
        return &ButtonMapping::shift;
    }
    return &ButtonMapping::control;
}

QString directionName(ScrollDirection direction)
{
    switch (direction) {
    case ScrollDirection::up:
        return QStringLiteral("Up");
    case ScrollDirection::down:
        return QStringLiteral("Down");
    case ScrollDirection::left:
        return QStringLiteral("Left");
    case ScrollDirection::right:
        return QStringLiteral("Right");
    }
    return {};
}

QString directionImage(ScrollDirection direction)
{
    return QStringLiteral("arrow.") + directionName(direction).toLower();
}

std::optional<ScrollDirection> detectDirection(ModifierKey key, Qt::KeyboardModifiers modifiers,
                                               QPoint pixelDelta, QPoint angleDelta, bool altSwapsAxes)
{
    // Only the chosen key is tested; other modifiers held with it do not stop detection.
    if (!modifiers.testFlag(ModifierKeys::eventModifier(key)))
        return std::nullopt;
    // Pixel distances win when the event has them; a plain wheel usually brings only angle steps.
    QPoint delta = pixelDelta.isNull() ? angleDelta : pixelDelta;
    // Undoes the swap before the axes are compared: a vertical turn delivered as (120, 0) under
    // Alt becomes (0, 120) and reads as up.
    if (altSwapsAxes && modifiers.testFlag(Qt::AltModifier))
        delta = delta.transposed();
    const int dx = delta.x();
    const int dy = delta.y();
    if (dx == 0 && dy == 0)
        return std::nullopt;
    // The longer axis decides: (3, -8) is down and (8, 3) is left. A tie such as (5, 5) fails this
    // test and counts as horizontal, giving left.
    if (std::abs(dy) > std::abs(dx))
        return dy > 0 ? ScrollDirection::up : ScrollDirection::down;
    return dx > 0 ? ScrollDirection::left : ScrollDirection::right;
}

bool windowSystemSwapsAxesUnderAlt()
{
    // Qt's X11 platform plugin exchanges the wheel axes while Alt is held.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
