#include "platform/hid/PointerDevice.h"

#include <QMetaType>

#include <limits>

PointerDevice::PointerDevice(std::shared_ptr<HidServiceClient> client) : m_client(std::move(client))
{
    Q_ASSERT(m_client);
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

bool PointerDevice::conformsTo(quint32 usagePage, quint32 usage) const
{
    return m_client->conformsTo(usagePage, usage);
}

std::optional<qint64> PointerDevice::integerProperty(const QString& key) const
{
    const QVariant value = m_client->property(key);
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
        if (unsignedValue > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(unsignedValue);
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> PointerDevice::textProperty(const QString& key) const
{
    const QVariant value = m_client->property(key);
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}
