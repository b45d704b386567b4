/*
 * Turns the bytes of a JSON array into a list of devices and finds entries in it by vendor and
 * product number. The constructor parses the bytes to a JSON value and then decodes that value as
 * a whole list; when the bytes are absent or either step fails, it sends one line to the sink and
 * the built-in entry becomes the entire list. Reading and writing an entry use the same keys, so
 * the two JsonCoding methods must change together. Lookups afterwards only read the stored list.
 */
#include "editors/mousemap/KnownDeviceManager.h"

#include <QFile>

#include <cstdio>

namespace {

const QString kAssetPath = QStringLiteral(":/devices/known_devices.json");

// A location: an object with the required numbers "x" and "y".
struct Location {
    QPointF point;

    static Location decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        const Decimal x = object.decode<Decimal>("x");
        const Decimal y = object.decode<Decimal>("y");
        return {QPointF(x.toDouble(), y.toDouble())};
    }
};

// An empty result means the entry gives no location for this key, which is not an error. A
// location that is given must hold both numbers, because Location::decode reads each of them as
// required.
std::optional<QPointF> decodeLocation(KeyedDecoder& object, QAnyStringView key)
{
    const std::optional<Location> location = object.decodeIfPresent<Location>(key);
    if (!location)
        return std::nullopt;
    return location->point;
}

JsonValue encodeNumber(double value)
{
    // When fromDouble yields no value, a default Decimal is written instead, so "x" and "y" are
    // both present in each location that is written.
    return Decimal::fromDouble(value).value_or(Decimal());
}

void encodeLocation(JsonObject& object, QAnyStringView key, const std::optional<QPointF>& location)
{
    if (!location)
        return;
    JsonObject point;
    point.insert("x", encodeNumber(location->x()));
    point.insert("y", encodeNumber(location->y()));
    object.insert(key, JsonValue(std::move(point)));
}

}  // namespace

KnownDevice JsonCoding<KnownDevice>::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    KnownDevice device;
    // These five fields are read with decode and have no fallback, unlike the locations below, so
    // an entry lacking one of them makes the decoding of the list fail.
    device.vendorID = object.decode<qint64>("vendorID");
    device.productID = object.decode<qint64>("productID");
    device.vendorName = object.decode<QString>("vendorName");
    device.productName = object.decode<QString>("productName");
    device.imageName = object.decode<QString>("imageName");
    device.leftButtonLocation = decodeLocation(object, "leftButtonLocation");
    device.rightButtonLocation = decodeLocation(object, "rightButtonLocation");
    device.middleButtonLocation = decodeLocation(object, "middleButtonLocation");
    device.sideTopButtonLocation = decodeLocation(object, "sideTopButtonLocation");
    device.sideBottomButtonLocation = decodeLocation(object, "sideBottomButtonLocation");
    return device;
}

JsonValue JsonCoding<KnownDevice>::encode(const KnownDevice& device)
{
    ObjectEncoder encoder;
    encoder.encode("vendorID", device.vendorID);
    encoder.encode("productID", device.productID);
    encoder.encode("vendorName", device.vendorName);
    encoder.encode("productName", device.productName);
    encoder.encode("imageName", device.imageName);
    // The object is taken out of the encoder here because encodeLocation inserts into a JsonObject
    // directly and adds no key for an empty location.
    JsonObject object = encoder.take();
    encodeLocation(object, "leftButtonLocation", device.leftButtonLocation);
    encodeLocation(object, "rightButtonLocation", device.rightButtonLocation);
    encodeLocation(object, "middleButtonLocation", device.middleButtonLocation);
    encodeLocation(object, "sideTopButtonLocation", device.sideTopButtonLocation);
    encodeLocation(object, "sideBottomButtonLocation", device.sideBottomButtonLocation);
    return object;
}

KnownDeviceManager::KnownDeviceManager(const std::optional<QByteArray>& assetData, LineSink developerLines)
{
    if (!assetData) {
        developerLines(
            QStringLiteral("Data asset 'known_devices' not found (check that the resource is compiled in)."));
        m_knownDevices = {builtInEntry()};
        return;
    }
    const Result<JsonValue> json = JsonParser::parse(QByteArrayView(*assetData));
    QString error;
    if (json.ok()) {
        DecodeResult<QList<KnownDevice>> decoded = decodeJson<QList<KnownDevice>>(*json);
        if (decoded.ok()) {
            // The member is assigned only after the whole array has decoded, so a half-read list
            // is never kept.
            m_knownDevices = std::move(decoded).value();
            return;
        }
        error = decoded.error().description();
    } else {
        error = json.message();
    }
    developerLines(QStringLiteral("Error decoding known devices JSON: ") + error);
    m_knownDevices = {builtInEntry()};
}

std::optional<QByteArray> KnownDeviceManager::knownDevicesAssetData()
{
    // A resource that cannot be opened gives none, which the constructor reports as a missing
    // asset. An empty one gives zero bytes, which go to the parser instead.
    QFile file(kAssetPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

const KnownDevice& KnownDeviceManager::builtInEntry()
{
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid.
    static const KnownDevice entry{
        .vendorID = 0x046D,
        .productID = 0xB034,
        .vendorName = QStringLiteral("Logitech"),
        .productName = QStringLiteral("MX Master 3S"),
        .imageName = QStringLiteral("logitech mx master 3s"),
        .leftButtonLocation = QPointF(0.48, 0.2),
        .rightButtonLocation = QPointF(0.57, 0.21),
        .middleButtonLocation = QPointF(0.53, 0.25),
        .sideTopButtonLocation = QPointF(0.45, 0.46),
        .sideBottomButtonLocation = QPointF(0.45, 0.56),
    };
    return entry;
}

void KnownDeviceManager::standardOutput(const QString& line)
{
    // The length passed to fwrite is that of the UTF-8 bytes, not of the QString, as one character
    // may take several bytes. The flush makes the line appear at once even when output is
    // buffered.
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
}

const KnownDevice* KnownDeviceManager::knownDevice(qint64 vendorID, qint64 productID) const
{
    // A linear scan in asset order. The pointer returned refers into m_knownDevices, so it must
    // not be used after this object is gone.
    for (const KnownDevice& device : m_knownDevices)
        if (device.vendorID == vendorID && device.productID == productID)
            return &device;
    return nullptr;
}
