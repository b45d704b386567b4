#pragma once

#include "base/Result.h"
#include "config/coding/DecodingError.h"
#include "config/schemes/Scheme.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>
#include <sys/types.h>

class AppInfoManager;
class BundleIdentifierLookup;
class RunningApplications;

// The content of the configuration file: the schema reference and the ordered list of
// schemes.
//
// Contract:
// - `jsonSchema` is always the schema reference text of this build (schemaReference()); the
//   "$schema" of a file is never read, so the next write puts the current version there.
// - The order of `schemes` is significant: it breaks ties of specificity and decides the
//   regrouping of normalisation.
// - JSON: "$schema" then "schemes"; "schemes" is required on reading, other top-level keys are
//   ignored.
struct Configuration {
    QString jsonSchema;
    QList<Scheme> schemes;

    // The identity of a button mapping for duplicate removal: trigger and modifiers, where an
    // absent modifier and a false one are the same. repeat, action and the indicator choice
    // are not part of it.
    struct MappingKey {
        std::optional<qint64> button;
        std::optional<qint64> key;
        std::optional<SchemeButtons::Mapping::ScrollDirection> scroll;
        bool modCommand = false;
        bool modShift = false;
        bool modOption = false;
        bool modControl = false;

        explicit MappingKey(const SchemeButtons::Mapping& mapping);
        friend bool operator==(const MappingKey&, const MappingKey&) = default;
    };

    // The identity of a per-device scheme: the model (vendor and product), the product name and
    // the application of its only condition. Serial number, category, parentApp and groupApp
    // are not part of it.
    struct DeviceGroupKey {
        qint64 vendorID = 0;
        qint64 productID = 0;
        std::optional<QString> productName;
        std::optional<QString> app;

        friend bool operator==(const DeviceGroupKey&, const DeviceGroupKey&) = default;
    };

    // The error of reading a configuration.
    // - unsupportedEncoding: the file's bytes are not UTF-8 text.
    // - parseError: anything that stops parseConfiguration (a syntax error, a decoding error,
    //   text that cannot be turned into UTF-8), carried with its message.
    class ConfigurationError {
        Q_DECLARE_TR_FUNCTIONS(ConfigurationError)

    public:
        enum class Kind { parseError, unsupportedEncoding };

        static ConfigurationError unsupportedEncoding();
        static ConfigurationError parseError(const DecodingError& cause);
        // A syntax error of the reader, or any other failure outside decoding, described by
        // its own text.
        static ConfigurationError parseError(const QString& causeDescription);
        static ConfigurationError parseError(const ConfigurationError& cause);

        Kind kind() const { return m_kind; }
        // The decoding error carried, when that is what stopped the reading.
        const std::optional<DecodingError>& decodingError() const { return m_decodingError; }

        // The text shown to the user:
        // - unsupportedEncoding: "Unsupported encoding, expected UTF-8"
        // - a type mismatch: "Type mismatch: expected <type> at <path>"
        // - a missing key: "Missing key <key> at <path>"
        // - another decoding error (null where a value is required, corrupted data): its own
        //   description
        // - anything else (a syntax error, a custom decoding error, the wrapped encoding
        //   failure): "Invalid JSON: <its description>"
        QString errorDescription() const { return m_description; }

    private:
        ConfigurationError(Kind kind, QString description,
                           std::optional<DecodingError> decodingError = std::nullopt)
            : m_kind(kind), m_description(std::move(description)), m_decodingError(std::move(decodingError))
        {}

        Kind m_kind;
        QString m_description;
        std::optional<DecodingError> m_decodingError;
    };

    // The schema reference of this build: the product site's scheme and host with a trailing
    // slash, immediately followed by the application version ("https://tervalin.app/1.4.0").
    static QString schemaReference(const AppInfoManager& appInfo);
    // The same from a site URL as configured; anything after the host is dropped.
    static QString schemaReference(const QString& productSite, const QString& appVersion);

