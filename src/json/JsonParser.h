#pragma once

#include "base/Result.h"
#include "json/JsonValue.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// Where and why a JSON text was rejected.
struct JsonParseError {
    QString reason;
    // Byte offset into the UTF-8 text where the fault was found.
    std::size_t offset = 0;
};

// A strict JSON reader (RFC 8259): no comments, no trailing commas, no single quotes, no
// leading zeros, nothing but white space after the value; any value may stand at the top.
//
// Contract:
// - The text is UTF-8; invalid sequences, lone surrogate escapes and raw control characters
//   in strings are rejected.
// - Nesting deeper than MaxDepth arrays and objects is rejected, so hostile input cannot
//   exhaust the stack.
// - Objects keep their members in text order, duplicates included (see JsonObject).
// - Numbers are kept as their text, however long.
// - Messages name the fault and its line and column (1-based, columns in characters).
class JsonParser {
public:
    static constexpr int MaxDepth = 512;

    static Result<JsonValue> parse(QByteArrayView utf8);
    static Result<JsonValue> parse(QStringView text);
    // The same, with the fault as data for callers that map the offset elsewhere.
    static Result<JsonValue, JsonParseError> parseLocated(std::string_view utf8);

    // Where the elements of one large array go as they are read, so that they never stand in
    // memory all at once: the arrays held by the member `member` of the top-level object.
    // `arrayStarted` is called at the start of each such array (a later member of the same
    // name replaces an earlier one, as lookup gives the last), then `element` with each
    // element in turn, together with its position. In the document these arrays stay empty.
    // A member of that name that holds no array is kept in the document as usual. Elements
    // are handed over before the rest of the text is checked: a text that fails later still
    // fails as a whole.
    struct ElementSink {
        std::string_view member;
        std::function<void()> arrayStarted;
        std::function<void(JsonValue&& element, std::size_t position)> element;
    };
    static Result<JsonValue, JsonParseError> parseLocated(std::string_view utf8, const ElementSink& sink);

    // "line L, column C" of a byte offset into UTF-8 text.
    static QString describePosition(std::string_view utf8, std::size_t offset);
};
