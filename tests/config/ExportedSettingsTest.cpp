/*
 * Turns a configuration's flat scheme list into per-device entries, writes them into a settings
 * document and reads them back. The first tests work on plain values: they compare exported
 * entries with expected JSON, then rebuild the scheme list by hand to check what an import gives.
 * Two more pin the written layout and the strictness of reading. The last ones run a whole import
 * over a simulated platform, where configuration, shortcuts and preferences change together and a
 * failed save has to be reported.
 */
#include "config/state/ExportedSettings.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"

#include "DocumentTestSupport.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A string literal, so that it joins the raw literals around it; a table row has to close its raw
// string before the macro and open a new one after it.
#define MOUSE R"({"vendorID":"0x46d","productID":"0xc52b"})"
// The category is a single text here, while the exported entry holds it as the list ["trackpad"].
#define TRACKPAD R"({"vendorID":"0x5ac","productID":"0x265","category":"trackpad"})"

// Comparing as compact text makes key order count and lets a failure show readable JSON.
std::string devicesText(const QList<DeviceConfiguration>& devices)
{
    return compact(encodeJson(devices));
}

// The first scheme of a key without an app condition becomes the entry's globalScheme; later ones
// join the app schemes in list order. A scheme without a device belongs to the entry that has no
// IDs.
TEST(ExportedSettings, SchemesAreGroupedByTheDeviceOfTheirFirstCondition)
{
    struct Case {
        const char* name;
        const char* schemes;
        const char* devices;
    } cases[] = {
        {"one unconditional scheme", R"([{"pointer":{"speed":0.5}}])",
         R"([{"globalScheme":{"pointer":{"speed":0.5}},"appSchemes":[]}])"},
        {"a device's global scheme and two app schemes share one entry",
         R"([{"if":{"device":)" MOUSE R"(,"app":"a"}},{"if":{"device":)" MOUSE R"(}},{"if":{"device":)" MOUSE
         R"(,"app":"b"}}])",
         R"([{"vendorID":1133,"productID":50475,"globalScheme":{"if":{"device":)" MOUSE R"(}},)"
         R"("appSchemes":[{"if":{"device":)" MOUSE R"(,"app":"a"}},{"if":{"device":)" MOUSE
         R"(,"app":"b"}}]}])"},
        {"a second global scheme of a key is kept among the app schemes",
         R"([{"pointer":{"speed":0.1}},{"pointer":{"speed":0.2}},{"if":{"app":"a"}}])",
         R"([{"globalScheme":{"pointer":{"speed":0.1}},"appSchemes":[{"pointer":{"speed":0.2}},{"if":{"app":"a"}}]}])"},
        {"only the first condition keys the scheme",
         R"([{"if":[{"device":)" MOUSE R"(},{"device":)" TRACKPAD R"(}]}])",
         R"([{"vendorID":1133,"productID":50475,"globalScheme":{"if":[{"device":)" MOUSE
         R"(},{"device":)" TRACKPAD R"(}]},"appSchemes":[]}])"},
        {"parentApp and groupApp make no app scheme; an empty if has no device",
         R"([{"if":{"parentApp":"p"}},{"if":[]}])",
         R"([{"globalScheme":{"if":{"parentApp":"p"}},"appSchemes":[{"if":[]}]}])"},
        {"entries follow the order of each device's first scheme",
         R"([{"if":{"device":)" TRACKPAD R"(}},{"pointer":{}},{"if":{"device":)" MOUSE R"(,"app":"a"}}])",
         R"([{"vendorID":1452,"productID":613,"category":["trackpad"],"globalScheme":{"if":{"device":)" TRACKPAD
         R"(}},"appSchemes":[]},)"
         R"({"globalScheme":{"pointer":{}},"appSchemes":[]},)"
         R"({"vendorID":1133,"productID":50475,"appSchemes":[{"if":{"device":)" MOUSE R"(,"app":"a"}}]}])"},
    };
    for (const Case& c : cases) {
        // Hexadecimal IDs in a condition become integers in the entry: "0x46d" gives 1133 and
        // "0xc52b" gives 50475.
        const QList<DeviceConfiguration> devices = exportedDevices(schemesFrom(c.schemes));
        DecodeResult<QList<DeviceConfiguration>> expected = decodeText<QList<DeviceConfiguration>>(c.devices);
        // Stops the test here because the next line dereferences the result.
        ASSERT_TRUE(expected) << c.name << ": " << expected.error().description().toStdString();
        EXPECT_EQ(devicesText(devices), devicesText(*expected)) << c.name;
        // Compares with the expected text as parsed, without passing it through the
        // DeviceConfiguration coding. A key that both reading and writing treat wrongly would slip
        // past the check above but not this one.
        EXPECT_EQ(devicesText(devices), compact(json(c.devices))) << c.name << " (file form)";
    }
}

