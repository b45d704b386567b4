/*
 * Loads the embedded emoji text and prepares names and keywords for searching. loadEmojiTable()
 * takes the content from the JSON parser and the order from a second pass over the raw lines,
 * because the hash in between has no order. The EmojiTable constructor then turns the name and
 * keywords of an emoji into SearchText objects, so a search does not have to prepare them again.
 */
#include "emoji/EmojiTable.h"

#include "json/JsonParser.h"
#include "json/JsonValue.h"

#include <QFile>
#include <QHash>
#include <QTextBoundaryFinder>

SearchText::SearchText(QStringView text)
    : m_lowered(text.toString().toLower().normalized(QString::NormalizationForm_C))
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_lowered);
    m_bounds.clear();
    m_bounds.push_back(0);
    // The finder returns -1 at the end, which stops the loop. "ab" gives the bounds 0, 1, 2 and so
    // two characters; an empty text keeps the single bound 0 and has none.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
        m_bounds.push_back(next);
    // character() reads the bound after the one it is asked for, so the list has to finish with
    // the text's length.
    if (m_bounds.back() != m_lowered.size())
        m_bounds.push_back(m_lowered.size());
}

EmojiTable::EmojiTable(std::vector<Emoji> emojis)
{
    m_entries.reserve(emojis.size());
    for (Emoji& emoji : emojis) {
        // The emoji is moved first, so the lines below must read the name and keywords from the
        // entry and not from the emptied source.
        Entry entry{.emoji = std::move(emoji), .texts = {}};
        entry.texts.reserve(std::size_t(entry.emoji.keywords.size()) + 1);
        // The name has to come first: the search starts from the front text and relies on there
        // being one.
        entry.texts.emplace_back(entry.emoji.id);
        for (const QString& keyword : entry.emoji.keywords)
            entry.texts.emplace_back(keyword);
        m_entries.push_back(std::move(entry));
    }
}

QByteArray EmojiTable::embeddedText()
{
    QFile file(QStringLiteral(":/emoji/emoji-table.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

const EmojiTable& EmojiTable::embedded()
{
    static const EmojiTable table(loadEmojiTable(embeddedText()));
    return table;
}

std::vector<Emoji> loadEmojiTable(QByteArrayView utf8)
{
    Result<JsonValue> parsed = JsonParser::parse(utf8);
    if (!parsed || !parsed->isObject())
        return {};
    QHash<QString, QStringList> members;
    for (const auto& member : *parsed->object()) {
        const JsonArray* texts = member.value.array();
        if (!texts)
            return {};
        QStringList list;
        list.reserve(qsizetype(texts->size()));
        for (const JsonValue& text : *texts) {
            const std::optional<QString> string = text.toString();
            if (!string)
                return {};
            list.append(*string);
        }
        // A name given twice counts once, with its last list.
        members.insert(member.key(), std::move(list));
    }

    std::vector<Emoji> table;
    table.reserve(std::size_t(members.size()));
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // The layout of the text matters here, not just its JSON: a member indented in another way
        // is parsed but never reaches the table.
        if (!line.startsWith(u"  \""))
            continue;
        // Position 3 is just past the two blanks and the opening quotation mark.
        const qsizetype end = line.indexOf(u'"', 3);
        if (end < 0)
            continue;
        const auto found = members.constFind(line.sliced(3, end - 3).toString());
        // A member with an empty list has no first text to serve as its name and is dropped.
        if (found == members.constEnd() || found->isEmpty())
            continue;
        // The member's name is the emoji itself, and its list holds the name followed by the
        // keywords: a list of "smile", "happy" gives the id "smile" and the keyword "happy".
        table.push_back(Emoji{.id = found->first(),
                              .keywords = found->sliced(1),
                              .character = found.key(),
                              .fitzpatrickScale = false,
                              .category = QString()});
    }
    return table;
}
