/*
 * Runs the emoji picker window over a simulated platform, sending keys and clicks and reading what
 * reaches the editor. A commit puts the emoji into the history, and its text goes to the
 * application in front only after a delay, which the tests let pass by advancing simulated time.
 * The typed list grows through a test, so later steps look at its last item or its size. Grid
 * geometry and the function that types or pastes text are also tested directly, without the
 * window.
 */
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerCustomView.h"
#include "emoji/EmojiPickerWindow.h"
#include "emoji/EmojiSearch.h"
#include "emoji/EmojiTable.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr pid_t kEditor = 4242;

Emoji emojiPickerEmoji(const QString& id, const QString& character, QStringList keywords = {})
{
    return Emoji{.id = id, .keywords = std::move(keywords), .character = character};
}

// The picker over the simulated platform, with a text editor (process kEditor) in front.
struct PickerFixture {
    // Each member uses ones before it: sim refers into fixture, history takes its preferences, and
    // window takes the platform and history. Reordering them would hand out references to objects
    // not yet built.
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    EmojiHistoryManager history{sim.preferences};
    EmojiPickerWindow window{sim.platform, EmojiTable::embedded(), history};

    PickerFixture()
    {
        sim.applicationActivation.activate(kEditor);
        sim.typing.focused = kEditor;
    }
    EmojiPickerCustomView& grid() { return *window.customView(); }
    void open()
    {
        window.showAt(QPointF(100, 700));
        sim.scheduler.advance(50ms);
    }
    void key(Qt::Key key) { QTest::keyClick(window.textField(), key); }
    void type(const QString& text) { QTest::keyClicks(window.textField(), text); }
    // What reached the editor once the typing delay has passed.
    QStringList typed()
    {
        // Each call moves the clock on by 100 ms, so a check that nothing has been typed yet must
        // read the list directly.
        sim.scheduler.advance(100ms);
        return sim.typing.typed;
    }
    void save(const char* name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        EXPECT_TRUE(
            window.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/emoji-picker-%1.png").arg(name)));
    }
};

TEST(EmojiPickerTest, rendersHistorySearchResultsAndDark)
{
    PickerFixture f;
    f.history.add(emojiPickerEmoji("red_heart", QString::fromUtf8("❤️")));
    f.history.add(emojiPickerEmoji("woman_technologist", QString::fromUtf8("👩‍💻")));
    f.history.add(emojiPickerEmoji("thumbs_up", QString::fromUtf8("👍")));
    f.open();
    ASSERT_TRUE(f.grid().filterCache());
    EXPECT_EQ(f.window.textField()->placeholderText(), "Search Emoji by text");
    EXPECT_EQ(f.window.width(), 370);
    // A reference into the grid's current cache, so it is used only before the query below changes
    // the sections; later lines fetch the cache again.
    const EmojiCache& all = *f.grid().filterCache();
    ASSERT_EQ(all.sections.size(), 2u);
    EXPECT_EQ(all.sections[0].label, "History");
    EXPECT_EQ(all.sections[1].label, "All Emoji");
    EXPECT_EQ(f.grid().height(), EmojiPickerCustomView::contentHeight(all));
    f.window.setDarkOverride(false);
    f.save("history");

    f.type("cat");
    EXPECT_EQ(f.grid().filterCache()->sections[0].label, "Search Results");
    // Exact matches (a name or keyword "cat") first.
    EXPECT_TRUE(emojiScore(f.grid().filterCache()->sections[0].emojis.front(), "cat").exact);
    f.key(Qt::Key_Right);
    f.save("search");

    f.window.setDarkOverride(true);
    f.window.textField()->clear();
    f.save("dark");
}

TEST(EmojiPickerTest, returnTypesTheSelectionIntoTheApplicationInFront)
{
    PickerFixture f;
    // No history: the table's first emoji.
    f.open();
    f.key(Qt::Key_Return);
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_TRUE(f.sim.typing.typed.isEmpty()) << "typed only after the delay";
    EXPECT_EQ(f.typed(), QStringList({QString::fromUtf8("😀")}));
    EXPECT_EQ(f.sim.typing.typedInto.back(), kEditor);

    // A query then Return: its first result, whole (a joiner sequence); the query is emptied.
    f.open();
    f.type("technologist");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.typed().last(), QString::fromUtf8("🧑‍💻"));
    EXPECT_TRUE(f.window.textField()->text().isEmpty());

