#pragma once

#include "config/jsonc/JSONCScanner.h"
#include "config/jsonc/Scanner.h"

#include <QString>

#include <optional>

// The first syntax error of a JSON-with-comments text, with the range it concerns.
//
// Cases 0 to 9 are the reader's syntax errors. Two more guard the reader itself:
// nestingTooDeep stops hostile nesting before it exhausts the stack, and invalidUTF8 rejects
// bytes that are not text before any character is read.
class ParsingError {
public:
    using Kind = JSONCScanner::Token::Kind;

    enum class Case : int {
        unexpectedEOF,
        unexpectedInput,
        invalidCommentStart,
        invalidEscapeCharacter,
        invalidCharacter,
        unexpectedEndOfString,
        invalidNumberDigit,
        unexpectedToken,
        valueExpected,
        memberNameExpected,
        nestingTooDeep,
        invalidUTF8,
    };

    static constexpr const char* domain = "Notewright.ParsingError";

    Case kind = Case::unexpectedEOF;
    TextRange loc;
    // unexpectedInput: the characters read and the keyword wanted.
    QString actual;
    QString expected;
    // invalidCommentStart, invalidEscapeCharacter, invalidCharacter, invalidNumberDigit.
    char32_t character = 0;
    // unexpectedToken, valueExpected, memberNameExpected.
    Kind got = Kind::unknown;
    // unexpectedToken: the kind the grammar wanted there, when only one fits.
    std::optional<Kind> wanted;
    // Where loc starts, 1-based, columns in characters; 0 until Notewright fills them in.
    int line = 0;
    int column = 0;

    int code() const { return int(kind); }
    // A readable account of the error for logs and alerts, with its line and column.
    QString message() const;

    static ParsingError unexpectedEOF(TextRange loc);
    static ParsingError unexpectedInput(QString actual, QString expected, TextRange loc);
    static ParsingError invalidCommentStart(char32_t character, TextRange loc);
    static ParsingError invalidEscapeCharacter(char32_t character, TextRange loc);
    static ParsingError invalidCharacter(char32_t character, TextRange loc);
    static ParsingError unexpectedEndOfString(TextRange loc);
    static ParsingError invalidNumberDigit(char32_t character, TextRange loc);
    static ParsingError unexpectedToken(Kind got, std::optional<Kind> wanted, TextRange loc);
    static ParsingError valueExpected(Kind got, TextRange loc);
    static ParsingError memberNameExpected(Kind got, TextRange loc);
    static ParsingError nestingTooDeep(TextRange loc);
    static ParsingError invalidUTF8(TextRange loc);

    friend bool operator==(const ParsingError&, const ParsingError&) = default;
};
