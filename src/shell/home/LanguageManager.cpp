/*
 * Decides which language the interface uses and loads the matching translators into the
 * application. Two preferences carry the state: the user's choice, and the "AppleLanguages" list
 * derived from it, which startupLanguage() reads. setLanguage() writes both but leaves the
 * installed translators alone, so the names reported by currentLanguage() can be ahead of the
 * texts on screen until installTranslation() runs in the next process. Both lookups fall back
 * through the user's languages by way of shippedMatch(), and end at "en".
 */
#include "shell/home/LanguageManager.h"

#include "config/preferences/PreferenceKeys.h"
#include "platform/alerts/Alerts.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kTranslations = QStringLiteral(":/translations");

QStringList translationsInResources()
{
    QStringList codes;
    for (const QString& file :
         QDir(kTranslations).entryList({QStringLiteral("tervalin_*.qm")}, QDir::Files)) {
        // Drops the 9 characters of "tervalin_" and then the 3 of ".qm", and turns underscores
        // into hyphens: "tervalin_pt_BR.qm" gives "pt_BR" and then "pt-BR", the form used in
        // supportedLanguages() and in the preferences.
        QString code = file.mid(9);
        code.chop(3);
        codes.append(code.replace(QLatin1Char('_'), QLatin1Char('-')));
    }
    return codes;
}

}  // namespace

LanguageManager::LanguageManager(PreferenceStore& preferences, Alerts& alerts,
                                 std::optional<QStringList> shippedTranslations, QStringList userLanguages)
    : m_preferences(&preferences), m_alerts(&alerts),
      m_shipped(shippedTranslations ? *shippedTranslations : translationsInResources()),
      m_userLanguages(std::move(userLanguages))
{
    // English needs no translation file, so it has to be added by hand. Without it, a user whose
    // list starts with "en-US" and goes on with "de" would be given German.
    if (!m_shipped.contains(QStringLiteral("en")))
        m_shipped.prepend(QStringLiteral("en"));
    applyAppleLanguages();
}

LanguageManager::~LanguageManager()
{
    removeTranslators();
}

const QList<LanguageManager::Language>& LanguageManager::supportedLanguages()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order is the order of the language menu, and each name is written in its own language,
    // not passed through tr().
    static const QList<Language> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("zh-HK"), QStringLiteral("繁體中文（香港）")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("af"), QStringLiteral("Afrikaans")},
        {QStringLiteral("hu"), QStringLiteral("Magyar")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("no"), QStringLiteral("Norsk")},
        {QStringLiteral("nb"), QStringLiteral("Norsk bokmål")},
        {QStringLiteral("ro"), QStringLiteral("Română")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("da"), QStringLiteral("Dansk")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ca"), QStringLiteral("Català")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("he"), QStringLiteral("עברית")},
        {QStringLiteral("sr"), QStringLiteral("Српски")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("fi"), QStringLiteral("Suomi")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
    };
    return languages;
}

// Compares codes exactly, without the fallback of shippedMatch(): "de" is found, "de-DE" is not.
std::optional<QString> LanguageManager::languageName(const QString& code)
{
    for (const Language& language : supportedLanguages()) {
        if (language.code == code)
            return language.name;
    }
    return std::nullopt;
}

std::optional<QString> LanguageManager::chosenLanguage() const
{
    return m_preferences->value(PreferenceKeys::appLanguage);
}

std::optional<QString> LanguageManager::shippedMatch(const QString& language) const
{
    // "de-DE" matches a "de-DE" translation, else a "de" one; Chinese goes by its script
    // ("zh-CN" and "zh-SG" read simplified, "zh-TW" traditional).
    if (m_shipped.contains(language))
        return language;
    const QString base = language.section(QLatin1Char('-'), 0, 0);
    if (base == QLatin1String("zh")) {
        // Anything that does not resolve to the traditional script, a plain "zh" included, counts
        // as simplified. "zh-HK" gets here only when it has no translation of its own, and then
        // reads "zh-Hant". If the script's translation is absent too, the search goes on to a
        // plain "zh".
        const QString script = QLocale(language).script() == QLocale::TraditionalHanScript
                                   ? QStringLiteral("zh-Hant")
                                   : QStringLiteral("zh-Hans");
        if (m_shipped.contains(script))
            return script;
    }
    if (m_shipped.contains(base))
        return base;
    return std::nullopt;
}

