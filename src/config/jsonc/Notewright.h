#pragma once

#include "base/Result.h"
#include "config/jsonc/JSONCParser.h"
#include "config/jsonc/ParsingError.h"
#include "json/JsonValue.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Reads JSON that people annotate with comments: "//" to the end of the line and "/* */"
// blocks. The text is checked against strict JSON syntax as it is read, and the reader hands
// back the text with exactly the comment characters cut out, ready for a strict JSON parser.
//
// Contract:
// - read() succeeds only for a text that is one JSON value with comments and white space
//   around and inside it. Otherwise it gives the first error in text order; nothing of a
//   failed read is kept.
// - contentWithoutComments() is the original text minus the characters of every comment;
//   all else (white space, the line feed that ends a line comment, string contents that look
//   like comments) stays where it was.
// - The "\u" escapes are not checked here; the strict parser does that on the cut text.
// - A Notewright is immutable after read(); copies share the text.
class Notewright {
public:
    // Reads UTF-8 text. A failure gives the error with its line and column.
    static Result<Notewright, ParsingError> read(QByteArray utf8);
    static Result<Notewright, ParsingError> read(const QString& text);

    // Why readJson() failed: the message, and the syntax error of the commented text when that
    // was the cause (absent when the strict parser rejected the cut text).
    struct ReadError {
        QString message;
        std::optional<ParsingError> syntaxError;
    };

    // The whole read path of a commented JSON file: read(), cut the comments, hand the result
    // to the strict JSON parser. The strict parser's errors are located in the original text.
    static Result<JsonValue, ReadError> readJson(const QByteArray& utf8);

    const JSONCParser& parser() const { return m_parser; }
    const QByteArray& original() const { return m_original; }
    // The syntax tree of the whole text (its one top-level value).
    JSONCParser::Value originalValue() const { return m_parser.root(); }
    const std::vector<JSONCScanner::Token>& comments() const { return m_parser.comments(); }

    QByteArray contentWithoutComments() const;

private:
    Notewright(QByteArray original, JSONCParser parser);

    // Comment positions in bytes of the original, in text order.
    struct Cut {
        std::size_t start;
        std::size_t length;
    };
    std::vector<Cut> cuts() const;

    JSONCParser m_parser;
    QByteArray m_original;
};
