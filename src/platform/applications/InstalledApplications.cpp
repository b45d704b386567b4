/*
 * Parses desktop-entry text into a DesktopApplication without touching the disk.
 * readDesktopEntry() gathers the keys of the [Desktop Entry] group into a hash, undoing each
 * value's escapes on the way, then picks the name by locale and hands the Exec value to
 * programOfExec(). An Exec line thus goes through two rounds: the escapes of the file format
 * first, then the quoting of the command line.
 */
#include "platform/applications/InstalledApplications.h"

#include <QHash>

namespace {

QString unescaped(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // Stepping over the escaped character keeps it from being read again: an escaped backslash
        // followed by n gives a backslash and an n, not a line break.
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        // An unknown escape loses its backslash and keeps its character; this is also how a
        // doubled backslash becomes one.
        default:
            out += next;
            break;
        }
    }
    return out;
}

// The locale keys to try, most specific first: lang_COUNTRY, lang (a modifier or encoding is
// dropped).
QStringList localeKeys(const QString& language)
{
    // "de-DE.UTF-8@euro" becomes "de_DE" and gives the keys de_DE and de; plain "de" gives one
    // key.
    QString base = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList keys;
    if (base.isEmpty())
        return keys;
    keys << base;
    const QString lang = base.section(QLatin1Char('_'), 0, 0);
    if (lang != base)
        keys << lang;
    return keys;
}

}  // namespace

QString programOfExec(const QString& exec)
{
    // Words split at blanks outside double quotes, as the desktop-entry format quotes them.
    QStringList words;
    QString word;
    bool quoted = false;
    // Kept apart from word being empty, so that a quoted empty string still counts as a word.
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    qsizetype first = 0;
    if (first < words.size() && QStringView(words[first]).split(QLatin1Char('/')).last() == QLatin1String("env")) {
        ++first;
        // An equals sign at position 0 has no variable name before it, so such a word counts as
        // the program. "env -i LANG=C /usr/bin/gimp %U" gives "gimp".
        while (first < words.size() && (words[first].startsWith(QLatin1Char('-')) ||
                                        words[first].indexOf(QLatin1Char('=')) > 0))
            ++first;
    }
    if (first >= words.size())
        return {};
    return words[first].section(QLatin1Char('/'), -1);
}

std::optional<DesktopApplication> readDesktopEntry(QByteArrayView text, const QString& identifier,
                                                   const QString& fallbackName, const QString& language)
{
    const QString content = QString::fromUtf8(text);
    bool inEntry = false;
    bool sawEntry = false;
    QHash<QString, QString> values;
    for (QStringView line : QStringTokenizer(content, QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as desktop actions, may repeat Name and Exec; switching off here
            // keeps them out.
            inEntry = line == QLatin1String("[Desktop Entry]");
            sawEntry = sawEntry || inEntry;
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.first(equals).trimmed().toString();
        // The first of repeated keys wins.
        if (!values.contains(key))
            values.insert(key, unescaped(line.sliced(equals + 1).trimmed()));
    }
    if (!sawEntry || values.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    QString name;
    for (const QString& key : localeKeys(language)) {
        // An empty localized name counts as missing and lets the next key, then Name, be tried.
        name = values.value(QStringLiteral("Name[%1]").arg(key));
        if (!name.isEmpty())
            break;
    }
    if (name.isEmpty())
        name = values.value(QStringLiteral("Name"));
    if (name.isEmpty())
        name = fallbackName;
    return DesktopApplication{
        identifier, name, values.value(QStringLiteral("Icon")),
        values.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts),
        values.value(QStringLiteral("NoDisplay")) == QLatin1String("true"), values.value(QStringLiteral("StartupWMClass")),
        programOfExec(values.value(QStringLiteral("Exec")))};
}
