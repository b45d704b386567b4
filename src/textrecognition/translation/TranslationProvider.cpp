#include "textrecognition/translation/TranslationProvider.h"

#include "config/preferences/PreferenceKeys.h"

#include <QCoreApplication>

namespace TranslationProviders {

namespace {

const PreferenceKey<QString>* overrideKey(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::apple:
        return nullptr;
    case TranslationProvider::chatgpt:
        return &PreferenceKeys::translationModelChatGPT;
    case TranslationProvider::gemini:
        return &PreferenceKeys::translationModelGemini;
    case TranslationProvider::claude:
        return &PreferenceKeys::translationModelClaude;
    case TranslationProvider::openrouter:
        return &PreferenceKeys::translationModelOpenRouter;
    }
    return nullptr;
}

}  // namespace

const std::array<TranslationProvider, 5>& all()
{
    static const std::array<TranslationProvider, 5> providers = {
        TranslationProvider::apple, TranslationProvider::chatgpt, TranslationProvider::gemini,
        TranslationProvider::claude, TranslationProvider::openrouter};
    return providers;
}

std::vector<TranslationProvider> offered(bool systemAvailable)
{
    std::vector<TranslationProvider> providers;
    for (TranslationProvider provider : all()) {
        if (provider != TranslationProvider::apple || systemAvailable)
            providers.push_back(provider);
    }
    return providers;
}

QString rawValue(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::apple:
        return QStringLiteral("apple");
    case TranslationProvider::chatgpt:
        return QStringLiteral("chatgpt");
    case TranslationProvider::gemini:
        return QStringLiteral("gemini");
    case TranslationProvider::claude:
        return QStringLiteral("claude");
    case TranslationProvider::openrouter:
        return QStringLiteral("openrouter");
    }
    return {};
}

std::optional<TranslationProvider> fromRawValue(const QString& raw)
{
    for (TranslationProvider provider : all()) {
        if (rawValue(provider) == raw)
            return provider;
    }
    return std::nullopt;
}

TranslationProvider fromStored(const QString& raw)
{
    return fromRawValue(raw).value_or(TranslationProvider::apple);
}

QString displayName(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::apple:
        return QCoreApplication::translate("TranslationProvider", "System");
    case TranslationProvider::chatgpt:
        return QStringLiteral("ChatGPT");
    case TranslationProvider::gemini:
        return QStringLiteral("Gemini");
    case TranslationProvider::claude:
        return QStringLiteral("Claude");
    case TranslationProvider::openrouter:
        return QStringLiteral("OpenRouter");
    }
    return {};
}

QString defaultModel(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::apple:
        return {};
    case TranslationProvider::chatgpt:
        return QStringLiteral("gpt-5.4-mini");
    case TranslationProvider::gemini:
        return QStringLiteral("gemini-1.5-flash-latest");
    case TranslationProvider::claude:
        return QStringLiteral("claude-haiku-4-5-20251001");
    case TranslationProvider::openrouter:
        return QStringLiteral("google/gemini-3.1-flash-lite");
    }
    return {};
}

QString modelOverride(PreferenceStore& preferences, TranslationProvider provider)
{
    const PreferenceKey<QString>* key = overrideKey(provider);
    return key ? preferences.value(*key) : QString();
}

void setModelOverride(PreferenceStore& preferences, TranslationProvider provider, const QString& model)
{
    if (const PreferenceKey<QString>* key = overrideKey(provider))
        preferences.set(*key, model.trimmed());
}

QString effectiveModel(PreferenceStore& preferences, TranslationProvider provider)
{
    const QString chosen = modelOverride(preferences, provider).trimmed();
    return chosen.isEmpty() ? defaultModel(provider) : chosen;
}

}  // namespace TranslationProviders
