/*
 * Gives typed access to the properties of a pointer device's HID service and passes its input
 * values on to observers. Getters ask the service each time and treat a value of the wrong type as
 * absent. Setters clamp a number, turn it into 16.16 fixed point and hand it to writeProperty(),
 * which skips a write that would change nothing unless it is forced. Acceleration is spread over
 * two properties, a number under a key that depends on the device and a Boolean for linear
 * scaling, so reading and writing it must consult both.
 */
#include "platform/hid/PointerDevice.h"

#include <QMetaType>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kResolutionKey = QStringLiteral("HIDPointerResolution");
const QString kAccelerationTypeKey = QStringLiteral("HIDPointerAccelerationType");
const QString kPointerAccelerationKey = QStringLiteral("HIDPointerAcceleration");
const QString kMouseAccelerationKey = QStringLiteral("HIDMouseAcceleration");
const QString kLinearScalingKey = QStringLiteral("IOHIDUseLinearScalingMouseAcceleration");

// Goes by the stored type because QVariant's own conversion would also accept Booleans,
// floating-point numbers and numeric texts, which count as missing here.
std::optional<qint64> integerOf(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong:
    case QMetaType::ULong: {
        const qulonglong unsignedValue = value.toULongLong();
        // Larger values would turn negative in a qint64.
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    default:
        return std::nullopt;
    }
}

