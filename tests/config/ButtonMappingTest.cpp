/*
 * Pins down how a button mapping is read from JSON and written back, compared, hashed, matched
 * against input events, ordered and given its default repeat behaviour. Most tests are tables
 * whose rows hold a mapping as JSON text or built in code, next to the expected result, and a
 * failure prints the row. The rule running through them is that an absent field differs from one
 * set to false or zero, though both may lead to the same behaviour. Events come from simulated
 * input, so no real device takes part.
 */
#include "config/schemes/ButtonMapping.h"

#include "JsonTestSupport.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Mapping = ButtonMapping;
using Direction = ButtonMapping::ScrollDirection;
using Action = MappingAction;
using SimpleAction = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

// Gives one string for either outcome: the mapping written back as compact JSON, or the error
// message. A table can so list successes and failures side by side. The path "m" stands for the
// place of the mapping in a larger file and shows up in messages as "m.scroll".
std::string readAndWrite(const char* text)
{
    const DecodeResult<Mapping> mapping = decodeText<Mapping>(text, keys({"m"}));
    return mapping ? compact(encodeJson(*mapping)) : messageOf(mapping);
}

TEST(ButtonMapping, ReadsAndWritesOnlyThePresentFields)
{
    // Null counts as absent, and unknown keys such as "other" are skipped, so neither is written
    // back. False is a value and is kept. The action is the lenient field: a name it doesn't know
    // or a payload of the wrong type reads as auto, while a wrong type in another field fails the
    // whole mapping. Button numbers aren't range checked, so -1 passes through.
    const struct {
        const char* json;
        const char* outcome;
    } cases[] = {
        {R"({"button": 2, "action": "desktopDownloadGesture"})",
         R"({"button":2,"action":"desktopDownloadGesture"})"},
        {"{}", "{}"},
        {R"({"button": null, "key": null, "action": null, "other": [1]})", "{}"},
        // Keys in field order, whatever the order in the file.
        {R"({"action": "none", "showIndicatorInstantly": false, "control": true, "option": false, "shift": true,
             "command": false, "scroll": "down", "repeat": true, "key": 7, "button": 4})",
         R"({"button":4,"key":7,"repeat":true,"scroll":"down","command":false,"shift":true,"option":false,"control":true,"action":"none","showIndicatorInstantly":false})"},
        {R"({"scroll": "left", "action": {"mouse.wheel.scrollUp": "2px"}})",
         R"({"scroll":"left","action":{"mouse.wheel.scrollUp":"2px"}})"},
        // An unreadable action becomes auto instead of failing the mapping.
        {R"({"button": 1, "action": "no.such.action"})", R"({"button":1,"action":"auto"})"},
        {R"({"button": 1, "action": {"run": 5}})", R"({"button":1,"action":"auto"})"},
        {R"({"button": -1})", R"({"button":-1})"},
        // Wrong types and unknown directions fail the mapping.
        {R"({"scroll": "Up"})", R"("Up" is not one of up, down, left, right at m.scroll)"},
        {R"({"scroll": 1})", "Type mismatch: expected String at m.scroll"},
        {R"({"button": "2"})", "Type mismatch: expected Int at m.button"},
        {R"({"button": 2.5})", "Type mismatch: expected Int at m.button"},
        {R"({"key": true})", "Type mismatch: expected Int at m.key"},
        {R"({"command": 1})", "Type mismatch: expected Bool at m.command"},
        {R"({"repeat": "yes"})", "Type mismatch: expected Bool at m.repeat"},
        {R"({"showIndicatorInstantly": {}})", "Type mismatch: expected Bool at m.showIndicatorInstantly"},
        {"[]", "Type mismatch: expected Dictionary at m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAndWrite(c.json), c.outcome) << c.json;
}

// Builds a mapping with just a trigger. Passing no value for the button leaves that field absent,
// which isn't the same as button 0, the left button.
Mapping mapping(std::optional<qint64> button, std::optional<Direction> scroll = std::nullopt)
{
    Mapping m;
    m.button = button;
    m.scroll = scroll;
    return m;
}