    // Return at once types the newest history entry.
    f.open();
    EXPECT_EQ(f.grid().filterCache()->sections[0].label, "History");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.typed().last(), QString::fromUtf8("🧑‍💻"));
    // Three commits have been made, but the third repeats the second, and a repeat adds no second
    // entry. The newest stays at the front.
    EXPECT_EQ(f.history.load().size(), 2u);
    EXPECT_EQ(f.history.load().front().character, QString::fromUtf8("🧑‍💻"));

    // A query without results: Return only hides.
    f.open();
    f.type("zzzzzz");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.typed().size(), 3);
    EXPECT_FALSE(f.window.isVisible());
    // The query stays when nothing was committed, and is selected at the next opening.
    f.open();
    EXPECT_EQ(f.window.textField()->selectedText(), "zzzzzz");
}

TEST(EmojiPickerTest, keysMoveAndWrapOverTheRunningIndex)
{
    PickerFixture f;
    f.history.add(emojiPickerEmoji("a", "A"));
    f.history.add(emojiPickerEmoji("b", "B"));
    f.open();
    // The index runs on across sections: the history has 0 and 1, and the table starts at 2. Left
    // and Right move by one, Up and Down by ten, which is a row, and the index wraps at both ends.
    // Up from 9 gives -1, which wraps to the last emoji, and Tab then steps to 0.
    const qsizetype total = f.grid().filterCache()->totalEmojiCount;
    EXPECT_EQ(f.grid().filterCache()->sections[1].startIndex, 2);
    f.key(Qt::Key_Left);
    EXPECT_EQ(f.grid().selected(), total - 1);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.grid().selected(), 9);  // (total - 1 + 10) modulo total
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.grid().selected(), 0);
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Right);
    EXPECT_EQ(f.grid().selected(), 2);
    f.key(Qt::Key_Return);
    // Index 2 is the first emoji of "All Emoji".
    EXPECT_EQ(f.typed(), QStringList({EmojiTable::embedded().entries().front().emoji.character}));
}

TEST(EmojiPickerTest, escapeClearsThenHides)
{
    PickerFixture f;
    f.open();
    f.type("cat");
    // With text in the field Escape only empties it; with an empty field it hides the window.
    // Neither commits anything.
    f.key(Qt::Key_Escape);
    EXPECT_TRUE(f.window.textField()->text().isEmpty());
    EXPECT_EQ(f.grid().filterCache()->sections.back().label, "All Emoji");
    EXPECT_TRUE(f.window.isVisible());
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.window.isVisible());
    EXPECT_TRUE(f.typed().isEmpty());
}

TEST(EmojiPickerTest, clickCommitsTheCellUnderThePointerAfterAWheelScroll)
{
    PickerFixture f;
    f.open();
    QScrollBar* bar = f.window.scroll()->verticalScrollBar();
    bar->setValue(35 * 20);  // as a wheel scroll does, without moving the selection
    EXPECT_EQ(f.grid().selected(), 0);
    // Without a history the table starts at index 0, so 233 is row 23, column 3, both counted from
    // 0. Its origin is (10 + 3 * 35, 34 + 23 * 35) = (115, 839), and 17 more each way is the
    // middle of a 35-pixel cell. The click takes grid coordinates, so the scroll offset is not
    // subtracted.
    const QPoint origin = *EmojiPickerCustomView::cellOrigin(*f.grid().filterCache(), 233);
    QTest::mouseClick(&f.grid(), Qt::LeftButton, {}, origin + QPoint(17, 17));
    EXPECT_EQ(f.typed(), QStringList({EmojiTable::embedded().entries()[233].emoji.character}));

    // Over a header the selection stays: the emoji selected last is committed.
    f.open();
    // The first click left one history entry, so Right moves to index 1, the first of "All Emoji".
    // The click below lands in the first header, which spans y 10 to 34.
    f.key(Qt::Key_Right);
    QTest::mouseClick(&f.grid(), Qt::LeftButton, {}, QPoint(40, 15));
    EXPECT_EQ(f.typed().last(), f.history.load().front().character);
}

