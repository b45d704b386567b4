#pragma once

#include <QObject>
#include <QString>

#include <optional>

class DeviceManager;
class SchemeState;
struct Scheme;

// The pointer section of the edited scheme: acceleration, speed and the switch that turns
// acceleration off, and the revert to what the system had for the device.
//
// Contract:
// - Reads give the merged scheme's value, else the first connected device's value that the
//   merged scheme selects, else 0.6875 (acceleration) and 0.0689655172413793 (speed).
// - A write of acceleration or speed that differs from the value read by less than 0.0001
//   (or cannot be compared) writes nothing; others are rounded to 4 places and clamped to
//   0...20 and 0...1. disableAcceleration is written as given, false included.
// - changed() follows SchemeState::changed().
// - Main thread only.
class PointerSettingsState : public QObject {
    Q_OBJECT

public:
    static constexpr double kDefaultAcceleration = 0.6875;
    static constexpr double kDefaultSpeed = 0.0689655172413793;
    static constexpr double kChangeThreshold = 0.0001;

    PointerSettingsState(SchemeState& schemeState, DeviceManager& devices, QObject* parent = nullptr);

    double acceleration() const;
    void setAcceleration(double value);
    double speed() const;
    void setSpeed(double value);
    bool disableAcceleration() const;
    void setDisableAcceleration(bool disable);

    void revertToSystemDefaults();

    // The speed of a pointer resolution: (1200 / r - 1) / 29.
    static double speedForResolution(double resolution);

    // The same reads and writes over the scheme for any application (none: the selection's
    // own scheme), for the other pages that show a pointer value.
    enum class Field { acceleration, speed };
    static double speedOf(const Scheme& merged);
    static double accelerationOf(const Scheme& merged);
    // Writes `value` unless it differs from `current` by less than the threshold.
    static void writeValue(SchemeState& schemeState, const std::optional<QString>& app, Field field,
                           double current, double value);
    static void revertToSystemDefaults(SchemeState& schemeState, DeviceManager& devices,
                                       const std::optional<QString>& app);

signals:
    void changed();

private:
    SchemeState* m_schemeState;
    DeviceManager* m_devices;
};
