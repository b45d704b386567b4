#pragma once

#include "emoji/Emoji.h"

#include <QString>

#include <vector>

class EmojiTable;
class SearchText;

// The result of comparing a query with one text.
struct FuzzyScore {
    qint64 loc = -1;     // the candidate's character (from 0) that matched the query's first one
    qint64 score = 0;    // 3 per matched query character, or the exact score
    bool full = false;   // every query character matched, in order
    bool exact = false;  // the query equals the candidate, ignoring case

    friend bool operator==(const FuzzyScore&, const FuzzyScore&) = default;
};

// One pass over the lower-cased candidate, matching the lower-cased query's characters in
// order; equal texts (ignoring case) score `exactScore`.
FuzzyScore fuzzyScore(qint64 exactScore, const QString& query, const QString& candidate);
FuzzyScore fuzzyScore(qint64 exactScore, const SearchText& query, const SearchText& candidate);

// The query against an emoji's name and keywords: an exact result wins, then a full one with
// the higher score and the earlier location.
FuzzyScore emojiScore(const Emoji& emoji, const QString& query);

// A labelled run of emoji; `startIndex` is the running index of its first emoji over all
// sections of its cache.
struct EmojiSection {
    QString label;
    std::vector<Emoji> emojis;
    qsizetype startIndex = 0;
};

// The sections the picker draws. Runs are contiguous: the k-th emoji of a section has the
// running index startIndex + k.
struct EmojiCache {
    std::vector<EmojiSection> sections;
    QString searchTerm;  // as typed
    qsizetype totalEmojiCount = 0;

    // The emoji of all sections in section order, indexed by the running index.
    std::vector<Emoji> allEmojis() const;
};

// An empty term gives "History" (when `history` holds any, at most 20) and "All Emoji"; any
// other term, blanks included, one "Search Results" section: exact matches first, then the
// other full matches by earlier location, each in table order.
EmojiCache buildEmojiCache(const QString& searchTerm, const EmojiTable& table,
                           const std::vector<Emoji>& history);
