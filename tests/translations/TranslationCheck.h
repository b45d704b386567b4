#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The checks of the interface's translation files (Qt's .ts format).
//
// A translation is complete when it holds exactly the messages of the sources (the
// reference: lupdate's reading of them), each finished, with the placeholders of its source,
// and every plural message with the number of forms the language's plural rules have.
namespace TranslationCheck {

struct Message {
    enum class State { finished, unfinished, obsolete };

    QString context;
    QString source;
    // The disambiguation: part of the message's identity.
    QString comment;
    bool numerus = false;
    State state = State::finished;
    // The translation, or the plural forms in order.
    QStringList translations;
};

struct File {
    QString language;
    QList<Message> messages;
    // Empty when the file was read; else why it could not be.
    QString error;
};

File read(const QByteArray& xml);
File readFile(const QString& path);

// The problems of `translation` against `reference`, one line each, in the file's order and
// then the missing messages in the reference's order. `pluralForms`: the number of forms the
// translation's language has.
QStringList problems(const File& reference, const File& translation, int pluralForms);

}  // namespace TranslationCheck
