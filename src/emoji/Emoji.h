#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class JsonValue;

// One emoji of the table: its name, its keywords and the emoji itself. Its JSON form (keys
// "id", "keywords", "char", "fitzpatrickScale", "category", written in that order) is also
// the stored form of the recent-emoji history.
struct Emoji {
    QString id;  // the name: the first text of its table entry
    QStringList keywords;
    QString character;  // "char": one or more scalars (joiner sequences, keycaps, flags)
    bool fitzpatrickScale = false;
    QString category;

    friend bool operator==(const Emoji&, const Emoji&) = default;
};

JsonValue emojiToJson(const Emoji& emoji);
// All five keys with their types, in any order; anything missing or mistyped fails.
Result<Emoji> emojiFromJson(const JsonValue& value);

// A compact JSON array of emoji.
QByteArray encodeEmojiList(const std::vector<Emoji>& list);
// Fails as a whole when the text or any element does not decode.
Result<std::vector<Emoji>> decodeEmojiList(QByteArrayView utf8);
