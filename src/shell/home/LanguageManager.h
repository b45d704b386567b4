#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Alerts;
class PreferenceStore;
class QTranslator;

// The interface language: the languages the user may choose, the choice ("appLanguage"),
// and the list "AppleLanguages" (the program's own preference of that name) that the next
// start reads to pick its translation.
//
// Contract:
// - Construction applies the choice to "AppleLanguages": set to the one chosen code, or
//   removed when there is no choice.
// - currentLanguage(): the choice; else the first of the user's languages for which the
//   program ships a translation (English always); else "en".
// - setLanguage() stores the choice (none: removes it), applies it, and always shows the
//   restart alert. Nothing changes before the next start.
// - installTranslation() (start-up, before any window): the translation of the first code of
//   "AppleLanguages" when the program ships one, otherwise the one for the user's languages
//   (by default the system's: LANGUAGE, else LC_ALL, LC_MESSAGES, LANG).
// - Main thread only.
class LanguageManager {
    Q_DECLARE_TR_FUNCTIONS(LanguageManager)
public:
    struct Language {
        QString code;
        QString name;
    };

    // `shippedTranslations`: the codes the program has a translation for besides English;
    // none given: the ones in the resources (":/translations/tervalin_<code>.qm").
    LanguageManager(PreferenceStore& preferences, Alerts& alerts,
                    std::optional<QStringList> shippedTranslations = std::nullopt,
                    QStringList userLanguages = QLocale::system().uiLanguages());
    ~LanguageManager();

    static const QList<Language>& supportedLanguages();
    static std::optional<QString> languageName(const QString& code);
    QString currentLanguage() const;
    // languageName(currentLanguage()), "English" when that code is not supported.
    QString currentLanguageName() const;
    std::optional<QString> chosenLanguage() const;
    void setLanguage(const std::optional<QString>& code);
    void applyAppleLanguages();
    QStringList appleLanguages() const;

    // The code whose translation the program loads at start: the first of "AppleLanguages"
    // when shipped, else the first shipped of the user's languages, else "en".
    QString startupLanguage() const;
    // Loads that translation into the application (nothing for English) with Qt's own for the
    // language, makes the language's locale the default one, and lays the windows out right to
    // left for a language written so. True when the program's translation was installed.
    bool installTranslation();
    // The locale of a supported language code.
    static QLocale locale(const QString& code);

    static constexpr const char* kAppleLanguages = "AppleLanguages";

private:
    std::optional<QString> shippedMatch(const QString& language) const;
    void removeTranslators();

    PreferenceStore* m_preferences;
    Alerts* m_alerts;
    QStringList m_shipped;
    QStringList m_userLanguages;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
