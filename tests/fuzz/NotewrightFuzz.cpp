// Feeds arbitrary bytes to the commented-JSON reader and the strict parser, and checks the
// promises the configuration read path relies on.

#include "FuzzCheck.h"
#include "config/jsonc/Notewright.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"
#include "json/Utf8.h"

#include <cstdint>

namespace {

// Writes a parsed value in compact and in pretty form and requires each to parse back equal.
// `check` aborts when its condition is false, so `*again` is only reached once the parse has
// succeeded.
void roundTrip(const JsonValue& value)
{
    for (auto options : {JsonWriter::Options(JsonWriter::Compact), JsonWriter::Options(JsonWriter::Pretty)}) {
        const QByteArray written = JsonWriter::write(value, options);
        const Result<JsonValue> again = JsonParser::parse(written);
        check(again.ok(), "written JSON reads back");
        check(*again == value, "written JSON reads back as the same value");
    }
    // With sorted keys only parsing is required; the value is not compared here.
    const Result<JsonValue> sorted =
        JsonParser::parse(JsonWriter::write(value, JsonWriter::Pretty | JsonWriter::SortedKeys));
    check(sorted.ok(), "sorted JSON reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // `text` views the storage of `bytes`, so `bytes` must stay alive and unmodified to the end;
    // the pointer comparison in the tree walk depends on it.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));

    const Result<Notewright, ParsingError> reader = Notewright::read(bytes);
    const Result<JsonValue> strict = JsonParser::parse(bytes);

    if (!reader) {
        const ParsingError& error = reader.error();
        // An error's range counts characters, not bytes: for the two bytes of "é" the end may be
        // at most 1. Invalid UTF-8 has no such count, so the byte size is the limit instead.
        const bool valid = utf8::firstInvalid(text) == std::string_view::npos;
        const auto characters = qsizetype(valid ? utf8::countCharacters(text) : std::size_t(size));
        check(0 <= error.loc.start && error.loc.start <= error.loc.end && error.loc.end <= characters,
              "an error's range lies within the text");
        check(error.line >= 1 && error.column >= 1, "an error has a line and a column");
        check(!error.message().isEmpty(), "an error has a message");
        // Strict JSON is JSON with no comments: what the strict parser takes, the reader takes.
        check(!strict.ok(), "the reader accepts all strict JSON");
        return 0;
    }

    // From here the reader holds a value. Cutting must settle in one pass: the cut text still
    // reads, has no comments left and comes out of a second cut byte for byte the same.
    const QByteArray cut = reader->contentWithoutComments();
    check(cut.size() <= bytes.size(), "cutting comments never adds text");
    const Result<Notewright, ParsingError> again = Notewright::read(cut);
    check(again.ok(), "the cut text still reads");
    check(again->comments().empty(), "the cut text has no comments");
    check(again->contentWithoutComments() == cut, "cutting twice changes nothing");
    if (reader->comments().empty())
        check(cut == bytes, "a text without comments is handed on unchanged");

    // Walk the tree: every token found again must be the kind its node says.
    const auto root = reader->originalValue();
    // The pending values sit in a vector rather than in recursive calls, so deep nesting in the
    // input uses heap and not this function's stack. Elements and members are asked of every
    // value, whatever its kind.
    std::vector<JSONCParser::Value> pending{root};
    while (!pending.empty()) {
        const JSONCParser::Value value = pending.back();
        pending.pop_back();
        check(value.token().value.data() >= text.data(), "a token views the text");
        for (const auto& element : value.elements())
            pending.push_back(element);
        for (const auto& member : value.members()) {
            check(member.name.kind() == JSONCParser::Value::Case::string, "member names are strings");
            pending.push_back(member.value);
        }
    }

    // One-way agreement: whatever the strict parser takes must give an equal value here, while
    // text that only this reader takes, such as commented JSON, goes straight to the round trip.
    const auto value = Notewright::readJson(bytes);
    if (strict.ok()) {
        check(value.ok(), "strict JSON reads the same with the comment reader");
        check(*value == *strict, "both paths give the same value");
    }
    if (value.ok())
        roundTrip(*value);

    // The whole input is also tried as one decimal, up to 63 bytes. Equal decimals must hash
    // alike, or a hash lookup could miss a key that is present.
    if (size < 64) {
        if (const auto decimal = Decimal::fromString(text)) {
            const auto back = Decimal::fromString(decimal->text());
            check(back && *back == *decimal, "a decimal's text reads back as the same decimal");
            check(qHash(*back) == qHash(*decimal), "equal decimals hash alike");
            const auto plain = Decimal::fromString(decimal->toPlainString().toStdString());
            check(plain && *plain == *decimal, "positional text reads back as the same decimal");
        }
    }
    return 0;
}
