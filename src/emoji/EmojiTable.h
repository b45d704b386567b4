#pragma once

#include "emoji/Emoji.h"

#include <QByteArrayView>
#include <QStringView>

#include <vector>

// A text as the search compares it: lower-cased, composed (so canonically equivalent texts
// are equal), and cut into user-perceived characters (extended grapheme clusters).
class SearchText {
public:
    SearchText() = default;
    explicit SearchText(QStringView text);

    const QString& lowered() const { return m_lowered; }
    qsizetype characterCount() const { return qsizetype(m_bounds.size()) - 1; }
    QStringView character(qsizetype i) const
    {
        return QStringView(m_lowered).sliced(m_bounds[std::size_t(i)],
                                             m_bounds[std::size_t(i) + 1] - m_bounds[std::size_t(i)]);
    }

private:
    QString m_lowered;
    std::vector<qsizetype> m_bounds{0};  // each character's start, then the end
};

// The emoji of the table in its order, each with its name and keywords prepared for search
// once, when the table is loaded.
class EmojiTable {
public:
    struct Entry {
        Emoji emoji;
        std::vector<SearchText> texts;  // the name, then the keywords in order
    };

    EmojiTable() = default;
    explicit EmojiTable(std::vector<Emoji> emojis);

    // The table compiled into the program, loaded on first use (once, also from two threads).
    static const EmojiTable& embedded();
    // The embedded emoji keyword text.
    static QByteArray embeddedText();

    const std::vector<Entry>& entries() const { return m_entries; }
    qsizetype size() const { return qsizetype(m_entries.size()); }

private:
    std::vector<Entry> m_entries;
};

// The emoji of an emoji keyword text, in the order of its lines: each line that begins with
// two blanks and a quotation mark names one member, and a member whose line name is not the
// decoded name (an escaped one) is left out. A text that does not decode as an object of
// lists of texts gives no emoji.
std::vector<Emoji> loadEmojiTable(QByteArrayView utf8);