TEST(EmojiPickerTest, gridGeometryAndHitTesting)
{
    EmojiCache cache;
    cache.sections = {{"History", {emojiPickerEmoji("a", "A"), emojiPickerEmoji("b", "B")}, 0},
                      {"All Emoji", std::vector<Emoji>(12, emojiPickerEmoji("c", "C")), 2}};
    cache.totalEmojiCount = 14;
    // 20 + (24 + 35) + (24 + 70)
    EXPECT_EQ(EmojiPickerCustomView::contentHeight(cache), 173);
    struct Case {
        QPointF point;
        std::optional<qsizetype> index;
    };
    // The margin is 10, a header is 24 high and a cell 35 wide and high, ten to a row. The first
    // section's cells start at y 34, the second header at 69 and its cells at 93. So (359, 93) is
    // the last pixel of the tenth column, index 2 + 9 = 11, and (50, 128) is in the second row and
    // column, 2 + 10 + 1 = 13.
    for (const Case& c : {Case{{12, 12}, {}},                     // the first header
                          Case{{12, 40}, 0},                      // first cell
                          Case{{50, 40}, 1}, Case{{90, 40}, {}},  // past the section's last emoji
                          Case{{12, 69 + 5}, {}},                 // the second header
                          Case{{12, 93 + 1}, 2},                  // its first cell
                          Case{{10 + 35 * 9 + 34, 93}, 11},       // tenth column
                          Case{{5, 93}, {}},                      // left of the grid
                          Case{{361, 93}, {}},                    // right of the grid
                          Case{{50, 93 + 35}, 13}, Case{{90, 93 + 35}, {}}, Case{{12, 500}, {}}}) {
        EXPECT_EQ(EmojiPickerCustomView::indexAtPoint(cache, c.point), c.index)
            << c.point.x() << "," << c.point.y();
    }
    // One column and one row into the second section: x is 10 + 35 and y is 93 + 35. Valid indexes
    // end at 13, so 14, the total, has no origin.
    EXPECT_EQ(EmojiPickerCustomView::cellOrigin(cache, 13), QPoint(45, 128));
    EXPECT_EQ(EmojiPickerCustomView::cellOrigin(cache, 14), std::nullopt);
}

// A starting state and its outcome: focused is the process that has the keys at first, and
// focusSucceeds is whether the target can be brought forward. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct TypingCase {
    const char* name;
    TextTyping::Route route;
    std::optional<pid_t> focused;
    bool focusSucceeds;
    TypingOutcome expected;
};

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, typesOnlyIntoTheTargetsWindow)
{
    const TypingCase& c = GetParam();
    // Into a terminal emulator the paste is its own (Ctrl+Shift+V); typed keys are the same.
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "other window");
        SimFixture fixture;
        SimPlatform& sim = *fixture.sim;
        sim.typing.currentRoute = c.route;
        sim.typing.focused = c.focused;
        sim.typing.focusSucceeds = c.focusSucceeds;
        // Starts empty, so a callback that never runs fails the comparison. No time is advanced,
        // so the answer has to come before the call returns.
        std::optional<TypingOutcome> outcome;
        typeTextInto(sim.typing, sim.pasteboard, kEditor, terminal, QString::fromUtf8("🇫🇷"),
                     [&](TypingOutcome o) { outcome = o; });
        EXPECT_EQ(outcome, c.expected);
        const bool typed = c.expected == TypingOutcome::typed;
        EXPECT_EQ(sim.typing.typed, typed ? QStringList({QString::fromUtf8("🇫🇷")}) : QStringList());
        if (typed) {
            EXPECT_EQ(sim.typing.typedInto.back(), kEditor);
        }
        const bool pasted = c.expected == TypingOutcome::pasted;
        EXPECT_EQ(sim.typing.pastes, pasted ? 1 : 0);
        EXPECT_EQ(sim.typing.terminalPastes, pasted && terminal ? 1 : 0);
        if (pasted) {
            EXPECT_EQ(sim.pasteboard.string(), QString::fromUtf8("🇫🇷"));
            EXPECT_TRUE(sim.pasteboard.types().contains(transientPasteboardType()));
        }
    }
}

// Process 7 is simply not the target. From there typing works only if the target can be brought
// forward; otherwise the outcome is notFocused and nothing is typed or pasted. The clipboard route
// pastes even with no focused process and focusing set to fail.
INSTANTIATE_TEST_SUITE_P(Cases, TypingTest,
                         ::testing::Values(TypingCase{"focused", TextTyping::Route::keystrokes, kEditor, true,
                                                      TypingOutcome::typed},
                                           TypingCase{"broughtForward", TextTyping::Route::keystrokes, 7,
                                                      true, TypingOutcome::typed},
                                           TypingCase{"cannotBringForward", TextTyping::Route::keystrokes, 7,
                                                      false, TypingOutcome::notFocused},
                                           TypingCase{"clipboardRoute", TextTyping::Route::clipboard,
                                                      std::nullopt, false, TypingOutcome::pasted}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmojiPickerTest, nothingIsTypedWithoutAnApplicationInFront)
{
    PickerFixture f;
    // The application in front is cleared while the simulated focus stays on the editor, so an
    // empty typed list shows that the picker itself held back.
    f.sim.applicationActivation.activate(std::nullopt);
    f.open();
    f.key(Qt::Key_Return);
    EXPECT_TRUE(f.typed().isEmpty());
    EXPECT_EQ(f.history.load().size(), 1u) << "the pick is remembered all the same";
}

}  // namespace
