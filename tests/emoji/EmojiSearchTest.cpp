/*
 * Exercises emoji search from the score of a single string up to the picker's sections, the stored
 * history and the table behind them. fuzzyScore rates one candidate, emojiScore settles on one
 * score for an emoji's name and keywords, and buildEmojiCache ranks a table by a term or, when the
 * term is empty, lays out history and table one after the other. Ranking runs on a hand-made table
 * small enough to work out the order by eye. The last test parses the embedded table's text on its
 * own and compares that reading with the loaded entries.
 */
#include "emoji/EmojiSearch.h"
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiTable.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

// GoogleTest finds PrintTo by argument-dependent lookup, which does not follow the implicit
// using-directive of an unnamed namespace, so this overload has to stand outside the one below.
// Without it a failed score would not show its four fields by name.
void PrintTo(const FuzzyScore& s, std::ostream* os)
{
    *os << "{loc " << s.loc << ", score " << s.score << ", full " << s.full << ", exact " << s.exact << "}";
}

namespace {

Emoji emoji(const QString& id, QStringList keywords = {}, const QString& character = QStringLiteral("x"))
{
    // Fields not named here keep their defaults. The history test relies on that when it expects
    // false and an empty category in the stored JSON.
    return Emoji{.id = id, .keywords = std::move(keywords), .character = character};
}

// Reduces a list to its names in the same order, so a test can check order and content in one
// comparison and a failure shows readable names.
QStringList ids(const std::vector<Emoji>& list)
{
    QStringList out;
    for (const Emoji& e : list)
        out << e.id;
    return out;
}

struct FuzzyCase {
    // Becomes the last part of the generated test's name, so it must be unique within the suite
    // and made of characters GoogleTest accepts there.
    const char* name;
    QString query;
    QString candidate;
    // Rows fill this by position: loc, score, full, exact.
    FuzzyScore expected;
};

// Declared in the namespace of FuzzyCase so that GoogleTest finds it; otherwise a failing
// parameter would be shown as raw bytes.
void PrintTo(const FuzzyCase& c, std::ostream* os)
{
    *os << c.name;
}

class FuzzyScoreTest : public ::testing::TestWithParam<FuzzyCase> {};

TEST_P(FuzzyScoreTest, scoresOnePassOverTheCandidate)
{
    const FuzzyCase& c = GetParam();
    // The first argument is the score an exact match gets, as the rows with 1000 show. The other
    // rows come to three points for each query character matched in order: "smil" would give 12
    // and "smile" 15.
    EXPECT_EQ(fuzzyScore(1000, c.query, c.candidate), c.expected);
}

// A worked row: "smile" against "mouse" finds its "s" at index 3, which sets loc to 3 and earns 3
// points. No "m" follows that "s", so the query stays unfinished and full is false. With an empty
// query nothing is left to match, so full is true while loc stays at -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuzzyScoreTest,
    ::testing::Values(FuzzyCase{"exact", "smile", "smile", {0, 1000, true, true}},
                      FuzzyCase{"exactIgnoringCase", "SMILE", "Smile", {0, 1000, true, true}},
                      FuzzyCase{"prefix", "smile", "smiley", {0, 15, true, false}},
                      FuzzyCase{"notASubsequence", "smile", "mouse", {3, 3, false, false}},
                      FuzzyCase{"subsequence", "gf", "grinning_face", {0, 6, true, false}},
                      // loc is the first "n", although the "e" matches only at the end.
                      FuzzyCase{"locOfFirstCharacter", "ne", "grinning_face", {3, 6, true, false}},
                      FuzzyCase{"longerThanCandidate", "smiles", "smile", {0, 15, false, false}},
                      FuzzyCase{"emptyQuery", "", "smile", {-1, 0, true, false}},
                      FuzzyCase{"blanksAreCharacters", "  ", "face with tears", {4, 6, true, false}},
                      // One user-perceived character: the joiner sequence matches as a whole, never a part.
                      FuzzyCase{"graphemeClusters",
                                QString::fromUtf8("👩"),
                                QString::fromUtf8("👩‍💻"),
                                {-1, 0, false, false}},
                      FuzzyCase{"canonicalEquivalence",
                                QString::fromUtf8("e\u0301"),
                                QString::fromUtf8("caf\u00e9"),
                                {3, 3, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EmojiScoreTest, exactNameOrKeywordWinsThenHigherScoreThenEarlierLoc)
{
    // The name is not full: the first keyword replaces it even when that one is not full.
    EXPECT_EQ(emojiScore(emoji("mouse", {"rodent", "smiley"}), "smile"), (FuzzyScore{0, 15, true, false}));
    // Neither the name nor the keyword holds the whole query in order, so the result is not full
    // and the emoji counts as no match.
    EXPECT_EQ(emojiScore(emoji("mouse", {"rodent"}), "smile").full, false);
    EXPECT_EQ(emojiScore(emoji("grin", {"smiley", "smile"}), "smile"), (FuzzyScore{0, 1000, true, true}));
    // Both full with equal scores: the earlier location wins.
    EXPECT_EQ(emojiScore(emoji("xxsmile", {"smile_x"}), "smil"), (FuzzyScore{0, 12, true, false}));
    // A later full keyword never displaces an exact name.
    EXPECT_EQ(emojiScore(emoji("smile", {"smiley"}), "Smile"), (FuzzyScore{0, 1000, true, true}));
}

// The table order matters, because equal ranks are expected to fall back to it. The entries differ
// in where a match begins: for "smile", "smiley" starts at 0 and "big_smile" at 4, while
// "cat_face" matches through a keyword alone.
EmojiTable smallTable()
{
    return EmojiTable({emoji("grinning_face", {"face", "grin"}, "a"), emoji("smiley", {"happy"}, "b"),
                       emoji("cat_face", {"smile", "cat"}, "c"), emoji("big_smile", {}, "d"),
                       emoji("smile", {}, "e"), emoji("nose", {}, "f")});
}

struct RankingCase {
    const char* name;
    QString term;
    // Names in ranked order; an empty list means that nothing matches.
    QStringList expected;
};

class RankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankingTest, exactFirstThenEarlierLocationThenTableOrder)
{
    // A history entry is passed in on purpose: with a non-empty term it must not add a section,
    // even in the rows where "nose" does not match.
    const EmojiCache cache = buildEmojiCache(GetParam().term, smallTable(), {emoji("nose")});
    // An assertion that stops the test, since the lines below index the first section. A search
    // without matches still has to produce it.
    ASSERT_EQ(cache.sections.size(), 1u);
    EXPECT_EQ(cache.sections[0].label, "Search Results");
    EXPECT_EQ(cache.searchTerm, GetParam().term);
    EXPECT_EQ(ids(cache.sections[0].emojis), GetParam().expected);
    // The total counts the matches, not the table, so it is 0 for a term such as "zzz".
    EXPECT_EQ(cache.totalEmojiCount, GetParam().expected.size());
}

// For "ne", "nose" matches from index 0 and "grinning_face" from index 3, so "nose" comes first
// although it is last in the table. A single blank is searched as a character and not trimmed to
// an empty term, which would have brought up the full list.
INSTANTIATE_TEST_SUITE_P(Cases, RankingTest,
                         ::testing::Values(
                             // "cat_face" and "smile" are exact (a keyword, a name) and keep table order;
                             // then the others by where "s" shows first.
                             RankingCase{"smile", "smile", {"cat_face", "smile", "smiley", "big_smile"}},
                             RankingCase{"capitals", "SMILE", {"cat_face", "smile", "smiley", "big_smile"}},
                             RankingCase{"subsequence", "gf", {"grinning_face"}},
                             RankingCase{"locThenTableOrder", "ne", {"nose", "grinning_face"}},
                             RankingCase{"noMatchStillHasItsSection", "zzz", {}},
                             RankingCase{"blanksSearch", " ", {}},
                             RankingCase{"longQuery", QString(200, u'e'), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmojiCacheTest, emptyTermShowsHistoryThenAllEmojiWithRunningIndices)
{
    const EmojiTable table = smallTable();
    // With no history its section is left out altogether, so the table's section is the first one
    // and starts at index 0.
    const EmojiCache none = buildEmojiCache("", table, {});
    ASSERT_EQ(none.sections.size(), 1u);
    EXPECT_EQ(none.sections[0].label, "All Emoji");
    EXPECT_EQ(none.sections[0].startIndex, 0);
    EXPECT_EQ(none.totalEmojiCount, 6);

    const EmojiCache withHistory = buildEmojiCache("", table, {emoji("nose"), emoji("smile")});
    ASSERT_EQ(withHistory.sections.size(), 2u);
    EXPECT_EQ(withHistory.sections[0].label, "History");
    EXPECT_EQ(ids(withHistory.sections[0].emojis), QStringList({"nose", "smile"}));
    // The start index is the number of emoji in the sections before it, here the two from history.
    EXPECT_EQ(withHistory.sections[1].startIndex, 2);
    // History entries are not taken out of the full list: 2 + 6 gives 8, with "nose" and "smile"
    // counted twice.
    EXPECT_EQ(withHistory.totalEmojiCount, 8);
    // The flattened list follows the running indices, so position 2 is the first entry of the
    // second section.
    EXPECT_EQ(withHistory.allEmojis()[2].id, "grinning_face");

    // A longer stored list (written by other means) shows its first 20.
    std::vector<Emoji> long_;
    for (int i = 0; i < 25; ++i)
        long_.push_back(emoji(QString::number(i)));
    const EmojiCache cut = buildEmojiCache("", table, long_);
    EXPECT_EQ(cut.sections[0].emojis.size(), 20u);
    // The start index follows the 20 entries shown, not the 25 passed in. Otherwise it would not
    // point at the section's first emoji.
    EXPECT_EQ(cut.sections[1].startIndex, 20);
}

TEST(EmojiHistoryTest, movesToFrontCutsAtTwentyAndReplacesMalformedValues)
{
    SimFixture fixture;
    Preferences& preferences = fixture.platform().system.preferences;
    EmojiHistoryManager history(preferences);
    EXPECT_TRUE(history.load().empty());

    // Adds e0 to e20, one more than the list holds, so e0 falls off the end and e1 becomes the
    // last.
    for (int i = 0; i < 21; ++i)
        history.add(emoji(QStringLiteral("e%1").arg(i)));
    std::vector<Emoji> list = history.load();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().id, "e20");
    EXPECT_EQ(list.back().id, "e1");  // the oldest was dropped

    // e5 is already in the list, so it moves to the front and the size stays at 20; a plain insert
    // would leave it there twice and push out e1.
    history.add(emoji("e5"));
    list = history.load();
    EXPECT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().id, "e5");
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const Emoji& e) { return e.id == "e5"; }), 1);

    // Identity is the name: another emoji of the same name replaces it.
    history.add(emoji("e5", {}, "y"));
    EXPECT_EQ(history.load().front().character, "y");
    EXPECT_EQ(history.load().size(), 20u);

    // The stored value is compact JSON text with the five keys in order.
    const QString stored = *preferences.string("emojiHistory");
    EXPECT_TRUE(stored.startsWith(
        R"([{"id":"e5","keywords":[],"char":"y","fitzpatrickScale":false,"category":""},)"));

    // In turn: text that does not parse, an entry lacking "fitzpatrickScale", a keyword that is a
    // number, and an object where the array should be. Each one reads as an empty history.
    for (const char* broken :
         {"not json", R"([{"id":"a","keywords":[],"char":"x","category":""}])",
          R"([{"id":"a","keywords":[1],"char":"x","fitzpatrickScale":false,"category":""}])",
          R"({"id":"a"})"}) {
        preferences.set("emojiHistory", QString::fromUtf8(broken));
        EXPECT_TRUE(history.load().empty()) << broken;
        // Adding after a malformed value starts a new list, so the result holds this one emoji and
        // nothing salvaged from the old text.
        history.add(emoji("fresh"));
        EXPECT_EQ(ids(history.load()), QStringList({"fresh"})) << broken;
    }
    // Readers accept the keys in any order.
    preferences.set(
        "emojiHistory",
        QStringLiteral(R"([{"category":"","char":"z","fitzpatrickScale":false,"keywords":["k"],"id":"b"}])"));
    EXPECT_EQ(history.load(), std::vector<Emoji>({emoji("b", {"k"}, "z")}));
}

