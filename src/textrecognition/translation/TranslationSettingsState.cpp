#include "textrecognition/translation/TranslationSettingsState.h"

#include "platform/translation/SystemTranslation.h"
#include "textrecognition/translation/APIKeyStore.h"

#include <QPointer>

using namespace std::chrono_literals;

TranslationSettingsState::TranslationSettingsState(Services services, QObject* parent)
    : QObject(parent), m_services(services),
      m_providerRaw(services.preferences.bind(PreferenceKeys::translationProvider))
{
    connect(m_providerRaw.notifier(), &PreferenceNotifier::changed, this, &TranslationSettingsState::changed);
}

TranslationProvider TranslationSettingsState::provider() const
{
    return TranslationProviders::fromStored(m_providerRaw.value());
}

bool TranslationSettingsState::hasAPIKey() const
{
    return m_services.keys.hasAPIKey(provider());
}

bool TranslationSettingsState::isSaveEnabled() const
{
    return !TranslationProviders::needsKey(provider()) || m_hasUnsavedChanges;
}

QString TranslationSettingsState::keyPlaceholder() const
{
    const TranslationProvider current = provider();
    if (!TranslationProviders::needsKey(current))
        return {};
    if (hasAPIKey())
        return tr("Enter a new key to replace the stored one");
    switch (current) {
    case TranslationProvider::chatgpt:
        return QStringLiteral("sk-…");
    case TranslationProvider::gemini:
        return QStringLiteral("AIza…");
    case TranslationProvider::claude:
        return QStringLiteral("sk-ant-…");
    case TranslationProvider::openrouter:
        return QStringLiteral("sk-or-…");
    case TranslationProvider::apple:
        break;
    }
    return {};
}

QString TranslationSettingsState::keyHint() const
{
    switch (provider()) {
    case TranslationProvider::chatgpt:
        return tr("Get a key at platform.openai.com/api-keys. Stored in your keyring.");
    case TranslationProvider::gemini:
        return tr("Get a key at aistudio.google.com/app/apikey. Stored in your keyring.");
    case TranslationProvider::claude:
        return tr("Get a key at console.anthropic.com/settings/keys. Stored in your keyring.");
    case TranslationProvider::openrouter:
        return tr("Get a key at openrouter.ai/keys. Stored in your keyring.");
    case TranslationProvider::apple:
        break;
    }
    return {};
}

QString TranslationSettingsState::modelHint() const
{
    if (provider() == TranslationProvider::openrouter)
        return tr(
            "Copy any model ID from openrouter.ai/models. Leave blank to use the default shown in grey.");
    return tr("Leave blank to use the default shown in grey. Override to try a newer or stronger model.");
}

QString TranslationSettingsState::systemNote() const
{
    if (m_services.system.isAvailable())
        return tr("The system's own translation service is used. No API key required.");
    return tr("This system has no translation service of its own. Choose an AI provider and add its key.");
}

void TranslationSettingsState::loadFields(const QString& key, const QString& model)
{
    const bool keyChanged = key != m_apiKey;
    const bool modelChanged = model != m_modelID;
    m_apiKey = key;
    m_modelID = model;
    m_hasUnsavedChanges = false;
    m_saveStatus = SaveStatus::idle;
    if (keyChanged || modelChanged)
        markEdited();
}

void TranslationSettingsState::markEdited()
{
    m_hasUnsavedChanges = true;
    if (m_saveStatus != SaveStatus::idle)
        m_saveStatus = SaveStatus::idle;
}

void TranslationSettingsState::reload()
{
    loadFields(QString(), TranslationProviders::modelOverride(m_services.preferences, provider()));
    emit changed();
}

void TranslationSettingsState::selectProvider(TranslationProvider chosen)
{
    m_providerRaw.set(TranslationProviders::rawValue(chosen));
    loadFields(QString(), TranslationProviders::modelOverride(m_services.preferences, chosen));
    emit changed();
}

void TranslationSettingsState::setAPIKey(const QString& key)
{
    if (key == m_apiKey)
        return;
    m_apiKey = key;
    markEdited();
    emit changed();
}

void TranslationSettingsState::setModelID(const QString& model)
{
    if (model == m_modelID)
        return;
    m_modelID = model;
    markEdited();
    emit changed();
}

void TranslationSettingsState::toggleShowKey()
{
    m_showKey = !m_showKey;
    emit changed();
}

void TranslationSettingsState::removeKey()
{
    m_services.keys.deleteAPIKey(provider());
    loadFields(QString(), m_modelID);
    emit changed();
}

void TranslationSettingsState::resetModel()
{
    const bool modelChanged = !m_modelID.isEmpty();
    m_modelID.clear();
    m_hasUnsavedChanges = true;
    if (modelChanged)
        markEdited();
    emit changed();
}

void TranslationSettingsState::save()
{
    const TranslationProvider current = provider();
    if (!TranslationProviders::needsKey(current)) {
        emit finished();
        return;
    }
    TranslationProviders::setModelOverride(m_services.preferences, current, m_modelID);
    if (!m_apiKey.trimmed().isEmpty() && !m_services.keys.saveAPIKey(m_apiKey, current)) {
        m_saveStatus = SaveStatus::failed;
        emit changed();
        return;
    }
    const bool keyChanged = !m_apiKey.isEmpty();
    m_hasUnsavedChanges = false;
    m_saveStatus = SaveStatus::saved;
    m_apiKey.clear();
    if (keyChanged)
        markEdited();
    emit changed();
    QPointer<TranslationSettingsState> self(this);
    m_services.scheduler.schedule(800ms, [self] {
        if (self)
            emit self->finished();
    });
}

void TranslationSettingsState::done()
{
    emit finished();
}
