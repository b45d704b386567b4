#pragma once

#include "base/Result.h"
#include "config/schemes/CustomGesture.h"
#include "config/schemes/DeviceMatcher.h"
#include "config/schemes/KeyboardShortcut.h"
#include "config/state/Configuration.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class ConfigurationState;
class KeyboardShortcutsState;
class PreferenceStore;

// The schemes of one device in an exported settings file.
//
// Contract:
// - The five device fields describe the entry (the fields of the device matcher of the
//   schemes' first condition; all unset for schemes without a device); they are informative
//   and play no part on import. "vendorID" and "productID" are plain JSON integers here, not
//   the hexadecimal texts of a device matcher; "category" is always an array.
// - JSON: "vendorID", "productID", "productName", "serialNumber", "category", "globalScheme"
//   (each optional; null reads as unset; unset writes no key) and "appSchemes" (required,
//   always written). Each scheme is read and written exactly as in the configuration file.
struct DeviceConfiguration {
    std::optional<qint64> vendorID;
    std::optional<qint64> productID;
    std::optional<QString> productName;
    std::optional<QString> serialNumber;
    std::optional<QList<DeviceMatcher::Category>> category;
    std::optional<Scheme> globalScheme;
    QList<Scheme> appSchemes;

    static DeviceConfiguration decode(Decoder& decoder);
    JsonValue toJson() const;

    friend bool operator==(const DeviceConfiguration&, const DeviceConfiguration&) = default;
};

// The whole setup in one file ("Tervalin-Settings.tvln"): the configuration's schemes grouped
// by device, the keyboard shortcuts and the custom gestures.
//
// Contract:
// - JSON: "version" (an integer; 1 is written, any integer is accepted), "keyboardShortcuts",
//   "customGestures", "devices"; all four required on reading; other keys ignored. The file is
//   strict JSON (no comments), written pretty-printed with sorted keys.
struct ExportedSettings {
    static constexpr qint64 currentVersion = 1;

    qint64 version = currentVersion;
    QList<KeyboardShortcut> keyboardShortcuts;
    QList<CustomGestureConfig> customGestures;
    QList<DeviceConfiguration> devices;

    static ExportedSettings decode(Decoder& decoder);
    JsonValue toJson() const;

    friend bool operator==(const ExportedSettings&, const ExportedSettings&) = default;
};

// The file name the export suggests, and the extension the panels offer.
inline constexpr const char* exportedSettingsFileName = "Tervalin-Settings.tvln";
inline constexpr const char* exportedSettingsExtension = "tvln";

// Groups the schemes by the "device" of their first condition (unset without "if", with an
// empty "if" or a first condition without "device"), one entry per key in the order of each
// key's first scheme. A key's first scheme that names no "app" (parentApp and groupApp do not
// count) is its "globalScheme"; every other scheme of the key, later global ones included, goes
// into "appSchemes" in configuration order, so that an import gives back every scheme (the
// global scheme first).
QList<DeviceConfiguration> exportedDevices(const Configuration& configuration);

// The export of the running setup: the configuration in force and the two preference lists
// as stored at this moment.
ExportedSettings makeExportedSettings(const Configuration& configuration, PreferenceStore& preferences);

// The configuration an import makes of the entries: for each entry in file order its
// "globalScheme", then its "appSchemes"; with the schema reference; normalised.
Configuration importedConfiguration(const QList<DeviceConfiguration>& devices,
                                    const QString& schemaReference);

// Makes the imported lists the program's setup: the configuration is replaced (and saved at
// once), then the shortcuts and the custom gestures are stored in the preferences and the
// shortcut state takes the imported list. Gives back the configuration file's save: a failed
// save has already shown the store's save alert, and the settings stay in force in memory.
Status applyImportedSettings(ConfigurationState& state, PreferenceStore& preferences,
                             KeyboardShortcutsState& shortcuts,
                             const QList<KeyboardShortcut>& keyboardShortcuts,
                             const QList<CustomGestureConfig>& customGestures,
                             const QList<DeviceConfiguration>& devices);

// The file's bytes: pretty-printed JSON with sorted keys.
QByteArray encodeExportedSettings(const ExportedSettings& settings);
// Writes the file atomically.
Status writeExportedSettings(const QString& path, const ExportedSettings& settings);
// Reads a file's bytes; fails as a whole, with the reader's description, on anything that is
// not strict JSON of the form above. Nothing is applied here.
Result<ExportedSettings> decodeExportedSettings(const QByteArray& bytes);
