/*
 * Translates the modifier keys and scroll directions into identities, texts, images, Qt modifiers
 * and mapping fields, and works out the direction of a wheel event. The functions keep no state.
 * detectDirection() first checks the key through eventModifier(), then chooses a delta and undoes
 * an axis swap if its last argument asks for it, which windowSystemSwapsAxesUnderAlt() is there to
 * supply.
 */
#include "settings/mouse/TouchpadDirections.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a key is added. The empty string is left for a value outside the enum.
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

// The text is looked up on each call, so a translator installed later takes effect the next time a
// label is filled.
QString ModifierKeys::displayName(ModifierKey key)
{
    switch (key) {
    case ModifierKey::control:
        return QCoreApplication::translate("ModifierKeys", "Ctrl");
    case ModifierKey::command:
        return QCoreApplication::translate("ModifierKeys", "Super");
    case ModifierKey::option:
        return QCoreApplication::translate("ModifierKeys", "Alt");
    case ModifierKey::shift:
        return QCoreApplication::translate("ModifierKeys", "Shift");
    }
    return {};
}

// Derived from rawValue(), so changing a raw value also changes which image is looked up.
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

// Returns a pointer to member, so that callers can read and set the key's switch with the same
// expression, mapping.*keySwitch, without a switch statement of their own.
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
        return QCoreApplication::translate("ScrollDirection", "Up");
    case ScrollDirection::down:
        return QCoreApplication::translate("ScrollDirection", "Down");
    case ScrollDirection::left:
        return QCoreApplication::translate("ScrollDirection", "Left");
    case ScrollDirection::right:
        return QCoreApplication::translate("ScrollDirection", "Right");
    }
    return {};
}

QString directionImage(ScrollDirection direction)
{
    switch (direction) {
    case ScrollDirection::up:
        return QStringLiteral("arrow.up");
    case ScrollDirection::down:
        return QStringLiteral("arrow.down");
    case ScrollDirection::left:
        return QStringLiteral("arrow.left");
    case ScrollDirection::right:
        return QStringLiteral("arrow.right");
    }
    return {};
}

std::optional<ScrollDirection> detectDirection(ModifierKey key, Qt::KeyboardModifiers modifiers,
                                               QPoint pixelDelta, QPoint angleDelta, bool altSwapsAxes)
{
    if (!modifiers.testFlag(ModifierKeys::eventModifier(key)))
        return std::nullopt;
    QPoint delta = pixelDelta.isNull() ? angleDelta : pixelDelta;
    // With Alt held under X11, a vertical turn can arrive as (120, 0). Transposing gives (0, 120),
    // which is read as up; left as it came, it would be read as left.
    if (altSwapsAxes && modifiers.testFlag(Qt::AltModifier))
        delta = delta.transposed();
    const int dx = delta.x();
    const int dy = delta.y();
    if (dx == 0 && dy == 0)
        return std::nullopt;
    if (std::abs(dy) > std::abs(dx))
        return dy > 0 ? ScrollDirection::up : ScrollDirection::down;
    // Ties end here too: (5, 5) gives left and (-5, 5) gives right.
    return dx > 0 ? ScrollDirection::left : ScrollDirection::right;
}

bool windowSystemSwapsAxesUnderAlt()
{
    // "xcb" is the name of Qt's X11 platform plugin; a native Wayland session gives false.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
