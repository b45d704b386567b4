/*
 * Compares how fast three JSON readers take in the same generated configuration, at about 10 KB
 * and 1 MB. Each benchmark first builds a pair of texts that differ only in comments, then reads
 * one of them repeatedly: Notewright gets the commented text, nlohmann and JsonParser the plain
 * one. Generating and converting the text happen before the timed loop, so only reading is
 * measured. The generator uses no randomness, so benchmarks of one size see the same schemes.
 */
#include "config/jsonc/Notewright.h"
#include "json/JsonParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QByteArray>

namespace {

struct Documents {
    QByteArray commented;
    QByteArray plain;
};

// Builds a configuration-shaped document of about `size` bytes, laid out as a hand-edited
// file is: a list of schemes with conditions, scrolling, pointer and button sections. The
// commented form gives each scheme a line comment and every third a block comment; the plain
// form is the same document without them, for a parser that takes no comments.
Documents configuration(qsizetype size)
{
    // Eight names, matched by the `% 8` that picks from them below; the two must change together.
    static const char* const actions[] = {"missionControl", "appExpose",          "launchpad",
                                          "showDesktop",    "mouseWheelScrollUp", "mouseWheelScrollDown",
                                          "navigateBack",   "navigateForward"};
    Documents docs;
    auto both = [&](const QByteArray& text) {
        docs.commented += text;
        docs.plain += text;
    };
    // Pass only comments and white space here: anything else would make the two documents differ
    // in content.
    auto comment = [&](const QByteArray& text) { docs.commented += text; };

    comment("// Tervalin configuration\n");
    both("{\n  \"$schema\" : \"https://tervalin.app/schema.json\",\n  \"schemes\" : [\n");
    // The size is tested on the plain text before each scheme, so the result runs past `size` by
    // up to one scheme and the closing brackets, and the commented text is longer still.
    for (int i = 0; docs.plain.size() < size; ++i) {
        // The comma goes before each scheme but the first, because a trailing comma is not valid
        // JSON.
        if (i > 0)
            both(",\n");
        comment("    // scheme " + QByteArray::number(i) + ": device tweaks\n");
        if (i % 3 == 0)
            comment("    /* Slower wheel for the office mouse.\n       Keep in step with the laptop. */\n");
        // The vendor is a hexadecimal string and the product a number: scheme 3 gets "0x470" and
        // 49003.
        both("    {\n      \"if\" : [\n        {\n          \"vendorID\" : \"0x" +
             QByteArray::number(0x046d + i % 7, 16) + "\",\n          \"productID\" : " +
             QByteArray::number(49000 + i) + ",\n          \"category\" : [ \"mouse\" ]");
        if (i % 2)
            both(",\n          \"app\" : \"com.example.editor" + QByteArray::number(i) + "\"");
        both("\n        }\n      ],\n");
        // The distance cycles through five values, from 1.5px to 5.5px; scheme 7 gets 7 % 5 + 1 =
        // 3, so "3.5px".
        both("      \"scrolling\" : {\n        \"reverse\" : { \"vertical\" : true, \"horizontal\" : false "
             "},\n"
             "        \"distance\" : \"" +
             QByteArray::number(i % 5 + 1) +
             ".5px\",\n"
             "        \"speed\" : 1.50,\n        \"acceleration\" : 0.35,\n"
             "        \"smooth\" : true,\n        \"smoothDuration\" : 0.2,\n"
             "        \"modifiers\" : { \"command\" : { \"type\" : \"changeSpeed\", \"scale\" : 2.5 } }");
        // This line comment has no newline of its own; the one that opens the next piece ends it.
        // Without that newline the closing brace would be swallowed by the comment.
        if (i % 2 == 0)
            comment(" // zoom with the command key");
        both("\n      },\n");
        both("      \"pointer\" : {\n        \"speed\" : 0.6875,\n        \"acceleration\" : " +
             QByteArray::number(i % 20) + ".25,\n        \"disableAcceleration\" : false\n      },\n");
        both("      \"buttons\" : {\n        \"mappings\" : [\n");
        // Scheme 7 maps buttons 3, 4 and 5 to entries 7, 0 and 1 of the list: navigateForward,
        // missionControl and appExpose. The `m < 2` test leaves out the comma after the last
        // mapping and must follow the loop's bound.
        for (int m = 0; m < 3; ++m) {
            both("          { \"button\" : " + QByteArray::number(3 + m) +
                 ", \"modifierFlags\" : " + QByteArray::number(1048576 * (m + 1)) + ", \"action\" : \"" +
                 actions[(i + m) % 8] + "\", \"repeat\" : " + (m % 2 ? "true" : "false") + " }");
            both(m < 2 ? ",\n" : "\n");
        }
        both("        ],\n        \"universalBackForward\" : \"both\",\n"
             "        \"clickDebouncing\" : { \"timeout\" : 50, \"resetTimerOnMouseUp\" : false, "
             "\"buttons\" : [ 0, 1 ] }\n      }\n    }");
    }
    both("\n  ]\n}\n");
    return docs;
}

// Every benchmark counts the bytes of the document without comments, so that MB/s compares
// documents read per second: the commented reader gets no credit for the comments it skips.
void readWithComments(benchmark::State& state, qsizetype size)
{
    const Documents docs = configuration(size);
    const QByteArray& text = docs.commented;
    for (auto _ : state) {
        auto value = Notewright::readJson(text);
        // A failed read marks the benchmark as failed, so the speed of giving up early is not
        // taken for a result.
        if (!value.ok())
            state.SkipWithError(value.message().toStdString().c_str());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * docs.plain.size());
    // The length actually read, comments included, which is larger than the size behind the
    // throughput.
    state.counters["bytes"] = double(text.size());
}

void readPlain(benchmark::State& state, qsizetype size)
{
    const Documents docs = configuration(size);
    // Converted once, outside the loop, so the copy is not charged to the parser.
    const std::string text = docs.plain.toStdString();
    for (auto _ : state) {
        // Throws on malformed text, so the plain document has to stay strict JSON. The value is
        // also destroyed within the pass, so freeing the tree is part of the time.
        nlohmann::json value = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * docs.plain.size());
    state.counters["bytes"] = double(text.size());
}

void readStrict(benchmark::State& state, qsizetype size)
{
    const Documents docs = configuration(size);
    const QByteArray& text = docs.plain;
    for (auto _ : state) {
        Result<JsonValue> value = JsonParser::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * docs.plain.size());
    state.counters["bytes"] = double(text.size());
}

constexpr qsizetype small = 10 * 1024;
constexpr qsizetype large = 1024 * 1024;

}  // namespace

// The last argument is passed on as `size`, and the middle one completes the reported name, as in
// readWithComments/notewright_10KB.
BENCHMARK_CAPTURE(readWithComments, notewright_10KB, small);
BENCHMARK_CAPTURE(readPlain, nlohmann_10KB, small);
BENCHMARK_CAPTURE(readStrict, strict_only_10KB, small);
BENCHMARK_CAPTURE(readWithComments, notewright_1MB, large);
BENCHMARK_CAPTURE(readPlain, nlohmann_1MB, large);
BENCHMARK_CAPTURE(readStrict, strict_only_1MB, large);
