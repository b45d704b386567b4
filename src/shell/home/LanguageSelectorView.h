#pragma once

#include "base/Subscription.h"
#include "ui/kit/HomeButton.h"

class LanguageManager;
class PreferenceStore;
class QAction;
class QMenu;

// The home window's language menu: a globe and the name of the language in use; the menu
// offers the system's language and every supported language, the stored choice checked.
// Choosing stores it and shows the restart alert; the title follows "appLanguage" at once.
class LanguageSelectorView : public HomeButton {
    Q_OBJECT
public:
    LanguageSelectorView(LanguageManager& manager, PreferenceStore& preferences, QWidget* parent = nullptr);

    QMenu* languageMenu() const { return m_menu; }
    QAction* systemLanguageAction() const { return m_system; }
    // The entry of a supported language's code; none for another code.
    QAction* languageAction(const QString& code) const;

    void selectLanguage(const std::optional<QString>& code);
    void refreshCurrentLanguage();

private:
    LanguageManager* m_manager;
    PreferenceStore* m_preferences;
    QMenu* m_menu;
    QAction* m_system;
    QList<QAction*> m_languages;
    Subscription m_subscription;
};
