#pragma once

#include "emoji/Emoji.h"

#include <vector>

class Preferences;

// The emoji the user inserted, most recent first, kept as compact JSON text under
// "emojiHistory" in the preferences. Nothing is held in memory: every load reads the stored
// value, so an addition shows at the next load. Main thread only.
class EmojiHistoryManager {
public:
    static constexpr qsizetype maxHistoryCount = 20;
    static QString historyKey() { return QStringLiteral("emojiHistory"); }

    explicit EmojiHistoryManager(Preferences& preferences) : m_preferences(preferences) {}

    // The stored list in its order, untrimmed; empty when nothing is stored or it does not
    // decode as a whole.
    std::vector<Emoji> load() const;
    // Puts `emoji` first, dropping any entry of the same name, and keeps the first 20.
    void add(const Emoji& emoji);

private:
    Preferences& m_preferences;
};
