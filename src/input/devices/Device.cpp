/*
 * Wraps one PointerDevice: it converts pointer speed to and from the resolution the hardware layer
 * takes, puts speed and acceleration back, finds picture and button positions, and tells the
 * manager when input makes this the active device. create() builds the object and then subscribes
 * to its input values, each of which goes to handleInputValue. The resolution read in the
 * constructor is what restorePointerSpeed writes back, so a Device has to be made before a speed
 * is set on its PointerDevice.
 */
#include "input/devices/Device.h"

#include "config/preferences/PreferenceKeys.h"
#include "input/devices/DeviceManager.h"
#include "platform/hid/HidEventSystem.h"

namespace {

constexpr quint32 kButtonUsagePage = 0x09;
constexpr quint32 kGenericDesktopUsagePage = 0x01;
constexpr quint32 kXUsage = 0x30;
constexpr quint32 kYUsage = 0x31;
constexpr quint32 kZUsage = 0x32;

// 1/resolution runs linearly from 1/1200 at speed 0 to 1/40 at speed 1.
constexpr double kSlowestInverseResolution = 0.0008333333333333334;
// 1/40 - 1/1200, the distance between the two ends.
constexpr double kInverseResolutionRange = 0.02416666666666667;
// The reciprocal of kInverseResolutionRange, so that speedForResolution undoes resolutionForSpeed;
// change the two together.
constexpr double kSpeedPerInverseResolution = 41.37931034482758;

QString number(double value)
{
    return QString::number(value, 'f', 6);
}

}  // namespace

std::shared_ptr<Device> Device::create(DeviceManager* manager, std::shared_ptr<PointerDevice> device,
                                       Services services)
{
    std::shared_ptr<Device> made(new Device(manager, std::move(device), std::move(services)));
    // The callback holds the Device weakly: a strong handle would form a cycle, since the Device
    // owns the PointerDevice that is being observed.
    made->m_tokens.tie(made->m_device->observeInputValue(
        [weak = std::weak_ptr<Device>(made)](PointerDevice&, const HidValue& value) {
            if (const std::shared_ptr<Device> self = weak.lock())
                self->handleInputValue(value);
        }));
    made->m_services.log.info([&] {
        return QStringLiteral(
                   "Device initialized: %1: HIDPointerResolution=%2, HIDPointerAccelerationType=%3")
            .arg(made->description(), number(made->m_initialPointerResolution),
                 made->m_device->pointerAccelerationType());
    });
    return made;
}

// The later initializers read the member m_device, as the parameter has been moved from by then.
// This relies on m_device being declared before m_initialPointerResolution and m_eventDevice.
Device::Device(DeviceManager* manager, std::shared_ptr<PointerDevice> device, Services services)
    : m_manager(manager), m_device(std::move(device)), m_services(std::move(services)),
      m_initialPointerResolution(m_device->pointerResolution().value_or(kUnreadableResolution)),
      m_eventDevice(EventDevice::of(m_device))
{}

DeviceManager* Device::manager() const
{
    // Null once the manager has been destroyed.
    return m_manager.data();
}

Device::Category Device::category() const
{
    return deviceCategory(*m_device);
}

bool Device::isMagicMouse() const
{
    return isTouchSurfaceMouse(*m_device);
}

double Device::resolutionForSpeed(double speed)
{
    // Speed 0.5 gives 1 / (0.0120833 + 0.0008333), a resolution of about 77.4, not the midpoint
    // 620, because the inverse is what runs linearly.
    return 1 / (speed * kInverseResolutionRange + kSlowestInverseResolution);
}

double Device::speedForResolution(double resolution)
{
    // Resolution 400 gives (0.0025 - 0.0008333) * 41.379, a speed of about 0.069.
    return (1 / resolution - kSlowestInverseResolution) * kSpeedPerInverseResolution;
}

void Device::setPointerSpeed(double speed)
{
    m_services.log.info([&] {
        return QStringLiteral("Update pointer speed for device: %1: %2").arg(description(), number(speed));
    });
    m_device->setPointerResolution(resolutionForSpeed(speed));
}

void Device::setPointerAcceleration(double acceleration)
{
    m_services.log.info([&] {
        return QStringLiteral("Update pointer acceleration for device: %1: %2")
            .arg(description(), number(acceleration));
    });
    m_device->setPointerAcceleration(acceleration);
}

