#include "textrecognition/translation/TranslationRunner.h"

#include "platform/translation/SystemTranslation.h"
#include "textrecognition/translation/AITranslator.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/LanguageTags.h"

#include <QPointer>

TranslationRunner::TranslationRunner(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{}

TranslationRunner::~TranslationRunner()
{
    cancelRun();
}

QString TranslationRunner::unavailableMessage()
{
    return tr("System translation is not available on this computer. Open settings to choose a provider.");
}

void TranslationRunner::apply(const std::optional<QString>& sourceText, const Key& key)
{
    if (m_key && *m_key == key)
        return;
    cancelRun();
    m_key = key;
    if (!sourceText || sourceText->trimmed().isEmpty())
        return;
    run(*sourceText, key);
}

void TranslationRunner::stop()
{
    cancelRun();
    m_key.reset();
}

void TranslationRunner::cancelRun()
{
    ++m_generation;
    if (m_cancellation)
        m_cancellation->cancel();
    m_cancellation.reset();
}

void TranslationRunner::deliver(quint64 generation, std::function<void(TranslationRunner&)> report)
{
    QPointer<TranslationRunner> self(this);
    m_services.queue([self, generation, report = std::move(report)] {
        if (self && self->m_generation == generation)
            report(*self);
    });
}

void TranslationRunner::run(const QString& text, const Key& key)
{
    const quint64 generation = m_generation;
    if (key.provider == TranslationProvider::apple) {
        if (!m_services.system.isAvailable()) {
            deliver(generation, [](TranslationRunner& runner) { emit runner.failed(unavailableMessage()); });
            return;
        }
        QPointer<TranslationRunner> self(this);
        m_services.system.translate(
            text, key.target.trimmed(), m_services.queue, [self, generation](SystemTranslationResult result) {
                if (!self || self->m_generation != generation)
                    return;
                if (!result) {
                    emit self->failed(result.message());
                    return;
                }
                emit self->translated(result->targetText,
                                      languageTag(result->sourceLanguage).value_or(QString()),
                                      languageTag(result->targetLanguage).value_or(QString()));
            });
        return;
    }
    if (!m_services.keys.hasAPIKey(key.provider)) {
        const QString message = tr("Missing API key for %1. Open settings to add one.")
                                    .arg(TranslationProviders::displayName(key.provider));
        deliver(generation, [message](TranslationRunner& runner) { emit runner.failed(message); });
        return;
    }
    QPointer<TranslationRunner> self(this);
    m_cancellation = m_services.ai.translate(
        text, key.provider, key.target, [self, generation](AITranslationResult result) {
            if (!self || self->m_generation != generation)
                return;
            self->m_cancellation.reset();
            if (!result) {
                emit self->failed(result.message());
                return;
            }
            emit self->translated(result->text, QString(), result->targetLanguage);
        });
}
