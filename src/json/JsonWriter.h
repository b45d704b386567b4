#pragma once

#include "json/JsonValue.h"

#include <QByteArray>
#include <QFlags>

// Writes a JsonValue as UTF-8 JSON text.
//
// Formats:
// - Compact (the default): no white space at all: {"a":1,"b":[true,null]}
// - Pretty: one member or element per line, two spaces of indent per level, and a space on
//   each side of the colon:
//       {
//         "a" : 1,
//         "b" : [
//           true
//         ]
//       }
//   Empty arrays and objects stay on one line ("[]", "{}"). No line break after the last
//   bracket; a file writer adds one if it wants one.
// - SortedKeys (combinable with Pretty): the members of every object in ascending order of
//   their names' bytes (UTF-8, so code point order); members of one name keep their order.
//
// Strings escape only what JSON requires: the quote, the backslash and control characters
// (\b \f \n \r \t by their short forms, the others as \u00XX). "/" and all non-ASCII text are
// written as they are. Numbers are written with their own text.
class JsonWriter {
public:
    enum Option {
        Compact = 0,
        Pretty = 1 << 0,
        SortedKeys = 1 << 1,
    };
    Q_DECLARE_FLAGS(Options, Option)

    static QByteArray write(const JsonValue& value, Options options = Compact);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(JsonWriter::Options)
