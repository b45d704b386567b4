#include "config/state/Configuration.h"

#include "base/AtomicFile.h"
#include "base/Hashing.h"
#include "config/jsonc/Notewright.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/paths/Paths.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using ConfigurationError = Configuration::ConfigurationError;

ConfigurationError ConfigurationError::unsupportedEncoding()
{
    return ConfigurationError(
        Kind::unsupportedEncoding,
        QCoreApplication::translate("ConfigurationError", "Unsupported encoding, expected UTF-8"));
}

ConfigurationError ConfigurationError::parseError(const DecodingError& cause)
{
    // DecodingError words the type mismatch and the missing key itself and sends custom
    // errors through "Invalid JSON: %1".
    return ConfigurationError(Kind::parseError, cause.configurationMessage(), cause);
}

ConfigurationError ConfigurationError::parseError(const QString& causeDescription)
{
    return ConfigurationError(Kind::parseError, invalidJsonMessage(causeDescription));
}

ConfigurationError ConfigurationError::parseError(const ConfigurationError& cause)
{
    return ConfigurationError(Kind::parseError, invalidJsonMessage(cause.errorDescription()),
                              cause.decodingError());
}

QString Configuration::schemaReference(const AppInfoManager& appInfo)
{
    return schemaReference(QStringLiteral(TERVALIN_PRODUCT_SITE), appInfo.appVersion());
}

QString Configuration::schemaReference(const QString& productSite, const QString& appVersion)
{
    const QUrl url(productSite);
    QString base;
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        base = url.scheme() + QStringLiteral("://") + url.host() + QLatin1Char('/');
    else
        base = productSite.endsWith(QLatin1Char('/')) ? productSite : productSite + QLatin1Char('/');
    return base + appVersion;
}

Configuration Configuration::empty(const QString& schemaReference)
{
    return Configuration{schemaReference, {}};
}

Configuration Configuration::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    Configuration configuration;
    configuration.schemes = object.decode<QList<Scheme>>("schemes");
    return configuration;
}

JsonValue Configuration::toJson() const
{
    ObjectEncoder object;
    object.encode("$schema", jsonSchema);
    object.encode("schemes", schemes);
    return object.take();
}

QString Configuration::dump() const
{
    QString text = QStringLiteral("$schema: ") + jsonSchema;
    for (const Scheme& scheme : schemes)
        text += QLatin1Char('\n') + scheme.description();
    return text;
}

Result<Configuration, ConfigurationError> parseConfiguration(const QString& text,
                                                             const QString& schemaReference)
{
    // A QString that holds unpaired surrogates has no UTF-8 form.
    if (!text.isValidUtf16())
        return ConfigurationError::parseError(ConfigurationError::unsupportedEncoding());

    return parseConfiguration(text.toUtf8(), schemaReference);
}

Result<Configuration, ConfigurationError> parseConfiguration(const QByteArray& utf8, const QString& schemaReference)
{
    // Most files are plain JSON (every file the program writes is): read as such once, each
    // scheme decoded as soon as the reader has it, so that a large file's schemes never stand
    // in memory twice (as JSON values and as schemes). Only when that fails does the
    // commented-JSON reader go through the text (and word the error).
    QList<Scheme> schemes;
    std::optional<DecodingError> schemeError;
    SharedSections shared;
    const JsonParser::ElementSink sink{
        "schemes",
        [&] {
            schemes.clear();
            schemeError.reset();
        },
        [&](JsonValue&& element, std::size_t position) {
            // The first scheme that fails is the error; the rest of the text is still checked.
            if (schemeError)
                return;
            DecodingState state;
            Decoder decoder(element,
                            CodingPath{CodingKey::key(QStringLiteral("schemes")), CodingKey::index(qsizetype(position))},
                            state);
            Scheme scheme = Scheme::decode(decoder, shared);
            if (state.error)
                schemeError = std::move(state.error);
            else
                schemes.append(std::move(scheme));
        }};
    Result<JsonValue, JsonParseError> strict =
        JsonParser::parseLocated(std::string_view(utf8.constData(), std::size_t(utf8.size())), sink);
    std::optional<JsonValue> json;
    bool streamed = false;
    if (strict) {
        json = std::move(strict).value();
        // The last "schemes" member is the one read: when it is an array, its schemes came
        // through the sink and the document holds it empty.
        const JsonObject* root = json->object();
        streamed = root && root->value("schemes").isArray();
    } else {
        schemes.clear();
        Result<JsonValue, Notewright::ReadError> commented = Notewright::readJson(utf8);
        if (!commented)
            return ConfigurationError::parseError(commented.message());
        json = std::move(commented).value();
    }

    DecodeResult<Configuration> decoded = decodeJson<Configuration>(*json);
    if (!decoded)
        return ConfigurationError::parseError(decoded.error());
    if (streamed && schemeError)
        return ConfigurationError::parseError(*schemeError);
    Configuration configuration = std::move(decoded).value();
    if (streamed)
        configuration.schemes = std::move(schemes);
    configuration.jsonSchema = schemaReference;
    return configuration;
}

Status writeConfiguration(const QString& path, const Configuration& configuration, qint64 maxBytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!makePrivateFolder(folder))
        return Status::failure(
            QCoreApplication::translate("Configuration", "Could not create the folder %1.").arg(folder));

    const JsonValue json = configuration.toJson();
    QByteArray bytes = JsonWriter::write(json, JsonWriter::Pretty);
    bytes.append('\n');
    if (bytes.size() > maxBytes) {
        // The indentation of a large file would take it over the limit the reader keeps to.
        bytes = JsonWriter::write(json, JsonWriter::Compact);
        bytes.append('\n');
    }
    if (bytes.size() > maxBytes) {
        const auto megabytes = [](qint64 size) { return QString::number(double(size) / (1024 * 1024), 'f', 1); };
        return Status::failure(QCoreApplication::translate("Configuration",
                                                           "The configuration takes %1 MB, more than the %2 MB "
                                                           "a configuration file may have.")
                                   .arg(megabytes(bytes.size()), megabytes(maxBytes)));
    }

    return writeFileAtomically(path, bytes, NewFileAccess::ownerOnly);
}

std::size_t qHash(const Configuration::MappingKey& key, std::size_t seed)
{
    return qHashMulti(seed, hashOptional(key.button), hashOptional(key.key), hashOptional(key.scroll),
                      key.modCommand, key.modShift, key.modOption, key.modControl);
}

std::size_t qHash(const Configuration::DeviceGroupKey& key, std::size_t seed)
{
    return qHashMulti(seed, key.vendorID, key.productID, hashOptional(key.productName),
                      hashOptional(key.app));
}