TEST(EmojiTableTest, loaderFollowsLinesAndLeavesOutEscapedKeys)
{
    const QByteArray fixture = QStringLiteral("{\n"
                                              "  \"\\ud83d\\ude00\": [\n    \"escaped\"\n  ],\n"
                                              "  \"b\": [\n    \"bee\",\n    \"insect\"\n  ],\n"
                                              "  \"a\": [\n    \"ant\"\n  ],\n"
                                              "  \"c\": [\n  ]\n"
                                              "}\n")
                                   .toUtf8();
    const std::vector<Emoji> table = loadEmojiTable(fixture);
    // The key becomes the character, the first text the name and the remaining texts the keywords.
    // "c" has no text to take a name from and is left out as well.
    EXPECT_EQ(table, std::vector<Emoji>({emoji("bee", {"insect"}, "b"), emoji("ant", {}, "a")}));

    // Some of these are valid JSON, but the loader expects the line layout above, so a string
    // value or an array kept on one line yields no entries.
    for (const char* broken : {"", "{", "[]", "{\n  \"a\": \"ant\"\n}", "{\n  \"a\": [1]\n}"})
        EXPECT_TRUE(loadEmojiTable(QByteArray(broken)).empty()) << broken;
    // An empty table gives an empty picker, not a crash.
    const EmojiCache cache = buildEmojiCache("", EmojiTable(), {});
    EXPECT_EQ(cache.totalEmojiCount, 0);
    EXPECT_EQ(cache.sections.size(), 1u);
}