TEST(ButtonMapping, EveryMappingReadsBackEqualWithEqualHash)
{
    // Sets each field, with a mix of true and false, so that a field forgotten in writing, reading
    // or comparing has a chance to show. The false ones matter: they must come back as false and
    // not as absent.
    Mapping full;
    full.button = 3;
    full.key = 7;
    full.repeat = false;
    full.scroll = Direction::right;
    full.command = true;
    full.shift = false;
    full.option = true;
    full.control = false;
    full.action = Action::keystroke(7, 0x180000);
    full.showIndicatorInstantly = true;
    Mapping commandFalse;
    commandFalse.command = false;
    Mapping commandTrue;
    commandTrue.command = true;
    Mapping withAction;
    withAction.action = Action(SimpleAction::auto_);
    // The list must hold no two equal mappings, because the nested loop below demands that each
    // pair differ. The near misses are intended: command false against true, button 0 against no
    // button, up against down, and an explicit auto action against no action.
    const QList<Mapping> mappings{Mapping(),
                                  full,
                                  commandFalse,
                                  commandTrue,
                                  withAction,
                                  mapping(0),
                                  mapping(std::nullopt, Direction::up),
                                  mapping(std::nullopt, Direction::down)};
    for (const Mapping& m : mappings) {
        // The trip goes through the JSON value itself, without text in between, so a difference
        // found here lies in the mapping's own coding.
        const JsonValue written = encodeJson(m);
        const DecodeResult<Mapping> reread = decodeJson<Mapping>(written);
        ASSERT_TRUE(reread) << compact(written);
        EXPECT_EQ(*reread, m) << compact(written);
        // Hashes can be compared only under the same seed; 5 is an arbitrary one that shows the
        // seed is accepted.
        EXPECT_EQ(qHash(*reread, 5), qHash(m, 5)) << compact(written);
    }
    for (qsizetype i = 0; i < mappings.size(); ++i) {
        // Runs over both orders of each pair, so an inequality that holds in one direction only
        // would be noticed.
        for (qsizetype j = 0; j < mappings.size(); ++j) {
            if (i != j) {
                EXPECT_NE(mappings[i], mappings[j])
                    << compact(encodeJson(mappings[i])) << " vs " << compact(encodeJson(mappings[j]));
            }
        }
    }
    // Absent and false give the same flags but are different mappings.
    EXPECT_EQ(commandFalse.modifierFlags(), Mapping().modifierFlags());
    // Equal mappings must have equal hashes; unequal ones merely should differ. This check goes
    // further than the contract of a hash and expects that the presence of a field enters it, not
    // just its value.
    EXPECT_NE(qHash(commandFalse), qHash(Mapping()));
}

TEST(ButtonMapping, ModifierFlagsHoldOnlyTheTrueModifiers)
{
    // Each true modifier adds one bit, and absent or false adds nothing. All four together give
    // 0x100000 + 0x80000 + 0x40000 + 0x20000 = 0x1E0000, which is also the set of bits that
    // matching looks at.
    const struct {
        const char* json;
        quint64 flags;
    } cases[] = {
        {"{}", 0},
        {R"({"command": true})", 0x100000},
        {R"({"shift": true})", 0x20000},
        {R"({"option": true})", 0x80000},
        {R"({"control": true})", 0x40000},
        {R"({"command": true, "shift": true, "option": true, "control": true})", 0x1E0000},
        {R"({"command": false, "shift": false, "option": true, "control": false})", 0x80000},
    };
    for (const auto& c : cases) {
        const DecodeResult<Mapping> m = decodeText<Mapping>(c.json);
        ASSERT_TRUE(m) << c.json;
        EXPECT_EQ(m->modifierFlags(), c.flags) << c.json;
    }
}

// These bits take part in matching, together with 0x80000 for option, which the table below
// doesn't use.
constexpr quint64 kCommand = 0x100000;
constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
// From here on the bits have no field in a mapping. Matching must drop them from the event before
// it compares, or a mapping would stop working while caps lock is on.
constexpr quint64 kCapsLock = 0x10000;
constexpr quint64 kFunction = 0x800000;
constexpr quint64 kNumericPad = 0x200000;

