#pragma once

#include "config/coding/Coding.h"

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class PointerDevice;

// A pointing device described by up to five properties: the device condition of a scheme,
// the identity of a device in caches and in the remembered selection.
//
// Contract:
// - An absent field places no condition. A matcher with every field absent matches every
//   device; an empty category list (present, no element) matches none.
// - Equality and hashing are structural over the five fields in order: texts exactly,
//   category lists element by element (mouse, trackpad differs from trackpad, mouse). They do
//   not ask whether two matchers would match the same devices.
// - JSON: the keys "vendorID", "productID" (hexadecimal text, see HexRepresentation),
//   "productName", "serialNumber" and "category" (one category text or an array of them), in
//   this order; absent fields, and keys holding null on reading, are left out; other keys
//   are ignored. A field's error is the matcher's error.
struct DeviceMatcher {
    enum class Category { mouse, trackpad, keyboard };

    std::optional<qint64> vendorID;
    std::optional<qint64> productID;
    std::optional<QString> productName;
    std::optional<QString> serialNumber;
    std::optional<QList<Category>> category;

    DeviceMatcher() = default;
    // The matcher of a connected device: its identifiers, its product name and its category.
    // The serial number is left out, so devices of one model give equal matchers.
    explicit DeviceMatcher(const PointerDevice& device);

    // Whether the device satisfies every present field. The device's properties are read
    // afresh on each call; a property the device lacks fails the field that names it.
    bool matches(const PointerDevice& device) const;

    static DeviceMatcher decode(Decoder& decoder);
    JsonValue toJson() const;

    // The stored form of a matcher kept in the preferences: its compact JSON text.
    QString preferenceValue() const;
    // Absent when the text is not a matcher's JSON.
    static std::optional<DeviceMatcher> fromPreferenceValue(const QString& text);

    friend bool operator==(const DeviceMatcher&, const DeviceMatcher&) = default;
};

std::size_t qHash(const DeviceMatcher& matcher, std::size_t seed = 0);

// "mouse", "trackpad", "keyboard".
QLatin1StringView categoryText(DeviceMatcher::Category category);
std::optional<DeviceMatcher::Category> categoryFromText(QStringView text);
// A category hashes by its text.
inline std::size_t qHash(DeviceMatcher::Category category, std::size_t seed = 0)
{
    return qHash(categoryText(category), seed);
}

// The category of a connected device: the mice that also report a touch surface (vendor
// 0x004C or 0x05AC with product 0x0269 or 0x030D) are mice; otherwise a device that conforms
// to the digitizer touch pad usage is a trackpad; everything else is a mouse. A connected
// device is never a keyboard.
DeviceMatcher::Category deviceCategory(const PointerDevice& device);
// Whether the device is one of those mice that also report a touch surface.
bool isTouchSurfaceMouse(const PointerDevice& device);

template <>
struct JsonCoding<DeviceMatcher::Category> {
    static DeviceMatcher::Category decode(Decoder& decoder);
    static JsonValue encode(DeviceMatcher::Category category) { return QString(categoryText(category)); }
};

template <>
struct std::hash<DeviceMatcher> {
    std::size_t operator()(const DeviceMatcher& matcher) const noexcept { return qHash(matcher); }
};
