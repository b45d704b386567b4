/*
 * Turns the stored provider and target language into translation runs and keeps their outcome for
 * the view. A choice is written to the preferences, whose change notice leads to sync(), and
 * sync() hands text and key to the runner. The runner reports to didTranslate() or didFail(),
 * which store the outcome and emit changed(). The status is not stored but derived from the text,
 * the error and the translation. While the settings are open or about to open, the runner stays
 * stopped.
 */
#include "textrecognition/translation/TranslatePopoverState.h"

#include "diagnostics/DebugLog.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/translation/SystemTranslation.h"
#include "textrecognition/translation/LanguageTags.h"
#include "textrecognition/translation/TargetLanguageOption.h"

#include <QPointer>
#include <QTextBoundaryFinder>

using namespace std::chrono_literals;

namespace {

// User-perceived characters.
int characterCount(const QString& text)
{
    // Counts graphemes, not QChars: a letter followed by a combining accent is one. At the end the
    // finder returns -1, which ends the loop, so empty text gives 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

}  // namespace

TranslatePopoverState::TranslatePopoverState(TranslationServices services, std::optional<QString> text,
                                             std::function<void(bool)> onSettingsVisibilityChanged,
                                             QObject* parent)
    : QObject(parent), m_services(services), m_text(std::move(text)),
      m_onSettingsVisibilityChanged(std::move(onSettingsVisibilityChanged)),
      m_providerRaw(services.preferences.bind(PreferenceKeys::translationProvider)),
      m_targetLanguageID(services.preferences.bind(PreferenceKeys::translationTargetLanguage)),
      m_runner(TranslationRunner::Services{
          .system = services.system, .ai = services.ai, .keys = services.keys, .queue = services.queue})
{
    // Connected before the first sync(), so that no report of the first run is missed.
    connect(&m_runner, &TranslationRunner::translated, this, &TranslatePopoverState::didTranslate);
    connect(&m_runner, &TranslationRunner::failed, this, &TranslatePopoverState::didFail);
    // A choice made elsewhere (the settings) redraws the popover and, with a new key, runs
    // again.
    const auto follow = [this] {
        sync();
        emit changed();
    };
    connect(m_providerRaw.notifier(), &PreferenceNotifier::changed, this, follow);
    connect(m_targetLanguageID.notifier(), &PreferenceNotifier::changed, this, follow);
    // Without a provider that works here the settings open, once the popover is on screen
    // (they take the keyboard focus, which its window gets only then).
    m_awaitingProviderChoice = needsProviderChoice();
    // The flag is already set when sync() runs at the end of the constructor, so no run starts
    // with a provider that cannot work.
    if (m_awaitingProviderChoice) {
        QPointer<TranslatePopoverState> self(this);
        m_services.queue([self] {
            // The popover may be gone by now, or the settings may have been opened by hand;
            // openSettings() clears the flag, so they do not open twice.
            if (!self || !self->m_awaitingProviderChoice)
                return;
            self->m_awaitingProviderChoice = false;
            self->openSettings();
        });
    }
    sync();
}

bool TranslatePopoverState::needsProviderChoice() const
{
    return hasText() && provider() == TranslationProvider::apple && !m_services.system.isAvailable();
}

bool TranslatePopoverState::hasText() const
{
    // Text of nothing but whitespace counts as no text.
    return m_text && !m_text->trimmed().isEmpty();
}

TranslatePopoverState::Status TranslatePopoverState::status() const
{
    // The order matters: missing text outranks everything, and an error outranks a translation.
    // Translating is what remains, so it is also the status while the runner is stopped with no
    // result.
    if (!hasText())
        return Status::noText;
    if (m_translationError)
        return Status::failed;
    if (m_translatedText)
        return Status::done;
    return Status::translating;
}

TranslationProvider TranslatePopoverState::provider() const
{
    return TranslationProviders::fromStored(m_providerRaw.value());
}

const TargetLanguageOption& TranslatePopoverState::targetOption() const
{
    return targetLanguageOption(m_targetLanguageID.value());
}

std::optional<QString> TranslatePopoverState::sourceFlag() const
{
    return flagEmoji(m_sourceLanguageCode);
}

QString TranslatePopoverState::title() const
{
    switch (status()) {
    case Status::noText:
        return tr("No text found");
    case Status::failed:
        return tr("Translation failed");
    case Status::done:
        return tr("Translated");
    case Status::translating:
        return tr("Translating…");
    }
    return {};
}

QString TranslatePopoverState::subtitle() const
{
    switch (status()) {
    case Status::noText:
        return tr("Try selecting a different area");
    case Status::failed:
        // The status is failed only when an error is stored, so there is a value to read.
        return *m_translationError;
    case Status::done:
        //: Followed by a button that names the translation service
        return tr("Translated by");
    case Status::translating:
        //: Followed by a button that names the translation service
        return tr("Translating via");
    }
    return {};
}

void TranslatePopoverState::sync()
{
    if (m_showingSettings || m_awaitingProviderChoice) {
        m_runner.stop();
        return;
    }
    // The attempt is part of the key so that the same provider and target can run again: closing
    // the settings with nothing changed takes it from 0 to 1, which makes a new key.
    m_runner.apply(m_text, TranslationRunner::Key{.provider = provider(),
                                                  .target = m_targetLanguageID.value(),
                                                  .attempt = m_translationAttempt});
}

// The source language belongs to the text, so a new target can keep it; a new provider may detect
// another one.
void TranslatePopoverState::clearResult(bool keepSource)
{
    m_translatedText.reset();
    m_translationError.reset();
    if (!keepSource)
        m_sourceLanguageCode.reset();
}

void TranslatePopoverState::didTranslate(const QString& translation, const QString& sourceTag,
                                         const QString& targetTag)
{
    // Logs the length of the translation, not its text. A language the runner did not report
    // appears as "?".
    m_services.debugLog.logLine(
        DebugLogCategory::translate,
        QStringLiteral("Translate done provider=") + TranslationProviders::displayName(provider()) +
            QStringLiteral(" source=") + (sourceTag.isEmpty() ? QStringLiteral("?") : sourceTag) +
            QStringLiteral(" target=") + (targetTag.isEmpty() ? QStringLiteral("?") : targetTag) +
            QStringLiteral(" chars=") + QString::number(characterCount(translation)),
        false);
    m_translatedText = translation;
    m_sourceLanguageCode = sourceTag.isEmpty() ? std::nullopt : std::optional<QString>(sourceTag);
    // This automatic copy leaves m_justCopied alone; the check mark answers only a press of the
    // copy button.
    m_services.pasteboard.clearContents();
    m_services.pasteboard.setString(translation);
    emit changed();
}

void TranslatePopoverState::didFail(const QString& message)
{
    // The quotes keep the empty id of Automatic visible, as target="".
    m_services.debugLog.logLine(
        DebugLogCategory::err,
        QStringLiteral("Translate failed provider=") + TranslationProviders::displayName(provider()) +
            QStringLiteral(" target=\"") + m_targetLanguageID.value() + QStringLiteral("\" error=") + message,
        true);
    m_translationError = message;
    emit changed();
}

void TranslatePopoverState::selectProvider(TranslationProvider chosen)
{
    const QString raw = TranslationProviders::rawValue(chosen);
    // Picking the current provider again keeps the result and starts no run.
    if (raw == m_providerRaw.value())
        return;
    // Clearing and counting come before the preference is set, since its change leads to sync()
    // and a redraw, which must see the new attempt and no old result.
    clearResult(false);
    ++m_translationAttempt;
    m_providerRaw.set(raw);  // its change runs sync() and redraws
}

void TranslatePopoverState::selectTargetLanguage(const QString& id)
{
    if (id == m_targetLanguageID.value())
        return;
    clearResult(true);
    ++m_translationAttempt;
    m_targetLanguageID.set(id);
}

void TranslatePopoverState::openSettings()
{
    m_awaitingProviderChoice = false;
    // Set before sync(), which then stops the runner instead of applying the key.
    m_showingSettings = true;
    sync();
    if (m_onSettingsVisibilityChanged)
        m_onSettingsVisibilityChanged(true);
    emit changed();
}

void TranslatePopoverState::closeSettings()
{
    m_showingSettings = false;
    if (m_onSettingsVisibilityChanged)
        m_onSettingsVisibilityChanged(false);
    // Closing runs the translation again even with the same provider and target, because an edit
    // such as a new API key does not show in the runner's key.
    clearResult(false);
    ++m_translationAttempt;
    sync();
    emit changed();
}

void TranslatePopoverState::copyTranslation()
{
    if (!m_translatedText)
        return;
    m_services.pasteboard.clearContents();
    m_services.pasteboard.setString(*m_translatedText);
    m_justCopied = true;
    emit changed();
    // Each press clears the mark 1.2 s later; none is cancelled.
    QPointer<TranslatePopoverState> self(this);
    // After presses at 0 s and 1 s, the first timer clears the mark at 1.2 s, 0.2 s after the
    // second press.
    m_services.scheduler.schedule(1200ms, [self] {
        if (!self)
            return;
        self->m_justCopied = false;
        emit self->changed();
    });
}

void TranslatePopoverState::toggleOriginal()
{
    // Changes only the display, so no sync() is needed.
    m_originalExpanded = !m_originalExpanded;
    emit changed();
}