TEST(ButtonMapping, MatchesEventsByTriggerAndExactModifiers)
{
    using T = InputEventType;
    // Shared by two rows that differ in the mapping alone: one leaves command out, the other sets
    // it to false. Both must match the same event.
    const InputEvent otherDown3Control =
        simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 3, .flags = kControl});
    // A mapping matches when each trigger it names fits the event and the event's modifiers, cut
    // down to the four known ones, equal its own. For example 0x40000 with caps lock, fn, keypad
    // and the device bit 0x1 is cut to 0x40000 and matches control; with shift added it stays
    // 0x60000 and doesn't. For the wheel, positive vertical is up and positive horizontal is left.
    // A diagonal event can satisfy either of its directions, and a zero delta satisfies none.
    const struct {
        const char* mapping;
        InputEvent event;
        bool matches;
        const char* why;
    } cases[] = {
        {R"({"button": 3, "control": true})", otherDown3Control, true, "button and modifier"},
        {R"({"button": 3, "control": true})",
         simEvent(SimMouseEvent{.type = T::otherMouseDown,
                                .button = 3,
                                .flags = kControl | kCapsLock | kFunction | kNumericPad | 0x1}),
         true, "caps lock, fn, keypad and device bits are ignored"},
        {R"({"button": 3, "control": true})",
         simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 3, .flags = kControl | kShift}), false,
         "a held modifier the mapping does not name"},
        {R"({"button": 3, "control": true})", simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 3}),
         false, "control not held"},
        {R"({"button": 3, "control": true})",
         simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 4, .flags = kControl}), false,
         "another button"},
        {R"({"button": 3, "control": true, "command": false})", otherDown3Control, true,
         "false is not required held"},
        {R"({"button": 0})", simEvent(SimMouseEvent{.type = T::leftMouseDown}), true, "left down"},
        {R"({"button": 0})", simEvent(SimMouseEvent{.type = T::leftMouseUp}), true, "left up"},
        {R"({"button": 0})", simEvent(SimMouseEvent{.type = T::leftMouseDragged}), true, "left dragged"},
        {R"({"button": 0})", simEvent(SimMouseEvent{.type = T::mouseMoved}), false,
         "a move concerns no button"},
        {R"({"button": 0})", simEvent(SimKeyEvent{.type = T::keyDown, .keyCode = 0}), false,
         "a key event has no button"},
        {R"({"button": 0})", simEvent(SimScrollEvent{.lineVertical = 1}), false,
         "a wheel event has no button"},
        {R"({"button": 1})",
         simEvent(SimMouseEvent{.type = T::rightMouseDown, .button = 1, .applicationButtonNumber = 1}), true,
         "right down"},
        {R"({"button": 2})", simEvent(SimMouseEvent{.type = T::otherMouseDragged, .button = 2}), true,
         "middle dragged"},
        {R"({"key": 7})", simEvent(SimKeyEvent{.type = T::keyDown, .keyCode = 7}), true, "key down"},
        {R"({"key": 7})", simEvent(SimKeyEvent{.type = T::keyUp, .keyCode = 7}), true, "key up"},
        {R"({"key": 7})", simEvent(SimKeyEvent{.type = T::flagsChanged, .keyCode = 7}), false,
         "flags changed is no key press"},
        {R"({"key": 7})", simEvent(SimKeyEvent{.type = T::keyDown, .keyCode = 8}), false, "another key"},
        {R"({"key": 7, "command": true})",
         simEvent(SimKeyEvent{.type = T::keyDown, .keyCode = 7, .flags = kCommand}), true,
         "key with command"},
        {R"({"scroll": "up"})", simEvent(SimScrollEvent{.lineHorizontal = 1, .lineVertical = 1}), true,
         "up and left at once"},
        {R"({"scroll": "up"})", simEvent(SimScrollEvent{.lineHorizontal = 1}), false, "purely horizontal"},
        {R"({"scroll": "up"})", simEvent(SimScrollEvent{.lineVertical = -1}), false, "down"},
        {R"({"scroll": "down"})", simEvent(SimScrollEvent{.lineVertical = -3}), true, "down by lines"},
        {R"({"scroll": "left"})", simEvent(SimScrollEvent{.lineHorizontal = 2}), true,
         "left is horizontal positive"},
        {R"({"scroll": "right"})", simEvent(SimScrollEvent{.lineHorizontal = -2}), true,
         "right is horizontal negative"},
        {R"({"scroll": "right"})", simEvent(SimScrollEvent{.lineHorizontal = 2}), false, "left is not right"},
        // Continuous events go by their point deltas; the line deltas are ignored.
        {R"({"scroll": "up"})", simEvent(SimScrollEvent{.continuous = true, .pointVertical = 0.5}), true,
         "continuous up below one line"},
        {R"({"scroll": "up"})",
         simEvent(SimScrollEvent{.continuous = true, .lineVertical = 1, .pointVertical = -4}), false,
         "continuous follows points, not lines"},
        {R"({"scroll": "right"})", simEvent(SimScrollEvent{.continuous = true, .pointHorizontal = -0.25}),
         true, "continuous right"},
        {R"({"scroll": "up"})", simEvent(SimScrollEvent{.continuous = true, .lineVertical = 1}), false,
         "continuous with no point movement"},
        {R"({"scroll": "up", "control": true})",
         simEvent(SimScrollEvent{.lineVertical = 1, .flags = kControl}), true, "wheel with control"},
        {R"({"scroll": "up", "control": true})", simEvent(SimScrollEvent{.lineVertical = 1}), false,
         "wheel without control"},
        {R"({"scroll": "up"})", simEvent(SimMouseEvent{.type = T::otherMouseDown, .button = 3}), false,
         "not a wheel event"},
        // Several triggers must all match, so these never fire.
        {R"({"button": 1, "scroll": "down"})", simEvent(SimScrollEvent{.lineVertical = -1}), false,
         "button and scroll: wheel"},
        {R"({"button": 1, "scroll": "down"})",
         simEvent(SimMouseEvent{.type = T::rightMouseDown, .button = 1}), false, "button and scroll: button"},
        {R"({"button": 0, "key": 0})", simEvent(SimKeyEvent{.type = T::keyDown, .keyCode = 0}), false,
         "button and key: key"},
        {R"({"button": 0, "key": 0})", simEvent(SimMouseEvent{.type = T::leftMouseDown}), false,
         "button and key: button"},
        // No trigger: the modifiers alone decide.
        {R"({"command": true})",
         simEvent(SimKeyEvent{.type = T::flagsChanged, .flags = kCommand | kCapsLock}), true,
         "no trigger, command held"},
        {R"({"command": true})", simEvent(SimMouseEvent{.type = T::mouseMoved, .flags = kCommand}), true,
         "no trigger, any event"},
        {R"({"command": true})", simEvent(SimMouseEvent{.type = T::mouseMoved}), false,
         "no trigger, nothing held"},
        {"{}", simEvent(SimMouseEvent{.type = T::mouseMoved}), true, "empty mapping, nothing held"},
    };
    for (const auto& c : cases) {
        const DecodeResult<Mapping> m = decodeText<Mapping>(c.mapping);
        // The mapping is dereferenced next, so a row with unreadable JSON must end the test here
        // and not go on.
        ASSERT_TRUE(m) << c.mapping;
        EXPECT_EQ(m->matches(c.event), c.matches) << c.mapping << ": " << c.why;
    }
}