TEST(EmojiTableTest, committedTableHasItsLineFormAndLoadsInFileOrder)
{
    const QByteArray text = EmojiTable::embeddedText();
    ASSERT_FALSE(text.isEmpty());
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), "{");
    EXPECT_EQ(lines[lines.size() - 2], "}");
    // The text ends with a line break, so splitting leaves an empty last element and the closing
    // brace is the one before it.
    EXPECT_EQ(lines.last(), "");
    EXPECT_FALSE(text.contains('\r'));

    // Every line is one of the entry's lines: the key line, a text line or the closing one.
    QStringList keys;
    QStringList names;
    // True from a key line until its first text line, which separates the name from the keywords
    // that follow it.
    bool expectName = false;
    // The key may hold neither a quote nor a backslash, so an escaped key, which the loader would
    // drop, fails the check here.
    const QRegularExpression keyLine(QStringLiteral(R"re(^  "([^"\\]+)": \[$)re"));
    const QRegularExpression textLine(QStringLiteral(R"(^    ".*",?$)"));
    // Starts after the opening brace and stops before the closing brace and the empty last
    // element.
    for (qsizetype i = 1; i + 2 < lines.size(); ++i) {
        const QString& line = lines[i];
        if (const auto match = keyLine.match(line); match.hasMatch()) {
            keys << match.captured(1);
            expectName = true;
        } else if (textLine.match(line).hasMatch()) {
            if (expectName)
                names << line.trimmed().remove(u',').remove(u'"');
            expectName = false;
        } else {
            // Only the last entry may close without a comma. Its line sits right before the
            // closing brace, which is where i + 3 equals the line count.
            EXPECT_TRUE(line == "  ]," || (line == "  ]" && i + 3 == lines.size())) << line.toStdString();
        }
    }
    EXPECT_GT(keys.size(), 1800);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "names are unique";

    const EmojiTable& table = EmojiTable::embedded();
    // Must hold before the loop, which uses one index for both the keys and the loaded entries.
    ASSERT_EQ(table.size(), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Emoji& e = table.entries()[std::size_t(i)].emoji;
        ASSERT_EQ(e.character, keys[i]) << "literal keys, loaded in file order";
        ASSERT_EQ(e.id, names[i]);
        ASSERT_EQ(e.id, e.id.toLower());
        ASSERT_FALSE(e.id.contains(u' '));
    }
    EXPECT_EQ(table.entries().front().emoji.id, "grinning_face");
    // A joiner sequence stands whole in the table.
    EXPECT_TRUE(
        std::any_of(table.entries().begin(), table.entries().end(), [](const EmojiTable::Entry& entry) {
            return entry.emoji.character.contains(QChar(0x200D));
        }));
}

}  // namespace