// Exporting reorders schemes. In the first configuration the entry without a device takes speed
// 0.1, app "a" and acceleration 4, and the mouse entry takes the button mapping, app "b" and speed
// 0.9. The six schemes therefore come back as two runs of three instead of interleaved.
TEST(ExportedSettings, ExportThenImportGivesBackEverySchemeNormalised)
{
    const char* configurations[] = {
        R"([{"pointer":{"speed":0.1}},{"if":{"device":)" MOUSE R"(},"buttons":{"mappings":[{"button":3}]}},
            {"if":{"app":"a"},"scrolling":{"reverse":true}},{"pointer":{"acceleration":4}},
            {"if":{"device":)" MOUSE R"(,"app":"b"}},{"if":{"device":)" MOUSE
        R"(},"pointer":{"speed":0.9}}])",
        R"([{"if":{"device":{"category":"mouse"}}},{"if":{"device":)" TRACKPAD
        R"(}},{"if":{"device":{"category":"mouse"}},"pointer":{"speed":1}}])",
        "[]",
    };
    for (const char* schemes : configurations) {
        const Configuration original = schemesFrom(schemes);
        ExportedSettings settings;
        settings.devices = exportedDevices(original);

        Result<ExportedSettings> read = decodeExportedSettings(encodeExportedSettings(settings));
        ASSERT_TRUE(read.ok()) << read.message().toStdString();
        // Compares whole settings, so the parts left at their defaults have to survive the round
        // trip too.
        EXPECT_EQ(read.value(), settings);

        const Configuration imported = importedConfiguration(read->devices, testSchema());
        // The global scheme of each device comes first, then the rest in their order.
        QList<Scheme> regrouped;
        for (const DeviceConfiguration& entry : settings.devices) {
            // An entry has no global scheme when its schemes all name an app.
            if (entry.globalScheme)
                regrouped.append(*entry.globalScheme);
            regrouped.append(entry.appSchemes);
        }
        // Counted before normalising, since normalising can merge schemes and make the list
        // shorter. The count also notices a dropped duplicate, which the search below would miss.
        EXPECT_EQ(regrouped.size(), original.schemes.size()) << schemes << ": nothing is lost";
        for (const Scheme& scheme : original.schemes)
            EXPECT_TRUE(regrouped.contains(scheme)) << schemes << ": " << scheme.description().toStdString();
        // The expected import is the regrouped list after normalising, built here without calling
        // importedConfiguration.
        Configuration normalised{testSchema(), regrouped};
        normalised.normalise();
        EXPECT_EQ(imported, normalised) << schemes;
    }
}

TEST(ExportedSettings, FileIsPrettyWithSortedKeys)
{
    ExportedSettings settings;
    settings.keyboardShortcuts = {KeyboardShortcut{7, 0x180000, MappingAction()}};
    settings.devices = exportedDevices(schemesFrom(R"([{"if":{"device":)" MOUSE R"(}}])"));
    const QByteArray bytes = encodeExportedSettings(settings);
    // One prefix fixes the sorted order, the two-space indent, the space before the colon and the
    // empty list on a single line.
    EXPECT_TRUE(bytes.startsWith("{\n  \"customGestures\" : [],\n  \"devices\" : [\n")) << bytes.data();
    EXPECT_TRUE(bytes.contains("\"modifierFlagsRawValue\" : 1572864"));
    EXPECT_TRUE(bytes.contains("\"version\" : 1"));
    // The same vendor appears in both forms: 0x46d is 4*256 + 6*16 + 13 = 1133.
    EXPECT_TRUE(bytes.contains("\"vendorID\" : 1133")) << "a plain integer in the entry";
    EXPECT_TRUE(bytes.contains("\"vendorID\" : \"0x46d\"")) << "hexadecimal text inside the scheme";
}

TEST(ExportedSettings, ImportReadsStrictlyAndFailsAsAWhole)
{
    // The vendorID key may be null, but appSchemes has to be present even when it is empty.
    const char* valid =
        R"({"version":2,"keyboardShortcuts":[],"customGestures":[],"devices":[{"appSchemes":[],"vendorID":null}]})";
    ASSERT_TRUE(decodeExportedSettings(valid).ok()) << "any version, null for an optional key";
    // The version is kept as read and not replaced by the 1 that an export writes.
    EXPECT_EQ(decodeExportedSettings(valid)->version, 2);

    // The rows are otherwise complete documents with one thing wrong, so a failure points at a
    // single rule. One bad scheme or device is enough to refuse the whole text.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"comments",
         "// mine\n{\"version\":1,\"keyboardShortcuts\":[],\"customGestures\":[],\"devices\":[]}"},
        {"no devices", R"({"version":1,"keyboardShortcuts":[],"customGestures":[]})"},
        {"no version", R"({"keyboardShortcuts":[],"customGestures":[],"devices":[]})"},
        {"no appSchemes", R"({"version":1,"keyboardShortcuts":[],"customGestures":[],"devices":[{}]})"},
        {"vendorID as text",
         R"({"version":1,"keyboardShortcuts":[],"customGestures":[],"devices":[{"vendorID":"0x46d","appSchemes":[]}]})"},
        {"category as one text",
         R"({"version":1,"keyboardShortcuts":[],"customGestures":[],"devices":[{"category":"mouse","appSchemes":[]}]})"},
        {"a scheme that does not read",
         R"({"version":1,"keyboardShortcuts":[],"customGestures":[],"devices":[{"appSchemes":[{"if":3}]}]})"},
        {"version not an integer",
         R"({"version":"1","keyboardShortcuts":[],"customGestures":[],"devices":[]})"},
    };
    for (const Case& c : cases) {
        Result<ExportedSettings> read = decodeExportedSettings(c.text);
        EXPECT_FALSE(read.ok()) << c.name;
        // A refusal has to carry a message; the guard avoids a second failure when the text was
        // accepted.
        if (!read.ok()) {
            EXPECT_FALSE(read.message().isEmpty()) << c.name;
        }
    }
}