// Checks the number that mappings are sorted by. The low bits hold the modifiers: command 1, shift
// 2, option 4, control 8. A button adds its number times 256, and a scroll trigger without a
// button adds 65536. Button 1 with all four modifiers is therefore 256 + 15 = 271, and scroll up
// with control is 65536 + 8 = 65544.
TEST(ButtonMapping, OrderKeys)
{
    // The direction of a scroll, the key code and the action don't enter the number, so key
    // mappings sort by their modifiers alone. When a mapping has both a button and a scroll
    // trigger, the button decides: button 2 gives 512. Button 255 gives 65280, and even with all
    // modifiers, 65295, it stays below the scroll mappings.
    const struct {
        const char* json;
        qint64 key;
    } cases[] = {
        {R"({"button": 0, "option": true})", 4},
        {R"({"button": 1})", 256},
        {R"({"button": 1, "control": true})", 264},
        {R"({"button": 1, "command": true, "shift": true, "option": true, "control": true})", 271},
        {R"({"button": 4})", 1024},
        {R"({"button": 255})", 65280},
        {R"({"scroll": "up", "control": true})", 65544},
        {R"({"scroll": "down"})", 65536},
        {R"({"key": 7, "command": true})", 1},
        {R"({"key": 7, "repeat": true, "action": "none", "showIndicatorInstantly": true})", 0},
        {R"({"button": 2, "scroll": "up"})", 512},
        {R"({"button": 0, "command": false})", 0},
    };
    for (const auto& c : cases) {
        const DecodeResult<Mapping> m = decodeText<Mapping>(c.json);
        ASSERT_TRUE(m) << c.json;
        EXPECT_EQ(m->orderKey(), c.key) << c.json;
    }
}

