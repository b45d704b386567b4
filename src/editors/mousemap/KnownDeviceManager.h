#pragma once

#include "config/coding/Coding.h"
#include "input/devices/KnownDevices.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The known devices read from the "known_devices" data asset: a JSON array of entries with
// "vendorID", "productID" (JSON integers), "vendorName", "productName", "imageName" (texts)
// and five optional locations, each null or an object with the numbers "x" and "y"
// (fractions of the picture from its top-left corner). Other keys are ignored.
//
// Contract:
// - The list is read once, at construction, from the bytes given; it never changes after.
// - No bytes (the asset is missing): the line "Data asset 'known_devices' not found (check
//   that the resource is compiled in)." goes to the developer lines, and the catalogue holds
//   the built-in entry alone.
// - Bytes that are not JSON, not such an array, or hold one entry that breaks a rule:
//   "Error decoding known devices JSON: <the error>" goes to the developer lines, and the
//   catalogue holds the built-in entry alone. There is no recovery per entry.
// - An empty array is an empty catalogue.
// - Developer lines go to standard output unless another sink is given; never to the user or
//   the debug log.
// - Read-only after construction, so any thread may read it.
class KnownDeviceManager final : public KnownDeviceCatalogue {
public:
    using LineSink = std::function<void(const QString& line)>;

    explicit KnownDeviceManager(const std::optional<QByteArray>& assetData,
                                LineSink developerLines = standardOutput);

    // The bytes of the compiled-in asset, or none when the program was built without it.
    static std::optional<QByteArray> knownDevicesAssetData();
    // The entry the catalogue falls back to.
    static const KnownDevice& builtInEntry();
    // Writes one line to standard output.
    static void standardOutput(const QString& line);

    const QList<KnownDevice>& knownDevices() const override { return m_knownDevices; }
    // The first entry for the pair, or null.
    const KnownDevice* knownDevice(qint64 vendorID, qint64 productID) const;

private:
    QList<KnownDevice> m_knownDevices;
};

template <>
struct JsonCoding<KnownDevice> {
    static KnownDevice decode(Decoder& decoder);
    // The same keys; absent locations are left out.
    static JsonValue encode(const KnownDevice& device);
};
