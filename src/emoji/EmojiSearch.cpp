/*
 * Scores a query against the prepared texts of each emoji and builds the labelled sections that
 * the grid shows. For a search, buildEmojiCache() prepares the query once, scoreEntry() reduces an
 * emoji's texts to one result by means of replaces(), and rankedBefore() orders the emoji that
 * matched in full. Without a term, the sections come straight from the history and the table. The
 * functions keep no state between calls.
 */
#include "emoji/EmojiSearch.h"

#include "emoji/EmojiTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr qint64 kExactScore = 1000;
constexpr qsizetype kHistoryShown = 20;

// The better of two results of one query against an emoji's texts, `best` being the earlier.
bool replaces(const FuzzyScore& best, const FuzzyScore& next)
{
    if (best.exact)
        return false;
    // A partial result gives way to whatever comes next, even another partial one, so the outcome
    // for an emoji without a full match is simply its last text's.
    if (next.exact || !best.full)
        return true;
    if (!next.full)
        return false;
    // Two full results that are not exact have equal scores, 3 times the query's length, so in
    // practice the location decides.
    if (next.score != best.score)
        return next.score > best.score;
    return next.loc <= best.loc;
}

FuzzyScore scoreEntry(const EmojiTable::Entry& entry, const SearchText& query)
{
    // The entry must have at least one text; EmojiTable puts the name first. The loop ends at the
    // first exact match because nothing can replace it.
    FuzzyScore best = fuzzyScore(kExactScore, query, entry.texts.front());
    for (std::size_t i = 1; i < entry.texts.size() && !best.exact; ++i) {
        const FuzzyScore next = fuzzyScore(kExactScore, query, entry.texts[i]);
        if (replaces(best, next))
            best = next;
    }
    return best;
}

bool rankedBefore(const FuzzyScore& x, const FuzzyScore& y)
{
    // Two exact results both score 1000, so neither goes before the other and the stable sort
    // leaves them in table order. Full matches of one query also tie on score, so a match starting
    // at character 0 goes before one starting at 2.
    if (x.exact)
        return !y.exact || x.score < y.score;
    return !y.exact && (x.score > y.score || (x.score == y.score && x.loc < y.loc));
}

}  // namespace

FuzzyScore fuzzyScore(qint64 exactScore, const SearchText& query, const SearchText& candidate)
{
    // An empty query matches everything, and returning here also keeps query.character(0) below
    // from reading past the end.
    if (query.characterCount() == 0)
        return {.loc = -1, .score = 0, .full = true, .exact = false};
    if (query.lowered() == candidate.lowered())
        return {.loc = 0, .score = exactScore, .full = true, .exact = true};
    // Takes the earliest possible character at each step. For "ct" in "cat", c sets loc to 0 and
    // the score to 3, a is skipped, and t makes it 6 and full. For "tc", t matches at 2 but no c
    // follows, so the result stays partial with score 3.
    FuzzyScore result;
    qsizetype p = 0;
    const qsizetype queryCount = query.characterCount();
    const qsizetype count = candidate.characterCount();
    QStringView wanted = query.character(0);
    for (qsizetype i = 0; i < count; ++i) {
        if (candidate.character(i) != wanted)
            continue;
        result.score += 3;
        if (p == 0)
            result.loc = i;
        if (++p == queryCount) {
            result.full = true;
            return result;
        }
        wanted = query.character(p);
    }
    return result;
}

FuzzyScore fuzzyScore(qint64 exactScore, const QString& query, const QString& candidate)
{
    return fuzzyScore(exactScore, SearchText(query), SearchText(candidate));
}

FuzzyScore emojiScore(const Emoji& emoji, const QString& query)
{
    // A table of one emoji prepares the texts exactly as the real table does, so both give the
    // same score.
    const EmojiTable one({emoji});
    return scoreEntry(one.entries().front(), SearchText(query));
}

std::vector<Emoji> EmojiCache::allEmojis() const
{
    std::vector<Emoji> all;
    all.reserve(std::size_t(totalEmojiCount));
    for (const EmojiSection& section : sections)
        all.insert(all.end(), section.emojis.begin(), section.emojis.end());
    return all;
}

EmojiCache buildEmojiCache(const QString& searchTerm, const EmojiTable& table,
                           const std::vector<Emoji>& history)
{
    EmojiCache cache;
    cache.searchTerm = searchTerm;
    if (!searchTerm.isEmpty()) {
        const SearchText query(searchTerm);
        struct Match {
            FuzzyScore score;
            // Points into the table, which stays unchanged during this call, so an emoji is copied
            // only once it is in the results.
            const Emoji* emoji;
        };
        std::vector<Match> matches;
        for (const EmojiTable::Entry& entry : table.entries()) {
            const FuzzyScore score = scoreEntry(entry, query);
            if (score.full)
                matches.push_back({score, &entry.emoji});
        }
        std::stable_sort(matches.begin(), matches.end(),
                         [](const Match& x, const Match& y) { return rankedBefore(x.score, y.score); });
        EmojiSection results{.label = QCoreApplication::translate("EmojiPicker", "Search Results"),
                             .emojis = {},
                             .startIndex = 0};
        results.emojis.reserve(matches.size());
        for (const Match& match : matches)
            results.emojis.push_back(*match.emoji);
        // A search without matches still yields its section, with no emoji and a total of 0.
        cache.totalEmojiCount = qsizetype(results.emojis.size());
        cache.sections.push_back(std::move(results));
        return cache;
    }
    // Takes the front of the history. With 35 recorded emoji and 1000 in the table, recent is 20,
    // "All Emoji" starts at index 20 and the total is 1020. A recent emoji therefore appears
    // twice, under two running indexes.
    const qsizetype recent = std::min(qsizetype(history.size()), kHistoryShown);
    if (recent > 0)
        cache.sections.push_back({.label = QCoreApplication::translate("EmojiPicker", "History"),
                                  .emojis = std::vector<Emoji>(history.begin(), history.begin() + recent),
                                  .startIndex = 0});
    EmojiSection all{
        .label = QCoreApplication::translate("EmojiPicker", "All Emoji"), .emojis = {}, .startIndex = recent};
    all.emojis.reserve(table.entries().size());
    for (const EmojiTable::Entry& entry : table.entries())
        all.emojis.push_back(entry.emoji);
    cache.totalEmojiCount = recent + qsizetype(all.emojis.size());
    cache.sections.push_back(std::move(all));
    return cache;
}