// Members are built in the order they are declared: the state and preferences need the fixture,
// and the shortcuts need the preferences. Keep that order when adding a member.
class ImportTest : public ::testing::Test {
protected:
    SimFixture fixture;
    ConfigurationState state{fixture.platform()};
    PreferenceStore preferences{fixture.sim->preferences, fixture.sim->paths, fixture.sim->appInfo};
    KeyboardShortcutsState shortcuts{preferences};
};

TEST_F(ImportTest, ImportReplacesEverythingAndSavesAtOnce)
{
    // Starts from the current configuration so that only its schemes differ when it is set again.
    Configuration before = state.configuration();
    before.schemes = schemesFrom(R"([{"pointer":{"speed":0.3}}])").schemes;
    state.setConfiguration(before);
    // Schemes, shortcuts and gestures begin with values unlike the imported ones, so that anything
    // left over shows.
    shortcuts.setShortcuts({KeyboardShortcut{1, 0, MappingAction()}});
    preferences.set(PreferenceKeys::customGestures,
                    {CustomGestureConfig(QStringLiteral("G"), QStringLiteral("Mine"))});

    const QList<KeyboardShortcut> importedShortcuts = {KeyboardShortcut{9, 0x120000, MappingAction()}};
    const QList<CustomGestureConfig> importedGestures = {
        CustomGestureConfig(QStringLiteral("H"), QStringLiteral("Theirs"))};
    const QList<DeviceConfiguration> devices = exportedDevices(schemesFrom(
        R"([{"if":{"device":{"category":"mouse"}}},{"if":{"app":"a"}},{"if":{"device":{"category":"mouse"}},"pointer":{"speed":1}}])"));

    EXPECT_TRUE(
        applyImportedSettings(state, preferences, shortcuts, importedShortcuts, importedGestures, devices));

    EXPECT_EQ(state.configuration(), importedConfiguration(devices, state.schemaReference()));
    // The list has three schemes: two for the mouse category and one for app "a". Export puts the
    // mouse pair into one entry, and normalising on import merges them, leaving 2.
    EXPECT_EQ(state.configuration().schemes.size(), 2) << "normalised: the two mouse schemes are one";
    // Reads the file straight after the call, which shows that the save did not wait for a later
    // moment.
    EXPECT_EQ(configurationFrom(readAll(state.configurationPath()).constData()).schemes,
              state.configuration().schemes);
    EXPECT_EQ(shortcuts.shortcuts(), importedShortcuts);
    EXPECT_EQ(preferences.value(PreferenceKeys::keyboardShortcuts), importedShortcuts);
    EXPECT_EQ(preferences.value(PreferenceKeys::customGestures), importedGestures);

    const ExportedSettings exported = makeExportedSettings(state.configuration(), preferences);
    EXPECT_EQ(exported.version, 1);
    EXPECT_EQ(exported.keyboardShortcuts, importedShortcuts);
    EXPECT_EQ(exported.customGestures, importedGestures);
    EXPECT_EQ(exported.devices, exportedDevices(state.configuration()));

    // Empty lists clear what was there, so an import replaces and does not merge.
    EXPECT_TRUE(applyImportedSettings(state, preferences, shortcuts, {}, {}, {}));
    EXPECT_TRUE(state.configuration().schemes.isEmpty());
    EXPECT_TRUE(shortcuts.shortcuts().isEmpty());
    EXPECT_TRUE(preferences.value(PreferenceKeys::customGestures).isEmpty());
}

TEST_F(ImportTest, ImportReportsAConfigurationThatCouldNotBeSaved)
{
    const QString folder = QFileInfo(state.configurationPath()).absolutePath();
    // Creates the parent only, so that the folder's own path is still free for the file written
    // next.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // A plain file now sits where the configuration folder belongs, so the folder cannot be
    // created and saving has to fail.
    ASSERT_TRUE(writeAll(folder, "in the way"));

    EXPECT_FALSE(applyImportedSettings(state, preferences, shortcuts, {}, {},
                                       exportedDevices(schemesFrom(R"([{"pointer":{"speed":0.5}}])"))));
    EXPECT_EQ(fixture.sim->alerts.shown.size(), 1u) << "the store's save alert";
    // A failed save returns false but does not roll back the schemes in memory.
    EXPECT_EQ(state.configuration().schemes.size(), 1) << "the imported setup stays in force in memory";
}

}  // namespace