void Device::restorePointerSpeed()
{
    m_services.log.info([&] {
        return QStringLiteral("Restore pointer speed for device: %1: %2")
            .arg(description(), number(speedForResolution(m_initialPointerResolution)));
    });
    // Writes the stored resolution itself; the speed worked out above is only for the log, so no
    // rounding creeps in.
    m_device->setPointerResolution(m_initialPointerResolution);
}

void Device::restorePointerAcceleration()
{
    const std::optional<qint32> parameter =
        m_services.hid.systemParameter(m_device->pointerAccelerationType());
    // The system parameter is 16.16 fixed point: 45056 / 65536 is 0.6875.
    const double acceleration = parameter ? double(*parameter) / 65536.0 : kUnreadableSystemAcceleration;
    m_services.log.info([&] {
        return QStringLiteral("Restore pointer acceleration for device: %1: %2")
            .arg(description(), number(acceleration));
    });
    // Goes through the ordinary setter, so an update line follows the restore line in the log.
    setPointerAcceleration(acceleration);
}

// Null when either ID is unreadable, when there is no catalogue or when no entry has both IDs; the
// first match wins. The entry belongs to the catalogue, not to the caller.
const KnownDevice* Device::knownDevice() const
{
    const std::optional<qint64> vendorID = m_device->vendorID();
    const std::optional<qint64> productID = m_device->productID();
    if (!vendorID || !productID || !m_services.knownDevices)
        return nullptr;
    for (const KnownDevice& known : m_services.knownDevices->knownDevices())
        if (known.vendorID == *vendorID && known.productID == *productID)
            return &known;
    return nullptr;
}

QString Device::imageName() const
{
    if (const KnownDevice* known = knownDevice())
        return known->imageName;
    if (category() == Category::trackpad)
        return QStringLiteral("track pad example");
    return QStringLiteral("mouse image example");
}

std::optional<QPointF> Device::buttonLocation(MouseButton button) const
{
    // Positions exist only for catalogued devices, whereas imageName falls back to a general
    // picture.
    const KnownDevice* known = knownDevice();
    if (!known)
        return std::nullopt;
    switch (button) {
    case MouseButton::leftClickButton:
        return known->leftButtonLocation;
    case MouseButton::rightClickButton:
        return known->rightButtonLocation;
    case MouseButton::middleClickButton:
        return known->middleButtonLocation;
    case MouseButton::leftBottomButton:
        return known->sideBottomButtonLocation;
    case MouseButton::leftTopButton:
        return known->sideTopButtonLocation;
    }
    return std::nullopt;
}

void Device::handleInputValue(const HidValue& value)
{
    // Stands before the early returns so that values which do not change the active device are
    // logged too.
    if (m_services.preferences.value(PreferenceKeys::detailedLoggingOn)) {
        m_services.log.info([&] {
            return QStringLiteral("Received input value from %1: %2")
                .arg(description(), hidValueDescription(value));
        });
    }
    DeviceManager* manager = m_manager.data();
    if (!manager) {
        m_services.log.error([] { return QStringLiteral("manager is nil"); });
        return;
    }
    // Leaves early when this device is already the active one, so a stream of movement does not
    // log a change for each value.
    if (const DevicePtr& last = manager->lastActiveDevice(); last && *last == *this)
        return;
    const quint32 page = value.element.usagePage;
    const quint32 usage = value.element.usage;
    // A zero on an axis is no movement. Button values count whatever they hold, so a release with
    // value 0 also makes the device active.
    const bool moves = page == kGenericDesktopUsagePage &&
                       (usage == kXUsage || usage == kYUsage || usage == kZUsage) && value.integerValue != 0;
    if (page != kButtonUsagePage && !moves)
        return;
    // shared_from_this needs an owning shared_ptr, which the private constructor and create()
    // ensure.
    manager->setLastActiveDevice(shared_from_this());
    m_services.log.info([&] {
        return QStringLiteral("Last active device changed: %1, category=%2 (Reason: Received input value: "
                              "usagePage=0x%3, usage=0x%4)")
            .arg(description(), categoryText(category()),
                 QString::number(page, 16).toUpper().rightJustified(2, QLatin1Char('0')),
                 QString::number(usage, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    });
}
