#pragma once

#include "base/Scheduler.h"
#include "config/preferences/PreferenceKeys.h"
#include "textrecognition/translation/TranslationProvider.h"
#include "textrecognition/translation/TranslationRunner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class APIKeyStore;
class DebugLog;
class Pasteboard;
class SystemTranslation;
struct TargetLanguageOption;

// Everything the translate popover's parts share: the services it runs on.
struct TranslationServices {
    PreferenceStore& preferences;
    APIKeyStore& keys;
    SystemTranslation& system;
    AITranslator& ai;
    Pasteboard& pasteboard;
    DebugLog& debugLog;
    Scheduler& scheduler;
    // Runs work on the main thread later (the main queue).
    CompletionQueue queue;
};

// The state behind one showing of the translate popover: it translates the recognised text at
// once with the chosen provider and target language, copies every finished translation to the
// clipboard, and lets the user pick another provider or target, or edit the settings in
// place. Main thread only.
class TranslatePopoverState : public QObject {
    Q_OBJECT
public:
    enum class Status { noText, failed, done, translating };

    TranslatePopoverState(TranslationServices services, std::optional<QString> text,
                          std::function<void(bool)> onSettingsVisibilityChanged, QObject* parent = nullptr);

    const std::optional<QString>& text() const { return m_text; }
    bool hasText() const;
    Status status() const;
    TranslationProvider provider() const;
    QString providerRaw() const { return m_providerRaw.value(); }
    QString targetLanguageID() const { return m_targetLanguageID.value(); }
    const TargetLanguageOption& targetOption() const;
    const std::optional<QString>& translatedText() const { return m_translatedText; }
    const std::optional<QString>& translationError() const { return m_translationError; }
    const std::optional<QString>& sourceLanguageCode() const { return m_sourceLanguageCode; }
    // The flag of the source language, when a translation reported one.
    std::optional<QString> sourceFlag() const;
    bool originalExpanded() const { return m_originalExpanded; }
    bool showingSettings() const { return m_showingSettings; }
    // The chosen provider cannot translate on this desktop (the system one, where there is no
    // system service): the popover opens its settings instead of failing.
    bool needsProviderChoice() const;
    int translationAttempt() const { return m_translationAttempt; }
    bool justCopied() const { return m_justCopied; }
    TranslationRunner& runner() { return m_runner; }
    const TranslationServices& services() const { return m_services; }

    // The title and the second line's text for the status (the second line of translating
    // and done is a leading text beside the provider chip).
    QString title() const;
    QString subtitle() const;

    void selectProvider(TranslationProvider provider);
    void selectTargetLanguage(const QString& id);
    void openSettings();
    void closeSettings();
    void copyTranslation();
    void toggleOriginal();

    // The runner's reports.
    void didTranslate(const QString& translation, const QString& sourceTag, const QString& targetTag);
    void didFail(const QString& message);

signals:
    void changed();

private:
    // Hands the current values to the runner (or stops it while the settings are shown).
    void sync();
    void clearResult(bool keepSource);

    TranslationServices m_services;
    std::optional<QString> m_text;
    std::function<void(bool)> m_onSettingsVisibilityChanged;
    BoundPreference<QString> m_providerRaw;
    BoundPreference<QString> m_targetLanguageID;
    std::optional<QString> m_translatedText;
    std::optional<QString> m_translationError;
    bool m_originalExpanded = false;
    std::optional<QString> m_sourceLanguageCode;
    bool m_showingSettings = false;
    // Set while the settings are about to open because no usable provider is chosen.
    bool m_awaitingProviderChoice = false;
    int m_translationAttempt = 0;
    bool m_justCopied = false;
    TranslationRunner m_runner;
};
