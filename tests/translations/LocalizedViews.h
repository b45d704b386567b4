#pragma once

#include "config/preferences/PreferenceKeys.h"
#include "platform/sim/SimPlatform.h"
#include "shell/home/LanguageManager.h"
#include "support/TempRoot.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QMenu;
class QWidget;

// The interface in one shipped language while the object lives: the language is chosen in the
// preferences and loaded as the start-up loads it (the program's translation from the
// resources, Qt's own, the locale and the layout direction); English again afterwards.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& code);
    ~InterfaceLanguage();

    const QString code;
    bool installed = false;

private:
    SimFixture m_fixture;
    PreferenceStore m_preferences{m_fixture.sim->preferences, m_fixture.sim->paths, m_fixture.sim->appInfo};
    std::unique_ptr<LanguageManager> m_manager;
};

// The English texts and the translations of a language, read from its translation file.
struct Catalogue {
    explicit Catalogue(const QString& code);
    // Every source text (plural forms counted with their %n).
    QSet<QString> sources;
    // Every translation and plural form.
    QSet<QString> translations;
};

// The problems of the texts shown in `root` and its visible children, and in `menus`: a text
// that is an English source but not a translation (left untranslated), a label whose text is
// wider than the label or cut short with "…", a button narrower than its text needs. Also
// counts the texts that are translations into `translated`.
QStringList textProblems(const QWidget* root, const Catalogue& catalogue, int& translated,
                         const QList<const QMenu*>& menus = {});

// The image saved under the tests' output folder as `name`; false when it could not be.
bool saveImage(const QImage& image, const QString& name);

// The languages the views are looked at in.
inline const QStringList kLookedAtLanguages = {QStringLiteral("de"), QStringLiteral("ja"),
                                               QStringLiteral("ar")};
