#pragma once

#include "config/coding/Coding.h"
#include "config/schemes/MappingAction.h"

#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>

// A key, pressed with a set of modifier keys, bound to an action anywhere in the system.
//
// Contract:
// - modifierFlags holds the event flags exactly as recorded (all 64 bits); matching a key
//   press looks only at command, shift, option and control (ModifierMask).
// - id() is "<keyCode>-<modifierFlags>" in decimal: key code 7 with command and option is
//   "7-1572864". The action is not part of it, so shortcuts of one key and flags share an id.
// - Equality: key code, raw flags and action. Hashing feeds them in that order.
// - JSON: {"keyCode": 0...65535, "modifierFlagsRawValue": unsigned 64-bit, "action": ...},
//   all three required and written in that order; other keys are ignored. An "action" that
//   is present but no readable action (null included) reads as the default action (`auto`).
struct KeyboardShortcut {
    // The modifier bits that matching compares: command, shift, option, control.
    static constexpr quint64 ModifierMask = 0x100000 | 0x20000 | 0x80000 | 0x40000;

    quint16 keyCode = 0;
    quint64 modifierFlags = 0;
    MappingAction action;

    QString id() const;

    static KeyboardShortcut decode(Decoder& decoder);
    JsonValue toJson() const;

    // The stored form of one shortcut in the preferences: its compact JSON text.
    QString preferenceValue() const;
    // Absent when the text is not a shortcut's JSON.
    static std::optional<KeyboardShortcut> fromPreferenceValue(const QString& text);

    friend bool operator==(const KeyboardShortcut&, const KeyboardShortcut&) = default;
};

std::size_t qHash(const KeyboardShortcut& shortcut, std::size_t seed = 0);

template <>
struct std::hash<KeyboardShortcut> {
    std::size_t operator()(const KeyboardShortcut& shortcut) const noexcept { return qHash(shortcut); }
};
