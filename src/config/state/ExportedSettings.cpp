/*
 * Turns the running setup into one JSON file and back. On export, makeExportedSettings() collects
 * the two preference lists and the schemes grouped by exportedDevices(), and
 * writeExportedSettings() encodes the result through the toJson() methods. On import,
 * decodeExportedSettings() builds a value without touching the program, and its lists go to
 * applyImportedSettings(), which flattens the groups with importedConfiguration(). The grouping
 * can change the order of the schemes, since those of one device become neighbours.
 */
#include "config/state/ExportedSettings.h"

#include "base/AtomicFile.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <algorithm>

// The key texts are repeated in toJson(). A key renamed on one side alone would make exported
// entries read back without that field, or fail in the case of the required "appSchemes".
DeviceConfiguration DeviceConfiguration::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    DeviceConfiguration entry;
    entry.vendorID = object.decodeIfPresent<qint64>("vendorID");
    entry.productID = object.decodeIfPresent<qint64>("productID");
    entry.productName = object.decodeIfPresent<QString>("productName");
    entry.serialNumber = object.decodeIfPresent<QString>("serialNumber");
    entry.category = object.decodeIfPresent<QList<DeviceMatcher::Category>>("category");
    entry.globalScheme = object.decodeIfPresent<Scheme>("globalScheme");
    entry.appSchemes = object.decode<QList<Scheme>>("appSchemes");
    return entry;
}

// An entry with just a global scheme still writes an empty "appSchemes" array, because decode()
// requires the key.
JsonValue DeviceConfiguration::toJson() const
{
    ObjectEncoder object;
    object.encodeIfPresent("vendorID", vendorID);
    object.encodeIfPresent("productID", productID);
    object.encodeIfPresent("productName", productName);
    object.encodeIfPresent("serialNumber", serialNumber);
    object.encodeIfPresent("category", category);
    object.encodeIfPresent("globalScheme", globalScheme);
    object.encode("appSchemes", appSchemes);
    return object.take();
}

ExportedSettings ExportedSettings::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    ExportedSettings settings;
    settings.version = object.decode<qint64>("version");
    settings.keyboardShortcuts = object.decode<QList<KeyboardShortcut>>("keyboardShortcuts");
    settings.customGestures = object.decode<QList<CustomGestureConfig>>("customGestures");
    settings.devices = object.decode<QList<DeviceConfiguration>>("devices");
    return settings;
}

JsonValue ExportedSettings::toJson() const
{
    ObjectEncoder object;
    object.encode("version", version);
    object.encode("keyboardShortcuts", keyboardShortcuts);
    object.encode("customGestures", customGestures);
    object.encode("devices", devices);
    return object.take();
}

// With schemes A (mouse), B (no conditions), C (mouse, app) and D (mouse), the first entry gets A
// as global scheme and C, D as app schemes; the second gets B. An import then lists them as A, C,
// D, B.
QList<DeviceConfiguration> exportedDevices(const Configuration& configuration)
{
    struct Group {
        std::optional<DeviceMatcher> key;
        DeviceConfiguration entry;
    };
    std::vector<Group> groups;

    for (const Scheme& scheme : configuration.schemes) {
        std::optional<DeviceMatcher> key;
        // The first condition alone picks the group: a scheme for a mouse or a trackpad is filed
        // under the mouse. It is stored whole, so its other conditions are not lost.
        if (scheme.conditions() && !scheme.conditions()->isEmpty())
            key = scheme.conditions()->front().device;

        // Two unset keys compare equal, which gathers the schemes without a device in one group. A
        // matcher that is present but has no field set is a different key and gets an entry of its
        // own.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.key == key; });
        if (group == groups.end()) {
            DeviceConfiguration entry;
            if (key) {
                entry.vendorID = key->vendorID;
                entry.productID = key->productID;
                entry.productName = key->productName;
                entry.serialNumber = key->serialNumber;
                entry.category = key->category;
            }
            groups.push_back(Group{key, std::move(entry)});
            // push_back() may move the storage, so the iterator has to be taken afresh.
            group = std::prev(groups.end());
        }

        // Unlike the key, this looks beyond the first condition: an app named in the second one is
        // enough to make an app scheme.
        const bool namesApp =
            scheme.conditions() &&
            std::any_of(scheme.conditions()->begin(), scheme.conditions()->end(),
                        [](const Scheme::If& condition) { return condition.app.has_value(); });
        // A key holds one global scheme; later global schemes join the app schemes in their
        // configuration order instead of replacing it, so that an import loses none of them.
        DeviceConfiguration& entry = group->entry;
        if (!namesApp && !entry.globalScheme)
            entry.globalScheme = scheme;
        else
            entry.appSchemes.append(scheme);
    }

    QList<DeviceConfiguration> devices;
    devices.reserve(qsizetype(groups.size()));
    for (Group& group : groups)
        devices.append(std::move(group.entry));
    return devices;
}

ExportedSettings makeExportedSettings(const Configuration& configuration, PreferenceStore& preferences)
{
    ExportedSettings settings;
    settings.version = ExportedSettings::currentVersion;
    settings.keyboardShortcuts = preferences.value(PreferenceKeys::keyboardShortcuts);
    settings.customGestures = preferences.value(PreferenceKeys::customGestures);
    settings.devices = exportedDevices(configuration);
    return settings;
}

Configuration importedConfiguration(const QList<DeviceConfiguration>& devices, const QString& schemaReference)
{
    Configuration configuration = Configuration::empty(schemaReference);
    for (const DeviceConfiguration& entry : devices) {
        if (entry.globalScheme)
            configuration.schemes.append(*entry.globalScheme);
        configuration.schemes.append(entry.appSchemes);
    }
    configuration.normalise();
    return configuration;
}

Status applyImportedSettings(ConfigurationState& state, PreferenceStore& preferences,
                             KeyboardShortcutsState& shortcuts,
                             const QList<KeyboardShortcut>& keyboardShortcuts,
                             const QList<CustomGestureConfig>& customGestures,
                             const QList<DeviceConfiguration>& devices)
{
    state.setConfiguration(importedConfiguration(devices, state.schemaReference()));
    // A failed save does not end the import here. The status is kept for the caller while the
    // preferences and the shortcut state below still take the imported lists.
    Status saved = state.saveConfiguration();
    preferences.set(PreferenceKeys::keyboardShortcuts, keyboardShortcuts);
    shortcuts.setShortcuts(keyboardShortcuts);
    preferences.set(PreferenceKeys::customGestures, customGestures);
    return saved;
}

QByteArray encodeExportedSettings(const ExportedSettings& settings)
{
    QByteArray bytes = JsonWriter::write(settings.toJson(), JsonWriter::Pretty | JsonWriter::SortedKeys);
    bytes.append('\n');
    return bytes;
}

Status writeExportedSettings(const QString& path, const ExportedSettings& settings)
{
    return writeFileAtomically(path, encodeExportedSettings(settings));
}

// Failure can come from two stages, text that does not parse or JSON of the wrong shape. Both are
// reduced to a message, so callers cannot tell them apart by type.
Result<ExportedSettings> decodeExportedSettings(const QByteArray& bytes)
{
    Result<JsonValue> json = JsonParser::parse(QByteArrayView(bytes));
    if (!json)
        return Error{json.message()};
    DecodeResult<ExportedSettings> settings = decodeJson<ExportedSettings>(json.value());
    if (!settings)
        return Error{settings.error().description()};
    return std::move(settings).value();
}