    // An empty configuration carrying the schema reference.
    static Configuration empty(const QString& schemaReference);

    // Matching and merging.

    // The effective scheme for a context: its `if_` is the one context condition (the
    // device's matcher without serial number, and the three identifiers), and its sections
    // are the merge of every matching scheme in ascending specificity, file order at equal
    // specificity. A section no matching scheme holds stays absent.
    Scheme matchSchemes(const PointerDevice* device, std::optional<QString> app,
                        std::optional<QString> parentApp, std::optional<QString> groupApp) const;
    Scheme matchSchemes(const SchemeContext& context) const;

    // Where the process identifiers of Configuration::scheme() are resolved.
    struct ProcessLookup {
        BundleIdentifierLookup& bundleIdentifiers;
        const RunningApplications& processes;
    };

    // The effective scheme for a device and the process an event is addressed to: the
    // process's application, its parent's (when the parent id is above 0) and its process-group
    // leader's (when the group id is above 0). Without a pid all three are absent.
    Scheme scheme(const PointerDevice* device, std::optional<pid_t> pid, const ProcessLookup& lookup) const;

    // The modifiers (EventFlags bits) that any scheme's scroll-direction mappings are made
    // with: the touchpads' assignments, which the input backend needs to recognise.
    quint64 scrollMappingModifiers() const;

    // Normalisation, applied after every read; both passes change the list in place and leave
    // it untouched when they have nothing to do, and say whether they changed it (so that no
    // copy of the list is needed to tell). Running them on their own result changes nothing.
    // Each takes time linear in the number of schemes and their mappings.

    // Folds every scheme whose only condition asks for any mouse (a device condition with the
    // single category "mouse" and nothing else about the device) into one scheme per "app",
    // in order of first appearance; the folded schemes move to the front, and their mapping
    // lists keep, at each key's first place, the last mapping of that MappingKey.
    bool mergeGenericMouseSchemes();
    // Of the schemes whose only condition names a device model (vendor and product) keeps the
    // first per DeviceGroupKey and removes the later ones with their settings; the kept one
    // then no longer asks for a serial number.
    bool removeDuplicateDeviceSchemes();
    // Both passes, in that order.
    bool normalise();

    static Configuration decode(Decoder& decoder);
    JsonValue toJson() const;

    // "$schema" and every scheme's compact JSON, one per line, for the save log line.
    QString dump() const;

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

// The largest configuration file read or written. Reading stops there so that a runaway file
// cannot exhaust the program; writing keeps under it (see writeConfiguration), so that every
// file the program writes is one it reads back.
inline constexpr qint64 kMaxConfigurationBytes = 16 * 1024 * 1024;

// Reads a configuration from the text of a file that may hold comments. The result carries
// `schemaReference` as its "$schema". Every failure is a parseError; nothing is repaired or
// skipped.
Result<Configuration, Configuration::ConfigurationError> parseConfiguration(const QString& text,
                                                                            const QString& schemaReference);
// The same from UTF-8 bytes (checked by the reader).
Result<Configuration, Configuration::ConfigurationError> parseConfiguration(const QByteArray& utf8,
                                                                            const QString& schemaReference);

// Writes JSON (keys in model order) atomically: the file is replaced only by a complete new one,
// so a failed write leaves the previous file as it was. The text is pretty-printed when that
// stays within `maxBytes`, else compact; a configuration whose compact text is over the limit
// is not written (a failure). Creates the file's folder, with missing parents, when it does
// not exist; a failed creation writes nothing.
Status writeConfiguration(const QString& path, const Configuration& configuration,
                          qint64 maxBytes = kMaxConfigurationBytes);

// The identity hashes, for the normalisation's maps.
std::size_t qHash(const Configuration::MappingKey& key, std::size_t seed = 0);
std::size_t qHash(const Configuration::DeviceGroupKey& key, std::size_t seed = 0);
