#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class PreferenceStore;

// Who translates: the desktop's own translation service (no key) or one of four AI services
// reached over HTTPS with the user's key. The stored raw value of the first stays "apple".
enum class TranslationProvider { apple, chatgpt, gemini, claude, openrouter };

namespace TranslationProviders {

// The five, in the order pickers and menus list them.
const std::array<TranslationProvider, 5>& all();
// The ones a user may choose: the system provider only where the desktop has a translation
// service of its own.
std::vector<TranslationProvider> offered(bool systemAvailable);

QString rawValue(TranslationProvider provider);
// The provider of exactly this raw value (case-sensitive, untrimmed), if any.
std::optional<TranslationProvider> fromRawValue(const QString& raw);
// A stored choice as every reader takes it: a text that names no provider is the system one.
TranslationProvider fromStored(const QString& raw);

// The name shown in menus, pickers and log lines (never translated).
QString displayName(TranslationProvider provider);
// The model requests send when the user set none; empty for the system provider.
QString defaultModel(TranslationProvider provider);
// Whether the provider is an AI service that needs a key.
inline bool needsKey(TranslationProvider provider)
{
    return provider != TranslationProvider::apple;
}

// The model override as stored, untrimmed; empty when none is set, and always for the system
// provider.
QString modelOverride(PreferenceStore& preferences, TranslationProvider provider);
// Stores `model` trimmed (empty removes the override); nothing for the system provider.
void setModelOverride(PreferenceStore& preferences, TranslationProvider provider, const QString& model);
// The model id a request sends: the trimmed override, or the built-in default.
QString effectiveModel(PreferenceStore& preferences, TranslationProvider provider);

}  // namespace TranslationProviders
