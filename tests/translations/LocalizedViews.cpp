/*
 * Helpers shared by the localized view tests. InterfaceLanguage switches the whole application to
 * one language and back, Catalogue reads the texts of that language from its .ts file, and
 * textProblems compares the texts of a widget tree with that catalogue and measures whether they
 * fit. A test creates the language first, then the catalogue and the view, and asserts on the
 * returned problems and on the count of translated texts.
 */
#include "translations/LocalizedViews.h"

#include "translations/TranslationCheck.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>

InterfaceLanguage::InterfaceLanguage(const QString& code) : code(code)
{
    // The preference must be stored before installTranslation() runs, since the manager is given
    // the language through the preferences alone.
    m_preferences.set(PreferenceKeys::appLanguage, std::optional<QString>(code));
    m_manager = std::make_unique<LanguageManager>(m_preferences, m_fixture.sim->alerts);
    installed = m_manager->installTranslation();
}

InterfaceLanguage::~InterfaceLanguage()
{
    // The manager goes first, so that nothing it does while being destroyed comes after the reset.
    // Default locale and direction belong to the whole application and would carry over into the
    // next test.
    m_manager.reset();
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

Catalogue::Catalogue(const QString& code)
{
    // A file that cannot be read leaves both sets empty, so a test that asks for a minimum of
    // translated texts fails. Messages go in whatever their state, unfinished and obsolete ones
    // included.
    const TranslationCheck::File file =
        TranslationCheck::readFile(QStringLiteral(TERVALIN_TRANSLATIONS "/tervalin_%1.ts").arg(code));
    for (const TranslationCheck::Message& message : file.messages) {
        sources.insert(message.source);
        for (const QString& text : message.translations)
            translations.insert(text);
    }
}

namespace {

// A text as the catalogue holds it: a count shown in a plural text is written %n there.
bool holds(const QSet<QString>& texts, const QString& text)
{
    // Only whole texts match: "3 files" is not found as "%n files" and so counts neither as
    // translated nor as untranslated.
    return texts.contains(text);
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Translations are looked up first, so a word spelled the same in both languages counts as
// translated. A text in neither set, such as a device name or one with filled-in arguments, is
// passed over.
void checkText(const QString& text, const QString& where, const Catalogue& catalogue, int& translated,
               QStringList& problems)
{
    if (text.isEmpty())
        return;
    if (holds(catalogue.translations, text))
        ++translated;
    else if (holds(catalogue.sources, text))
        problems << where + QStringLiteral(" shows the untranslated ") + quoted(text);
}

// Gives the class name with the object name if there is one, as in QLabel#title, so a problem can
// be traced to its widget.
QString describe(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

}  // namespace

QStringList textProblems(const QWidget* root, const Catalogue& catalogue, int& translated,
                         const QList<const QMenu*>& menus)
{
    QStringList problems;
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<const QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        // Visibility is asked relative to the root, so this also works while the root is not
        // shown; children on hidden pages are left out.
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        if (widget->isWindow())
            checkText(widget->windowTitle(), describe(widget) + QStringLiteral("'s title"), catalogue,
                      translated, problems);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QString text = label->text();
            // Rich text is skipped because its markup would be measured as if it were shown.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (rich || text.isEmpty())
                continue;
            checkText(text, describe(label), catalogue, translated, problems);
            const QFontMetrics metrics(label->font());
            // A label 200 wide with no frame, a margin of 4 and Qt's default indent of -1 has 200
            // - 8 + 1 = 193 pixels. With the one pixel of tolerance below, a line is reported from
            // 195 on.
            const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height() + 1)
                    problems << describe(label) + QStringLiteral(" cuts ") + quoted(text) +
                                    QStringLiteral(" short: it needs %1 pixels of height, it has %2")
                                        .arg(label->heightForWidth(label->width()))
                                        .arg(label->height());
            } else {
                // horizontalAdvance measures a single line, so the text is split and each line is
                // held against the width.
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    const int needed = metrics.horizontalAdvance(line);
                    if (needed > room + 1)
                        problems << describe(label) + QStringLiteral(" is narrower than ") + quoted(line) +
                                        QStringLiteral(": %1 pixels for %2").arg(room).arg(needed);
                }
            }
            // An ellipsis is accepted when the catalogue has the text with it; otherwise the text
            // was shortened before it reached the label.
            if (text.contains(QChar(0x2026)) && !holds(catalogue.translations, text))
                problems << describe(label) + QStringLiteral(" shows the cut text ") + quoted(text);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            checkText(button->text(), describe(button), catalogue, translated, problems);
            checkText(button->toolTip(), describe(button) + QStringLiteral("'s tooltip"), catalogue,
                      translated, problems);
            // The size hint takes in icon and padding besides the text. Buttons without text are
            // left out, as they may be drawn smaller on purpose.
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width() + 1)
                problems << describe(button) + QStringLiteral(" is narrower than its text ") +
                                quoted(button->text()) +
                                QStringLiteral(": %1 pixels for %2")
                                    .arg(button->width())
                                    .arg(button->sizeHint().width());
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            checkText(edit->placeholderText(), describe(edit) + QStringLiteral("'s placeholder"), catalogue,
                      translated, problems);
        }
    }
    // Separators have an empty text, which checkText passes over.
    for (const QMenu* menu : menus) {
        checkText(menu->title(), QStringLiteral("a menu's title"), catalogue, translated, problems);
        for (const QAction* action : menu->actions())
            checkText(action->text(), QStringLiteral("a menu item"), catalogue, translated, problems);
    }
    return problems;
}

bool saveImage(const QImage& image, const QString& name)
{
    // Creates missing parent folders too. If that fails, saving fails as well and the caller gets
    // false.
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    return image.save(QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name);
}
