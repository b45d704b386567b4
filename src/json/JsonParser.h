#pragma once

#include "base/Result.h"
#include "json/JsonValue.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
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

    // "line L, column C" of a byte offset into UTF-8 text.
    static QString describePosition(std::string_view utf8, std::size_t offset);
};
