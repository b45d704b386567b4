/*
 * Moves the providers' keys between callers and the secret store, with no copy kept in between.
 * account() decides where a key lies, and its empty answer makes saving, reading and deleting stop
 * before the store is touched. Reading has two levels: readAPIKey() gives the stored text, and
 * usableAPIKey() narrows it to what a header can carry, which hasAPIKey() also goes by.
 */
#include "textrecognition/translation/APIKeyStore.h"

#include "platform/secrets/SecretStore.h"

#include <QStringDecoder>

namespace {

const QString& serviceName()
{
    static const QString name = QString::fromLatin1(APIKeyStore::service);
    return name;
}

}  // namespace

// These names are how stored keys are found again: after a change to one, a key saved under the
// old name is no longer found.
QString APIKeyStore::account(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::apple:
        return {};
    case TranslationProvider::chatgpt:
        return QStringLiteral("openai.api_key");
    case TranslationProvider::gemini:
        return QStringLiteral("gemini.api_key");
    case TranslationProvider::claude:
        return QStringLiteral("anthropic.api_key");
    case TranslationProvider::openrouter:
        return QStringLiteral("openrouter.api_key");
    }
    return {};
}

QString APIKeyStore::label(TranslationProvider provider)
{
    return QStringLiteral("Tervalin translation key (%1)").arg(TranslationProviders::displayName(provider));
}

bool APIKeyStore::saveAPIKey(const QString& key, TranslationProvider provider)
{
    const QString name = account(provider);
    if (name.isEmpty())
        return false;
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty())
        return true;
    const QByteArray data = trimmed.toUtf8();
    // Updating comes first and adding follows only when there was no item. Any other failure is
    // returned as false without trying to add. The label is set only when the item is created.
    const SecretOutcome updated = m_secrets->update(serviceName(), name, data);
    if (updated.status == SecretOutcome::Status::notFound)
        return m_secrets->add(serviceName(), name, data, label(provider)).ok();
    return updated.ok();
}

std::optional<QString> APIKeyStore::readAPIKey(TranslationProvider provider) const
{
    const QString name = account(provider);
    if (name.isEmpty())
        return std::nullopt;
    QByteArray data;
    if (!m_secrets->read(serviceName(), name, data).ok())
        return std::nullopt;
    // Stateless makes a character cut off at the end of the data an error; otherwise the decoder
    // would wait for its remaining bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool APIKeyStore::deleteAPIKey(TranslationProvider provider)
{
    const QString name = account(provider);
    if (name.isEmpty())
        return false;
    const SecretOutcome removed = m_secrets->remove(serviceName(), name);
    // A key that was not there counts as deleted, so a repeated call succeeds too.
    return removed.ok() || removed.status == SecretOutcome::Status::notFound;
}

bool APIKeyStore::hasAPIKey(TranslationProvider provider) const
{
    return usableAPIKey(provider).has_value();
}

std::optional<QString> APIKeyStore::usableAPIKey(TranslationProvider provider) const
{
    const std::optional<QString> stored = readAPIKey(provider);
    if (!stored)
        return std::nullopt;
    const QString key = stored->trimmed();
    if (key.isEmpty())
        return std::nullopt;
    // Trimming has removed line breaks at the ends, so "abc\n" passes as "abc" while "ab\ncd" is
    // refused. The two Unicode separators have categories of their own and are therefore tested by
    // name.
    for (QChar c : key) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return std::nullopt;
    }
    return key;
}
