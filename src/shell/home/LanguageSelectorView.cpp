/*
 * Fills a menu with one checkable entry for the system's language and one for each supported
 * language, and keeps the checks and the button's title in step with the stored choice. A click
 * goes through selectLanguage() to the LanguageManager, which stores it; the preference's observer
 * and selectLanguage() both end in refreshCurrentLanguage(), the one place that sets checks and
 * title.
 */
#include "shell/home/LanguageSelectorView.h"

#include "config/preferences/PreferenceKeys.h"
#include "ui/kit/IconCatalogue.h"
#include "shell/home/LanguageManager.h"

#include <QMenu>

LanguageSelectorView::LanguageSelectorView(LanguageManager& manager, PreferenceStore& preferences,
                                           QWidget* parent)
    : HomeButton(
          {.icon = IconCatalogue::tinted(QStringLiteral("globe"), QPalette().color(QPalette::Highlight), 36),
           .iconSize = 18,
           .spacing = 8,
           .horizontalPadding = 12},
          manager.currentLanguageName(), parent),
      m_manager(&manager), m_preferences(&preferences), m_menu(new QMenu(this))
{
    m_system = m_menu->addAction(tr("System Language"));
    m_system->setCheckable(true);
    connect(m_system, &QAction::triggered, this, [this] { selectLanguage(std::nullopt); });
    m_menu->addSeparator();
    for (const LanguageManager::Language& language : LanguageManager::supportedLanguages()) {
        QAction* action = m_menu->addAction(language.name);
        action->setCheckable(true);
        action->setData(language.code);
        connect(action, &QAction::triggered, this, [this, code = language.code] { selectLanguage(code); });
        m_languages.append(action);
    }
    setMenu(m_menu);
    // Subscribed last, because the callback uses m_system and the entries in m_languages.
    m_subscription = preferences.observe<std::optional<QString>>(
        PreferenceKeys::appLanguage,
        [this](const std::optional<QString>&, const std::optional<QString>&) { refreshCurrentLanguage(); },
        ObserveOption::initial);
}

QAction* LanguageSelectorView::languageAction(const QString& code) const
{
    for (QAction* action : m_languages) {
        if (action->data().toString() == code)
            return action;
    }
    return nullptr;
}

void LanguageSelectorView::selectLanguage(const std::optional<QString>& code)
{
    m_manager->setLanguage(code);
    // Needed even when the choice stays the same: Qt has already unchecked a checked entry that is
    // clicked again, and this restores its check.
    refreshCurrentLanguage();
}

void LanguageSelectorView::refreshCurrentLanguage()
{
    setTitle(m_manager->currentLanguageName());
    const std::optional<QString> chosen = m_preferences->value(PreferenceKeys::appLanguage);
    // setChecked() does not emit triggered(), so refreshing cannot select a language again. A
    // stored code outside the supported list leaves every entry unchecked.
    m_system->setChecked(!chosen);
    for (QAction* action : m_languages)
        action->setChecked(chosen && action->data().toString() == *chosen);
}
