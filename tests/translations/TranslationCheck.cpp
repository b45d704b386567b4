/*
 * Reads Qt .ts translation files and lists what is wrong with a translation compared with a
 * reference file. read() turns the XML into a flat list of messages through readMessage, and
 * problems() matches the messages of both files by key() and then checks state, plural forms,
 * placeholders and isolated paths. Parse and open errors travel in File::error instead of being
 * thrown, and problems() returns a translation's error alone, without looking at its messages. An
 * empty result means no problem was found.
 */
#include "translations/TranslationCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace TranslationCheck {

namespace {

QString key(const Message& message)
{
    // The zero characters keep the parts apart: without them context "ab" with source "c" would
    // equal context "a" with source "bc". The comment is part of the identity, so one source may
    // have several meanings.
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// The placeholders a text uses: %1 … %99 and %n, with or without the L of localised numbers.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QSet<QString> found;
    // The L is outside the captured group, so %L1 and %1 both become "%1". As a set, the result
    // ignores order and repetition, which a translation may change.
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

// Paths in a translation into a language written right to left that are not set apart as
// left-to-right text (between U+2066 and U+2069): the bidirectional algorithm would reorder
// their slashes and words.
QStringList unisolatedPaths(const QString& language, const QString& text)
{
    static const QSet<QString> rightToLeft{QStringLiteral("ar"), QStringLiteral("he"), QStringLiteral("fa"),
                                           QStringLiteral("ur")};
    // Only the part before the underscore counts, so "ar_EG" is treated as "ar".
    if (!rightToLeft.contains(language.section(QLatin1Char('_'), 0, 0)))
        return {};
    static const QRegularExpression path(QStringLiteral("(?<![\\w.~/])~?/[\\w.*-][\\w./*-]*"));
    QStringList found;
    for (const QRegularExpressionMatch& match : path.globalMatch(text)) {
        const qsizetype end = match.capturedEnd();
        // The path is isolated when the last opening mark before it comes after the last closing
        // one and a closing mark follows. With neither mark before it both searches give -1, and
        // -1 > -1 is false, so the path is reported.
        const bool isolated = text.left(match.capturedStart()).lastIndexOf(QChar(0x2066)) >
                                  text.left(match.capturedStart()).lastIndexOf(QChar(0x2069)) &&
                              text.indexOf(QChar(0x2069), end) >= 0;
        if (!isolated)
            found << match.captured();
    }
    return found;
}

QString quoted(const Message& message)
{
    QString source = message.source;
    // Keeps each problem on one line. The two-argument arg() below fills both places in one pass,
    // so a %1 inside the source text is left as it is.
    source.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 \"%2\"").arg(message.context, source);
}

QString sorted(const QSet<QString>& set)
{
    // A QSet has no fixed order; sorting makes the message the same on each run.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.isEmpty() ? QStringLiteral("none") : list.join(QLatin1Char(' '));
}

// Expects the reader on the start of a message and leaves it at its end. Each branch of the loop
// must consume its whole child element, or the next readNextStartElement() would step into it.
Message readMessage(QXmlStreamReader& xml, const QString& context)
{
    Message message{.context = context,
                    .numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("unfinished"))
                message.state = Message::State::unfinished;
            else if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                message.state = Message::State::obsolete;
            // A plural message holds one text per numerusform and may end up with none. Any other
            // message gets one text from its translation element, even an empty one, which
            // problems() reports as an empty translation.
            if (message.numerus) {
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.translations.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translations.append(xml.readElementText());
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

}  // namespace

File read(const QByteArray& data)
{
    File file;
    QXmlStreamReader xml(data);
    // Anything whose root element is not TS, empty data included, yields an error and no messages.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        file.error = QStringLiteral("not a translation file");
        return file;
    }
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // The name is handed to messages as it stands when they are read, so it has to come before
        // them in the context element.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                file.messages.append(readMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    // On malformed XML the loops above simply end; the messages read up to that point are kept
    // beside the error.
    if (xml.hasError())
        file.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return file;
}

File readFile(const QString& path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        File file;
        file.error = input.errorString();
        return file;
    }
    return read(input.readAll());
}

QStringList problems(const File& reference, const File& translation, int pluralForms)
{
    QStringList found;
    if (!translation.error.isEmpty())
        return {translation.error};
    QSet<QString> expected;
    for (const Message& message : reference.messages)
        expected.insert(key(message));
    QSet<QString> present;
    for (const Message& message : translation.messages) {
        const QString name = quoted(message);
        const QString identity = key(message);
        if (present.contains(identity))
            found.append(name + QStringLiteral(": appears twice"));
        // Entered before the state is looked at, so an obsolete or unfinished message is not
        // reported as missing as well. A duplicate is reported and still checked in full.
        present.insert(identity);
        if (message.state == Message::State::obsolete || !expected.contains(identity)) {
            found.append(name + QStringLiteral(": obsolete (no longer in the sources)"));
            continue;
        }
        if (message.state == Message::State::unfinished) {
            found.append(name + QStringLiteral(": unfinished"));
            continue;
        }
        // Japanese has one form and Arabic six in Qt's files, so the caller passes the number for
        // the language.
        if (message.numerus && message.translations.size() != pluralForms)
            found.append(name + QStringLiteral(": %1 plural forms, the language has %2")
                                    .arg(message.translations.size())
                                    .arg(pluralForms));
        // A plural form may say its number in words ("one file", a dual) and leave %n out;
        // some form must show it, and every form needs the other placeholders.
        const QSet<QString> wanted = placeholders(message.source);
        const QString count = QStringLiteral("%n");
        bool countShown = false;
        for (qsizetype index = 0; index < message.translations.size(); ++index) {
            const QString& text = message.translations[index];
            const QString form = message.numerus ? QStringLiteral(" (form %1)").arg(index + 1) : QString();
            if (text.isEmpty()) {
                found.append(name + form + QStringLiteral(": empty translation"));
                continue;
            }
            for (const QString& bare : unisolatedPaths(translation.language, text))
                found.append(name + form +
                             QStringLiteral(": the path %1 is not isolated as left-to-right text").arg(bare));
            QSet<QString> used = placeholders(text);
            // Must be noted before %n is added to `used` below. For the source "%n of %1" the form
            // "one of %1" uses only %1; adding %n makes the sets equal and the form passes, while
            // "one" alone still lacks %1 and is reported.
            countShown = countShown || used.contains(count);
            if (message.numerus && wanted.contains(count))
                used.insert(count);
            if (used != wanted)
                found.append(
                    name + form +
                    QStringLiteral(": placeholders %1, the source has %2").arg(sorted(used), sorted(wanted)));
        }
        // Without any form this would only repeat the "no translation" problem below, so it is
        // left out then.
        if (message.numerus && wanted.contains(count) && !countShown && !message.translations.isEmpty())
            found.append(name + QStringLiteral(": no plural form shows %n"));
        if (message.translations.isEmpty())
            found.append(name + QStringLiteral(": no translation"));
    }
    // Lists what the translation lacks, in the order of the reference file.
    for (const Message& message : reference.messages) {
        if (!present.contains(key(message)))
            found.append(quoted(message) + QStringLiteral(": missing (not translated)"));
    }
    return found;
}

}  // namespace TranslationCheck
