/*
 * Reads and writes the pointer settings of the scheme being edited. Reads use the merged scheme
 * and fall back to a matching device, then to a constant; writes fetch the scheme for editing,
 * change a copy of its pointer section and hand the whole scheme back to SchemeState. No setting
 * is stored here, so a read after a write goes through SchemeState again. The static functions do
 * the work, and the members supply the current application.
 */
#include "ui/state/PointerSettingsState.h"

#include "input/devices/DeviceManager.h"
#include "ui/state/DecimalRounding.h"
#include "ui/state/SchemeState.h"

#include <cmath>

double PointerSettingsState::speedForResolution(double resolution)
{
    // The constants are 1/1200 and 1200/29. A resolution of 1200 gives 0, 40 gives (30 - 1) / 29 =
    // 1, and 400 gives (3 - 1) / 29 = 0.0689655, which is kDefaultSpeed.
    return (1 / resolution - 0.0008333333333333334) * 41.37931034482758;
}

PointerSettingsState::PointerSettingsState(SchemeState& schemeState, DeviceManager& devices, QObject* parent)
    : QObject(parent), m_schemeState(&schemeState), m_devices(&devices)
{
    connect(m_schemeState, &SchemeState::changed, this, &PointerSettingsState::changed);
}

double PointerSettingsState::acceleration() const
{
    return accelerationOf(m_schemeState->mergedCurrentScheme());
}

double PointerSettingsState::accelerationOf(const Scheme& merged)
{
    if (const auto& value = merged.pointer->acceleration.value())
        return value->toDouble();
    // A device that is found but reports no value also ends at the default.
    if (const auto device = merged.firstMatchingDevice())
        if (const std::optional<double> acceleration = device->pointerAcceleration())
            return *acceleration;
    return kDefaultAcceleration;
}

double PointerSettingsState::speed() const
{
    return speedOf(m_schemeState->mergedCurrentScheme());
}

double PointerSettingsState::speedOf(const Scheme& merged)
{
    if (const auto& value = merged.pointer->speed.value())
        return value->toDouble();
    if (const auto device = merged.firstMatchingDevice())
        if (const std::optional<double> resolution = device->pointerResolution())
            return speedForResolution(*resolution);
    return kDefaultSpeed;
}

bool PointerSettingsState::disableAcceleration() const
{
    // Unlike acceleration and speed, this does not ask the device: an unset value reads as false.
    return m_schemeState->mergedCurrentScheme().pointer->disableAcceleration.value_or(false);
}

void PointerSettingsState::setAcceleration(double value)
{
    // Compares with the merged value, the one the getter returns, and not with what the edited
    // scheme itself holds.
    writeValue(*m_schemeState, m_schemeState->currentApp(), Field::acceleration, acceleration(), value);
}

void PointerSettingsState::setSpeed(double value)
{
    writeValue(*m_schemeState, m_schemeState->currentApp(), Field::speed, speed(), value);
}

void PointerSettingsState::writeValue(SchemeState& schemeState, const std::optional<QString>& app,
                                      Field field, double current, double value)
{
    const double difference = std::fabs(current - value);
    // Written as a negated >= so that a NaN difference also returns. From 0.6875, a value of
    // 0.68754 differs by 0.00004 and is dropped, while 0.70126 passes and is stored as 0.7013.
    if (!(difference >= kChangeThreshold))
        return;
    std::optional<Decimal> rounded = roundedDecimal(value, 4);
    if (!rounded)
        return;
    // Must come after both checks, because asking for the scheme can create and publish one, and a
    // dropped write should leave the configuration alone.
    Scheme scheme = schemeState.schemeForEditing(app);
    Scheme::Pointer pointer = *scheme.pointer;
    if (field == Field::acceleration)
        pointer.acceleration = rounded;
    else
        pointer.speed = rounded;
    scheme.pointer.setWrappedValue(pointer);
    schemeState.updateScheme(scheme, app);
}

void PointerSettingsState::setDisableAcceleration(bool disable)
{
    // Makes no comparison with the present value first, so setting the same value again is written
    // too.
    Scheme scheme = m_schemeState->currentSchemeForEditing();
    Scheme::Pointer pointer = *scheme.pointer;
    pointer.disableAcceleration = disable;
    scheme.pointer.setWrappedValue(pointer);
    m_schemeState->updateCurrentScheme(scheme);
}

void PointerSettingsState::revertToSystemDefaults()
{
    revertToSystemDefaults(*m_schemeState, *m_devices, m_schemeState->currentApp());
}

void PointerSettingsState::revertToSystemDefaults(SchemeState& schemeState, DeviceManager& devices,
                                                  const std::optional<QString>& app)
{
    double acceleration = kDefaultAcceleration;
    double speed = kDefaultSpeed;
    const Scheme edited = schemeState.schemeForEditing(app);
    if (const auto pointerDevice = edited.firstMatchingDevice()) {
        for (const DevicePtr& device : devices.devices()) {
            // Compares addresses to find the manager's Device that holds this very pointer device,
            // since the restore calls belong to Device.
            if (&device->pointerDevice() != pointerDevice.get())
                continue;
            device->restorePointerSpeed();
            device->restorePointerAcceleration();
            break;
        }
        // Read after the restore calls above, so that the scheme receives the restored values and
        // not those set before. Without a matching device both constants stand.
        acceleration = pointerDevice->pointerAcceleration().value_or(kDefaultAcceleration);
        const std::optional<double> resolution = pointerDevice->pointerResolution();
        speed = resolution ? speedForResolution(*resolution) : kDefaultSpeed;
    }
    Scheme reverted;
    reverted.pointer.setWrappedValue(
        Scheme::Pointer(Decimal::fromDouble(acceleration), Decimal::fromDouble(speed), false));
    // Fetched again instead of reusing the earlier copy, so the write starts from the
    // configuration as it is now. Merging the pointer-only scheme into it replaces the pointer
    // values and keeps the rest.
    Scheme scheme = schemeState.schemeForEditing(app);
    scheme.merge(reverted);
    schemeState.updateScheme(scheme, app);
}