bool isInt32(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

// Whether writing `wanted` would leave the property as it is.
bool holdsAlready(const QVariant& current, const QVariant& wanted)
{
    // An invalid QVariant stands for a null value, which an absent property already matches.
    if (!wanted.isValid())
        return !current.isValid();
    if (wanted.metaType().id() == QMetaType::Bool)
        return current.metaType().id() == QMetaType::Bool && current.toBool() == wanted.toBool();
    // Integers compare by value, not by type: a stored 64-bit 65536 equals a wanted 32-bit 65536.
    // A stored value that is no integer never matches, so it gets overwritten.
    const std::optional<qint64> stored = integerOf(current);
    return stored && stored == integerOf(wanted);
}

double clampedAcceleration(double acceleration)
{
    // NaN needs its own test: it compares false with everything, so std::min would return it and
    // toFixedPoint() would cast it to an integer, which is undefined.
    if (std::isnan(acceleration) || acceleration < 0)
        return 0;
    return std::min(acceleration, PointerDevice::kMaximumAcceleration);
}

double clampedResolution(double resolution)
{
    if (std::isnan(resolution))
        return PointerDevice::kMinimumResolution;
    return std::clamp(resolution, PointerDevice::kMinimumResolution, PointerDevice::kMaximumResolution);
}

// Upper-case hexadecimal digits, at least `width` of them.
QString hex(quint64 value, int width)
{
    // The width is a minimum, nothing is cut off: with width 4, 0x5 gives "0005" and 0x12345 gives
    // "12345".
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

QString identifierText(std::optional<qint64> identifier)
{
    if (!identifier)
        return QStringLiteral("(nil)");
    return QStringLiteral("0x") + hex(quint64(*identifier), 4);
}

}  // namespace

PointerDevice::PointerDevice(std::shared_ptr<HidServiceClient> client) : m_client(std::move(client))
{
    Q_ASSERT(m_client);
    // The handle lives exactly as long as this object, so the handler may hold it plainly.
    m_inputDevice = m_client->openInputDevice([this](const HidValue& value) { handleInputValue(value); });
}

std::optional<qint64> PointerDevice::vendorID() const
{
    return integerProperty(QStringLiteral("VendorID"));
}

std::optional<qint64> PointerDevice::productID() const
{
    return integerProperty(QStringLiteral("ProductID"));
}

std::optional<QString> PointerDevice::product() const
{
    return textProperty(QStringLiteral("Product"));
}

std::optional<QString> PointerDevice::serialNumber() const
{
    return textProperty(QStringLiteral("SerialNumber"));
}

std::optional<qint64> PointerDevice::buttonCount() const
{
    return integerProperty(QStringLiteral("HIDPointerButtonCount"));
}

std::optional<double> PointerDevice::pointerResolution() const
{
    return fixedPointProperty(kResolutionKey);
}

void PointerDevice::setPointerResolution(std::optional<double> resolution)
{
    // No resolution writes a null value, which clears the property instead of storing a number.
    const QVariant stored = resolution ? QVariant(toFixedPoint(clampedResolution(*resolution))) : QVariant();
    if (!writeProperty(kResolutionKey, stored))
        return;
    // A new resolution resets the device's acceleration, so the acceleration in force is
    // written again even though its value has not changed.
    writeAcceleration(pointerAcceleration(), true);
}

// The key that holds the acceleration: the one the device names itself, else the pointer key if it
// holds a 32-bit integer, else the mouse key. Reading and writing both ask here, so they meet at
// the same property.
QString PointerDevice::pointerAccelerationType() const
{
    if (std::optional<QString> type = textProperty(kAccelerationTypeKey))
        return *type;
    if (const std::optional<qint64> value = integerProperty(kPointerAccelerationKey);
        value && isInt32(*value))
        return kPointerAccelerationKey;
    return kMouseAccelerationKey;
}

std::optional<double> PointerDevice::pointerAcceleration() const
{
    // An absent switch compares unequal to true, so only a device with linear scaling switched on
    // answers here, whatever number is stored under its key.
    if (useLinearScalingMouseAcceleration() == true)
        return kLinearAcceleration;
    return fixedPointProperty(pointerAccelerationType());
}

void PointerDevice::setPointerAcceleration(std::optional<double> acceleration)
{
    writeAcceleration(acceleration, false);
}

// Writes the acceleration in the form the device supports. `force` writes even values that are
// already stored, which setPointerResolution() needs after a reset.
void PointerDevice::writeAcceleration(std::optional<double> acceleration, bool force)
{
    const QString key = pointerAccelerationType();
    // Clears only the number; the linear-scaling switch stays as it is.
    if (!acceleration) {
        writeProperty(key, QVariant(), force);
        return;
    }
    const bool linear = *acceleration == kLinearAcceleration;
    // The switch exists, so it carries the linear state. Turning it on leaves the stored number
    // alone; any other acceleration turns it off first and then writes the number.
    if (useLinearScalingMouseAcceleration().has_value()) {
        writeProperty(kLinearScalingKey, QVariant(linear), force);
        if (linear)
            return;
        writeProperty(key, QVariant(toFixedPoint(clampedAcceleration(*acceleration))), force);
        return;
    }
    // Without a switch the number itself has to say "linear", so that value goes out without the
    // clamp, and pointerAcceleration() reads it back from the same key.
    writeProperty(key,
                  QVariant(toFixedPoint(linear ? kLinearAcceleration : clampedAcceleration(*acceleration))),
                  force);
}

// Three answers: on, off, or absent when the service has no such Boolean. writeAcceleration()
// takes absence to mean that the device has no switch.
std::optional<bool> PointerDevice::useLinearScalingMouseAcceleration() const
{
    const QVariant value = m_client->property(kLinearScalingKey);
    if (value.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

bool PointerDevice::isMadeByAnotherProgram() const
{
    const QVariant value = m_client->property(QStringLiteral("MadeByAnotherProgram"));
    return value.metaType().id() == QMetaType::Bool && value.toBool();
}

void PointerDevice::setUseLinearScalingMouseAcceleration(std::optional<bool> on)
{
    writeProperty(kLinearScalingKey, on ? QVariant(*on) : QVariant());
}

bool PointerDevice::conformsTo(quint32 usagePage, quint32 usage) const
{
    return m_client->conformsTo(usagePage, usage);
}

ObservationToken PointerDevice::observeInputValue(InputValueObserver observer)
{
    return m_observations.add(std::move(observer));
}

void PointerDevice::handleInputValue(const HidValue& value)
{
    m_observations.notify(*this, value);
}

QString PointerDevice::description() const
{
    // One arg() call fills all three places in a single pass, so a product name that contains "%2"
    // is not itself filled in.
    return QStringLiteral("%1 (VID=%2, PID=%3)")
        .arg(product().value_or(QStringLiteral("(unknown)")), identifierText(vendorID()),
             identifierText(productID()));
}

// Divides by 65536: a stored 32768 reads as 0.5 and 65536 as 1. An integer beyond 32 bits is no
// 16.16 number and counts as absent.
std::optional<double> PointerDevice::fromFixedPoint(const QVariant& stored)
{
    const std::optional<qint64> value = integerOf(stored);
    if (!value || !isInt32(*value))
        return std::nullopt;
    return double(*value) / 65536.0;
}

// Drops what is finer than 1/65536, towards zero: 0.00002 becomes 1.31 and is stored as 1. The
// value must lie within the 16.16 range, from -32768 to just below 32768, as the cast is undefined
// beyond it.
qint32 PointerDevice::toFixedPoint(double value)
{
    return qint32(std::trunc(value * 65536.0));
}

std::optional<qint64> PointerDevice::integerProperty(const QString& key) const
{
    return integerOf(m_client->property(key));
}

std::optional<QString> PointerDevice::textProperty(const QString& key) const
{
    const QVariant value = m_client->property(key);
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<double> PointerDevice::fixedPointProperty(const QString& key) const
{
    return fromFixedPoint(m_client->property(key));
}

// Answers whether a write was made, not whether the device took it; setPointerResolution() relies
// on this to leave the acceleration alone when nothing was written.
bool PointerDevice::writeProperty(const QString& key, const QVariant& value, bool force)
{
    if (!force && holdsAlready(m_client->property(key), value))
        return false;
    m_client->setProperty(key, value);
    return true;
}

QString hidElementDescription(const HidUsage& element)
{
    return QStringLiteral("usagePage: %1 usage: %2").arg(hex(element.usagePage, 2), hex(element.usage, 2));
}

QString hidValueDescription(const HidValue& value)
{
    QStringList bytes;
    bytes.reserve(value.bytes.size());
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xFF prints as 255, not -1.
    for (const char byte : value.bytes)
        bytes.append(QString::number(quint8(byte)));
    return QStringLiteral("timestamp: %1 length: %2 data: [%3] integerValue: %4 element=(%5)")
        .arg(value.timestamp)
        .arg(value.bytes.size())
        .arg(bytes.join(QLatin1String(", ")))
        .arg(value.integerValue)
        .arg(hidElementDescription(value.element));
}