QString LanguageManager::currentLanguage() const
{
    // The choice is returned as stored, without asking whether a translation for it ships; only
    // the user's languages are matched.
    if (const std::optional<QString> chosen = chosenLanguage())
        return *chosen;
    for (const QString& language : m_userLanguages) {
        if (const std::optional<QString> match = shippedMatch(language))
            return *match;
    }
    return QStringLiteral("en");
}

QString LanguageManager::currentLanguageName() const
{
    return languageName(currentLanguage()).value_or(QStringLiteral("English"));
}

QStringList LanguageManager::appleLanguages() const
{
    return m_preferences->preferences().stringArray(QString::fromLatin1(kAppleLanguages));
}

void LanguageManager::applyAppleLanguages()
{
    Preferences& preferences = m_preferences->preferences();
    if (const std::optional<QString> chosen = chosenLanguage())
        preferences.set(QString::fromLatin1(kAppleLanguages), QStringList{*chosen});
    else
        preferences.remove(QString::fromLatin1(kAppleLanguages));
}

void LanguageManager::setLanguage(const std::optional<QString>& code)
{
    // The order matters: applyAppleLanguages() reads the choice back from the preferences, so it
    // must be stored first. The alert comes last, when both preferences already hold the new
    // state.
    m_preferences->set(PreferenceKeys::appLanguage, code);
    applyAppleLanguages();
    m_alerts->runModal({.style = AlertStyle::informational,
                        .title = tr("Language Changed"),
                        .text = tr("Please restart the app for the language change to take effect."),
                        .buttons = {tr("OK")}});
}

QString LanguageManager::startupLanguage() const
{
    // Only the first entry is tried. With the list "fr-CA", "de" and just German shipped, "fr-CA"
    // and "fr" both fail, and the search moves on to the user's languages without looking at "de".
    const QStringList apple = appleLanguages();
    if (!apple.isEmpty()) {
        if (const std::optional<QString> match = shippedMatch(apple.first()))
            return *match;
    }
    for (const QString& language : m_userLanguages) {
        if (const std::optional<QString> match = shippedMatch(language))
            return *match;
    }
    return QStringLiteral("en");
}

QLocale LanguageManager::locale(const QString& code)
{
    // Qt names Hong Kong's Chinese by its territory, the others by their script.
    if (code == QLatin1String("zh-HK"))
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong);
    return QLocale(code);
}

bool LanguageManager::installTranslation()
{
    const QString code = startupLanguage();
    const QLocale language = locale(code);
    // Numbers, dates and sizes follow the interface's language, in the system's own variant of
    // it when that is the same language.
    if (QLocale::system().language() != language.language())
        QLocale::setDefault(language);
    // Set before the return for English, so that the direction and the default locale are settled
    // for every language, whether or not a translator gets loaded.
    QGuiApplication::setLayoutDirection(language.textDirection());
    if (code == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    QString file = code;
    // `file` is a copy because replace() changes the string in place and `code` is compared again
    // below. "pt-BR" asks for "tervalin_pt_BR"; QTranslator adds ".qm" itself and, when that file
    // is absent, tries shorter names cut at the underscore. On failure any translators already
    // installed stay in place.
    if (!translator->load(QStringLiteral("tervalin_") + file.replace(QLatin1Char('-'), QLatin1Char('_')),
                          kTranslations))
        return false;
    // Old translators go only once the new one has loaded, so calling this again replaces them
    // instead of stacking a second set.
    removeTranslators();
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    // Qt's own texts (standard buttons, file dialogs) in the same language, when installed.
    auto qtTranslator = std::make_unique<QTranslator>();
    // Qt names its traditional Chinese texts by Taiwan ("zh_TW"), so Hong Kong borrows that locale
    // for Qt's own strings only; the program's translation and the default locale keep Hong Kong.
    const QLocale qtLocale = code == QLatin1String("zh-HK")
                                 ? QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
                                 : language;
    if (qtTranslator->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Optional: without Qt's file the standard buttons stay untranslated, and the result is
        // still true because it speaks for the program's own translation.
        m_qtTranslator = std::move(qtTranslator);
        QCoreApplication::installTranslator(m_qtTranslator.get());
    }
    return true;
}

void LanguageManager::removeTranslators()
{
    // The application keeps plain pointers to installed translators, so each is taken out before
    // its owner frees it. Either may be null, as when English is in use or Qt's file was not
    // found.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    m_translator.reset();
    m_qtTranslator.reset();
}
