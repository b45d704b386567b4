/*
 * Describes a device by optional properties, tests devices against such a description, and stores
 * it as JSON. Building a matcher from a device and testing one both classify through
 * deviceCategory, so a matcher made from a device matches it as long as the device reports the
 * same properties. One table of category texts serves reading, writing and hashing.
 */
#include "config/schemes/DeviceMatcher.h"

#include "base/Hashing.h"
#include "config/coding/HexRepresentation.h"
#include "config/coding/SingleValueOrArray.h"
#include "platform/hid/PointerDevice.h"

#include <array>

namespace {

// Indexed by the enum value, so the order must stay that of DeviceMatcher::Category. Swapping two
// texts would change the meaning of matchers already stored.
constexpr std::array<QLatin1StringView, 3> kCategoryTexts{
    QLatin1StringView("mouse"), QLatin1StringView("trackpad"), QLatin1StringView("keyboard")};

constexpr quint32 kDigitizerUsagePage = 0x0D;
constexpr quint32 kTouchPadUsage = 0x05;

// Mice with a touch surface: their HID service also reports the touch pad usage.
bool isTouchSurfaceMouse(std::optional<qint64> vendorID, std::optional<qint64> productID)
{
    // With either identifier unknown the device cannot be recognised here, and deviceCategory goes
    // on to its usage test.
    if (!vendorID || !productID)
        return false;
    // Vendor and product are tested independently, so all four pairs count, 0x004C with 0x030D as
    // well as 0x05AC with 0x0269.
    return (*vendorID == 0x004C || *vendorID == 0x05AC) && (*productID == 0x0269 || *productID == 0x030D);
}

// Exact text equality in the sense of Unicode canonical equivalence: a name typed in the file
// in decomposed form still matches the name the device reports precomposed.
bool sameText(const QString& a, const QString& b)
{
    // The plain comparison comes first, so equal texts need no normalizing. An é stored as one
    // character and an e followed by a combining accent differ there but agree in form C. Upper
    // and lower case still differ.
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

}  // namespace

QLatin1StringView categoryText(DeviceMatcher::Category category)
{
    // There is no range check: the value must be one of the three enumerators.
    return kCategoryTexts[std::size_t(category)];
}

// The position in the table is the enum value, so "trackpad", at index 1, gives
// Category::trackpad. The comparison is case-sensitive: "Mouse" gives no category.
std::optional<DeviceMatcher::Category> categoryFromText(QStringView text)
{
    for (std::size_t i = 0; i < kCategoryTexts.size(); ++i) {
        if (text == kCategoryTexts[i])
            return DeviceMatcher::Category(i);
    }
    return std::nullopt;
}

DeviceMatcher::Category JsonCoding<DeviceMatcher::Category>::decode(Decoder& decoder)
{
    const qsizetype index = decoder.decodeOneOf(kCategoryTexts);
    // A negative index stands for no category and must not be cast, so mouse fills in as the
    // return value.
    return index < 0 ? DeviceMatcher::Category::mouse : DeviceMatcher::Category(index);
}

bool isTouchSurfaceMouse(const PointerDevice& device)
{
    return isTouchSurfaceMouse(device.vendorID(), device.productID());
}

DeviceMatcher::Category deviceCategory(const PointerDevice& device)
{
    // Has to come before the usage test, since these mice also report the touch pad usage and
    // would otherwise be classed as trackpads.
    if (isTouchSurfaceMouse(device.vendorID(), device.productID()))
        return DeviceMatcher::Category::mouse;
    if (device.conformsTo(kDigitizerUsagePage, kTouchPadUsage))
        return DeviceMatcher::Category::trackpad;
    return DeviceMatcher::Category::mouse;
}

// A property the device does not report stays absent and so places no condition later.
DeviceMatcher::DeviceMatcher(const PointerDevice& device)
    : vendorID(device.vendorID()), productID(device.productID()), productName(device.product()),
      category(QList<Category>{deviceCategory(device)})
{}

bool DeviceMatcher::matches(const PointerDevice& device) const
{
    // Both sides are optionals, so a device that reports no vendor differs from a wanted one and
    // fails.
    if (vendorID && device.vendorID() != vendorID)
        return false;
    if (productID && device.productID() != productID)
        return false;
    if (productName) {
        const std::optional<QString> product = device.product();
        if (!product || !sameText(*product, *productName))
            return false;
    }
    if (serialNumber) {
        const std::optional<QString> serial = device.serialNumber();
        if (!serial || !sameText(*serial, *serialNumber))
            return false;
    }
    // The categories are alternatives, unlike the fields above, which must all hold: mouse and
    // trackpad together accept either kind. An entry of keyboard never matches, because
    // deviceCategory returns only the other two.
    if (!category)
        return true;
    const Category own = deviceCategory(device);
    for (Category wanted : *category) {
        if (wanted == own)
            return true;
    }
    return false;
}

DeviceMatcher DeviceMatcher::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    DeviceMatcher matcher;
    // The wrappers exist just for the stored form, hexadecimal text here and one-or-many for the
    // category; the matcher itself keeps the plain values.
    if (auto hex = object.decodeIfPresent<HexRepresentation<qint64>>("vendorID"))
        matcher.vendorID = hex->wrappedValue;
    if (auto hex = object.decodeIfPresent<HexRepresentation<qint64>>("productID"))
        matcher.productID = hex->wrappedValue;
    matcher.productName = object.decodeIfPresent<QString>("productName");
    matcher.serialNumber = object.decodeIfPresent<QString>("serialNumber");
    if (auto categories = object.decodeIfPresent<SingleValueOrArray<Category>>("category"))
        matcher.category = categories->wrappedValue;
    return matcher;
}

JsonValue DeviceMatcher::toJson() const
{
    ObjectEncoder object;
    // The test keeps the key out of the object when there is no identifier, because encode is
    // given a wrapper and not the bare optional.
    if (vendorID)
        object.encode("vendorID", HexRepresentation<qint64>(vendorID));
    if (productID)
        object.encode("productID", HexRepresentation<qint64>(productID));
    object.encodeIfPresent("productName", productName);
    object.encodeIfPresent("serialNumber", serialNumber);
    if (category)
        object.encode("category", SingleValueOrArray<Category>(category));
    return object.take();
}

QString DeviceMatcher::preferenceValue() const
{
    return compactJsonText(*this);
}

std::optional<DeviceMatcher> DeviceMatcher::fromPreferenceValue(const QString& text)
{
    return fromCompactJsonText<DeviceMatcher>(text);
}

// Texts are hashed exactly, in line with the defaulted equality. Two matchers whose names differ
// only in Unicode composition can therefore match the same device and still be separate keys.
std::size_t qHash(const DeviceMatcher& matcher, std::size_t seed)
{
    seed = hashOptional(matcher.vendorID, seed);
    seed = hashOptional(matcher.productID, seed);
    seed = hashOptional(matcher.productName, seed);
    seed = hashOptional(matcher.serialNumber, seed);
    return hashOptional(matcher.category, seed);
}
