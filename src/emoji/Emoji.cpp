/*
 * Converts emoji to and from JSON, one at a time and as whole lists. The list functions add only
 * the array and text layers and leave each element to the single-emoji functions, so the format of
 * an entry is defined in one place. Decoding is strict: the first error ends it, and its message
 * is passed up unchanged to the caller.
 */
#include "emoji/Emoji.h"

#include "json/JsonParser.h"
#include "json/JsonValue.h"
#include "json/JsonWriter.h"

JsonValue emojiToJson(const Emoji& emoji)
{
    JsonArray keywords;
    keywords.reserve(std::size_t(emoji.keywords.size()));
    for (const QString& keyword : emoji.keywords)
        keywords.emplace_back(keyword);
    return JsonObject{{"id", emoji.id},
                      {"keywords", std::move(keywords)},
                      {"char", emoji.character},
                      {"fitzpatrickScale", emoji.fitzpatrickScale},
                      {"category", emoji.category}};
}

Result<Emoji> emojiFromJson(const JsonValue& value)
{
    if (!value.isObject())
        return Result<Emoji>::failure(QStringLiteral("an emoji is not an object"));
    const std::optional<QString> id = value["id"].toString();
    const std::optional<QString> character = value["char"].toString();
    const std::optional<bool> scale = value["fitzpatrickScale"].toBool();
    const std::optional<QString> category = value["category"].toString();
    const JsonArray* keywords = value["keywords"].array();
    // The optionals are tested, not what they hold: an empty string or a `false` scale flag counts
    // as present.
    if (!id || !character || !scale || !category || !keywords)
        return Result<Emoji>::failure(QStringLiteral("an emoji lacks a field or has one of the wrong type"));
    Emoji emoji{.id = *id,
                .keywords = {},
                .character = *character,
                .fitzpatrickScale = *scale,
                .category = *category};
    emoji.keywords.reserve(qsizetype(keywords->size()));
    // One wrong keyword rejects the whole emoji: ["smile", 3] fails at the second element instead
    // of yielding a shorter list.
    for (const JsonValue& keyword : *keywords) {
        const std::optional<QString> text = keyword.toString();
        if (!text)
            return Result<Emoji>::failure(QStringLiteral("an emoji keyword is not a string"));
        emoji.keywords.append(*text);
    }
    return emoji;
}

QByteArray encodeEmojiList(const std::vector<Emoji>& list)
{
    JsonArray array;
    array.reserve(list.size());
    for (const Emoji& emoji : list)
        array.push_back(emojiToJson(emoji));
    return JsonWriter::write(JsonValue(std::move(array)));
}

Result<std::vector<Emoji>> decodeEmojiList(QByteArrayView utf8)
{
    Result<JsonValue> parsed = JsonParser::parse(utf8);
    if (!parsed)
        return Result<std::vector<Emoji>>::failure(parsed.message());
    // The array is borrowed from `parsed`, which therefore has to live until the loop below is
    // done.
    const JsonArray* array = parsed->array();
    if (!array)
        return Result<std::vector<Emoji>>::failure(QStringLiteral("the emoji list is not an array"));
    std::vector<Emoji> list;
    list.reserve(array->size());
    for (const JsonValue& element : *array) {
        // A failure here drops the elements already decoded, so a caller never gets a partial
        // list.
        Result<Emoji> emoji = emojiFromJson(element);
        if (!emoji)
            return Result<std::vector<Emoji>>::failure(emoji.message());
        // Moving the result first lets the emoji be taken out of it instead of copied.
        list.push_back(std::move(emoji).value());
    }
    return list;
}