TEST(ButtonMapping, SortIsStableInMappingOrder)
{
    Mapping keyMapping;
    keyMapping.key = 7;
    Mapping scrollMapping = mapping(std::nullopt, Direction::up);
    Mapping button2 = mapping(2);
    // Both mappings use button 1 and have the order key 256; just the action differs. That makes
    // them equivalent for sorting but not equal.
    Mapping firstEquivalent = mapping(1);
    firstEquivalent.action = Action(SimpleAction::none);
    Mapping secondEquivalent = mapping(1);
    secondEquivalent.action = Action(SimpleAction::launchpad);

    // The order keys are 65536, 512 and 0, so the sorted list is the reverse of this one in its
    // first and last places.
    QList<Mapping> list{scrollMapping, button2, keyMapping};
    sortMappings(list);
    EXPECT_EQ(list, (QList<Mapping>{keyMapping, button2, scrollMapping}));

    // The pair starts with the second mapping in front. An unstable sort, or one that used the
    // action to break ties, could turn the two round.
    QList<Mapping> equivalents{button2, secondEquivalent, firstEquivalent};
    sortMappings(equivalents);
    EXPECT_EQ(equivalents, (QList<Mapping>{secondEquivalent, firstEquivalent, button2}))
        << "mappings with equal order keys keep their relative order";

    EXPECT_TRUE(keyMapping < button2);
    EXPECT_TRUE(scrollMapping > button2);
    // Neither mapping comes before the other, so both comparisons hold. Code that needs to know
    // whether two mappings are the same has to use equality and can't infer it from the order.
    EXPECT_TRUE(firstEquivalent <= secondEquivalent && firstEquivalent >= secondEquivalent);
    EXPECT_NE(firstEquivalent, secondEquivalent) << "equivalent in order is not equal";
}

TEST(ButtonMapping, RepeatsByDefault)
{
    // Bit n stands for the simple action with the number n. The set bits are 12 to 15 and 20 to
    // 27: display brightness and volume, then fast forward, rewind, keyboard brightness and the
    // four scroll actions. Zoom in and out, at 10 and 11, aren't among them. The mask has to be 64
    // bits wide because the action numbers go beyond 31, and a shift by more than the width would
    // be undefined. Inserting an enumerator before one of these moves the bits.
    constexpr quint64 repeatingSimpleActions = 0xFF0F000;
    for (SimpleAction simple : Action::allSimpleActions()) {
        Mapping m;
        m.action = Action(simple);
        EXPECT_EQ(m.repeatsByDefault(), bool((repeatingSimpleActions >> int(simple)) & 1))
            << Action::rawValue(simple).toString().toStdString();
    }
    // With a payload, the kind of action decides and the distance doesn't matter: scrolling
    // repeats for lines, pixels and auto alike. Rotating the window stack takes a distance as well
    // but doesn't repeat.
    const struct {
        std::optional<Action> action;
        bool repeats;
        const char* what;
    } cases[] = {
        {std::nullopt, false, "no action"},
        {Action::mouseWheelScrollUp(Distance::line(3)), true, "wheel up with a distance"},
        {Action::mouseWheelScrollDown(Distance::auto_()), true, "wheel down"},
        {Action::mouseWheelScrollLeft(Distance::pixel(5)), true, "wheel left"},
        {Action::mouseWheelScrollRight(Distance::line(1)), true, "wheel right"},
        {Action::rotateWindowStackUp(Distance::line(1)), false, "window stack with a distance"},
        {Action::rotateWindowStackDown(Distance::line(1)), false, "window stack down"},
        {Action::run(QStringLiteral("ls")), false, "run"},
        {Action::keystroke(7, 0), false, "keystroke"},
        {Action::customGesture(QStringLiteral("x")), false, "custom gesture"},
        {Action::openFileOrApp(QStringLiteral("/x")), false, "open"},
    };
    for (const auto& c : cases) {
        // The trigger is a scroll in all rows, which shows that a wheel trigger alone doesn't make
        // a mapping repeat; the row without an action yields false.
        Mapping m = mapping(std::nullopt, Direction::up);
        m.action = c.action;
        EXPECT_EQ(m.repeatsByDefault(), c.repeats) << c.what;
    }
}

}  // namespace
