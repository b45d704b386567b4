#include "config/schemes/KeyboardShortcut.h"

#include "config/coding/UnsignedCoding.h"

QString KeyboardShortcut::id() const
{
    return QString::number(keyCode) + QLatin1Char('-') + QString::number(modifierFlags);
}

namespace {

// The two numbers, so that the keyed decoder reports a missing key at the shortcut's path.
struct KeyCodeValue {
    quint16 value = 0;
    static KeyCodeValue decode(Decoder& decoder) { return {decodeUInt16(decoder)}; }
};

struct FlagsValue {
    quint64 value = 0;
    static FlagsValue decode(Decoder& decoder) { return {decodeUInt64(decoder)}; }
};

}  // namespace

KeyboardShortcut KeyboardShortcut::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    KeyboardShortcut shortcut;
    shortcut.keyCode = object.decode<KeyCodeValue>("keyCode").value;
    shortcut.modifierFlags = object.decode<FlagsValue>("modifierFlagsRawValue").value;
    // Required, but never unreadable once present: null or a foreign value is the default action.
    shortcut.action = object.decode<MappingAction>("action");
    return shortcut;
}

JsonValue KeyboardShortcut::toJson() const
{
    JsonObject object;
    object.insert("keyCode", JsonValue(keyCode));
    object.insert("modifierFlagsRawValue", JsonValue(modifierFlags));
    object.insert("action", action.toJson());
    return object;
}

QString KeyboardShortcut::preferenceValue() const
{
    return compactJsonText(*this);
}

std::optional<KeyboardShortcut> KeyboardShortcut::fromPreferenceValue(const QString& text)
{
    return fromCompactJsonText<KeyboardShortcut>(text);
}

std::size_t qHash(const KeyboardShortcut& shortcut, std::size_t seed)
{
    return qHashMulti(seed, shortcut.keyCode, shortcut.modifierFlags, shortcut.action);
}
