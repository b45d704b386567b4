/*
 * Each addition loads the stored list, edits it and writes it back whole, so stored text that does
 * not decode is replaced by the next addition.
 */
#include "emoji/EmojiHistoryManager.h"

#include "platform/preferences/Preferences.h"

#include <algorithm>

std::vector<Emoji> EmojiHistoryManager::load() const
{
    const std::optional<QString> stored = m_preferences.string(historyKey());
    if (!stored)
        return {};
    Result<std::vector<Emoji>> list = decodeEmojiList(stored->toUtf8());
    return list ? std::move(list).value() : std::vector<Emoji>();
}

void EmojiHistoryManager::add(const Emoji& emoji)
{
    std::vector<Emoji> list = load();
    // Removing before inserting means repeating an emoji moves it to the front without lengthening
    // the list.
    std::erase_if(list, [&](const Emoji& entry) { return entry.id == emoji.id; });
    list.insert(list.begin(), emoji);
    if (qsizetype(list.size()) > maxHistoryCount)
        list.resize(std::size_t(maxHistoryCount));
    m_preferences.set(historyKey(), QString::fromUtf8(encodeEmojiList(list)));
}
