#pragma once

#include "config/schemes/Scheme.h"
#include "input/devices/Device.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class ConfigurationState;

// A device's own schemes: those with exactly one condition whose device matcher names a vendor
// and a product id and selects the device. Shared by the device manager, which gives a new
// mouse its scheme, and the settings pages' scheme state.
namespace DeviceSchemes {

// Whether the device has both a vendor and a product id, so a scheme can name its model.
bool identifiesModel(const Device& device);
// The only condition of a scheme that names a device model and selects the device, or null.
const Scheme::If* deviceCondition(const Scheme& scheme, const Device& device);
// The device's own schemes with their indexes, in list order.
std::vector<std::pair<qsizetype, Scheme>> deviceSchemes(const QList<Scheme>& schemes, const Device& device);
// Where the device's scheme for the app is (found), or where a new one goes.
std::pair<qsizetype, bool> indexForApp(const QList<Scheme>& schemes, const Device& device,
                                       const std::optional<QString>& app);
Scheme newScheme(DeviceMatcher matcher, const std::optional<QString>& app, bool withDefaultMappings);

// Gives a newly connected mouse its own global scheme with the default mouse mappings, or puts
// those mappings into its global scheme when that has none; publishes only when something
// changed.
void ensureSchemeForNewDevice(ConfigurationState& configurationState, const Device& device);

}  // namespace DeviceSchemes
