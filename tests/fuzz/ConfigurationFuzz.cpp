// Reads arbitrary configuration files as the program loads them (UTF-8 text, comments and
// trailing commas allowed), normalises what it read and checks what the store relies on:
// normalising twice changes nothing, what is written reads back as it was written, and matching a
// context never fails on anything the file could hold.

#include "FuzzCheck.h"
#include "config/state/Configuration.h"
#include "json/JsonWriter.h"

#include <QStringDecoder>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return 0;
    const QString schema = QStringLiteral("https://tervalin.app/1.0.0");
    auto read = parseConfiguration(text, schema);
    if (!read) {
        check(!read.error().errorDescription().isEmpty(), "a refusal says why");
        return 0;
    }
    Configuration configuration = std::move(read).value();
    check(configuration.jsonSchema == schema, "the schema reference is this build's");

    configuration.normalise();
    Configuration again = configuration;
    check(!again.normalise() && again == configuration, "normalising what is normal changes nothing");

    // The save's bytes, read back as the next start reads them. A section present without a
    // value is saved as null and reads back absent, so it is what is read back that must
    // survive the next save unchanged.
    const auto saveAndRead = [&schema](const Configuration& saving) {
        const QByteArray saved = JsonWriter::write(saving.toJson(), JsonWriter::Pretty);
        auto reread = parseConfiguration(QString::fromUtf8(saved), schema);
        check(bool(reread), "what is saved is read");
        return std::move(reread).value();
    };
    const Configuration reread = saveAndRead(configuration);
    check(saveAndRead(reread) == reread, "what is saved reads back as it was saved");
    Configuration rereadNormal = reread;
    check(!rereadNormal.normalise(), "what is saved is normal");

    for (const std::optional<QString>& app :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("org.example.App"))}) {
        const Scheme effective = configuration.matchSchemes(nullptr, app, std::nullopt, std::nullopt);
        check(effective.conditions().has_value(), "the effective scheme names its context");
    }
    (void)configuration.scrollMappingModifiers();
    (void)configuration.dump();
    return 0;
}
