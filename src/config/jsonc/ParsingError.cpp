/*
 * Builds the error values of the reader and turns them into sentences. Each factory goes through
 * one of three helpers, which set the case and its range plus at most one character or token, and
 * adds what else its case carries. The result is plain data with line and column still 0.
 * message() later switches on the case, reads just the fields that the case's factory filled, and
 * appends the position.
 */
#include "config/jsonc/ParsingError.h"

#include "config/jsonc/JSONCParser.h"

namespace {

// Fields not set here keep their defaults from the class, so a factory must set each extra field
// that message() reads for its case.
ParsingError make(ParsingError::Case kind, TextRange loc)
{
    ParsingError error;
    error.kind = kind;
    error.loc = loc;
    return error;
}

ParsingError withCharacter(ParsingError::Case kind, char32_t character, TextRange loc)
{
    ParsingError error = make(kind, loc);
    error.character = character;
    return error;
}

ParsingError withToken(ParsingError::Case kind, ParsingError::Kind got, TextRange loc)
{
    ParsingError error = make(kind, loc);
    error.got = got;
    return error;
}

// Control and invisible characters are named by their code; the rest are quoted.
QString describeCharacter(char32_t c)
{
    // At least four hex digits, padded with zeros: a tab gives "U+0009", 0x1F600 gives "U+1F600".
    // The digits come out in lower case, hence toUpper() on the whole text.
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    // These would not show inside quotes, or, above 0x10FFFF, are no Unicode code points and
    // cannot be converted to text. Anything else is shown both ways: x gives "'x' (U+0078)".
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c > 0x10FFFF)
        return code;
    return QStringLiteral("'%1' (%2)").arg(QString::fromUcs4(&c, 1), code);
}

}  // namespace

ParsingError ParsingError::unexpectedEOF(TextRange loc)
{
    return make(Case::unexpectedEOF, loc);
}

ParsingError ParsingError::unexpectedInput(QString actual, QString expected, TextRange loc)
{
    // The texts are taken by value and moved in. Both are strings, so swapped arguments would
    // compile: what was read comes first, what was wanted second.
    ParsingError error = make(Case::unexpectedInput, loc);
    error.actual = std::move(actual);
    error.expected = std::move(expected);
    return error;
}

ParsingError ParsingError::invalidCommentStart(char32_t character, TextRange loc)
{
    return withCharacter(Case::invalidCommentStart, character, loc);
}

ParsingError ParsingError::invalidEscapeCharacter(char32_t character, TextRange loc)
{
    return withCharacter(Case::invalidEscapeCharacter, character, loc);
}

ParsingError ParsingError::invalidCharacter(char32_t character, TextRange loc)
{
    return withCharacter(Case::invalidCharacter, character, loc);
}

ParsingError ParsingError::unexpectedEndOfString(TextRange loc)
{
    return make(Case::unexpectedEndOfString, loc);
}

ParsingError ParsingError::invalidNumberDigit(char32_t character, TextRange loc)
{
    return withCharacter(Case::invalidNumberDigit, character, loc);
}

ParsingError ParsingError::unexpectedToken(Kind got, std::optional<Kind> wanted, TextRange loc)
{
    // wanted stays empty when more than one kind would fit; message() then says "Unexpected ..."
    // instead of naming one.
    ParsingError error = withToken(Case::unexpectedToken, got, loc);
    error.wanted = wanted;
    return error;
}

ParsingError ParsingError::valueExpected(Kind got, TextRange loc)
{
    return withToken(Case::valueExpected, got, loc);
}

ParsingError ParsingError::memberNameExpected(Kind got, TextRange loc)
{
    return withToken(Case::memberNameExpected, got, loc);
}

ParsingError ParsingError::nestingTooDeep(TextRange loc)
{
    return make(Case::nestingTooDeep, loc);
}

ParsingError ParsingError::invalidUTF8(TextRange loc)
{
    return make(Case::invalidUTF8, loc);
}

QString ParsingError::message() const
{
    using Token = JSONCScanner::Token;
    QString what;
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a case added without a text. Such a case would leave the sentence empty before its position.
    switch (kind) {
    case Case::unexpectedEOF:
        what = QStringLiteral("The text ends where more was expected");
        break;
    case Case::unexpectedInput:
        what = QStringLiteral("Expected \"%1\" but found \"%2\"").arg(expected, actual);
        break;
    case Case::invalidCommentStart:
        what = QStringLiteral("A comment must start with // or /*, but '/' is followed by %1")
                   .arg(describeCharacter(character));
        break;
    case Case::invalidEscapeCharacter:
        what = QStringLiteral("Invalid escape in a string: a backslash followed by %1")
                   .arg(describeCharacter(character));
        break;
    case Case::invalidCharacter:
        what = QStringLiteral("Unexpected character %1").arg(describeCharacter(character));
        break;
    case Case::unexpectedEndOfString:
        what = QStringLiteral("A string runs into a line break");
        break;
    case Case::invalidNumberDigit:
        what = QStringLiteral("A digit was expected in a number, but found %1")
                   .arg(describeCharacter(character));
        break;
    case Case::unexpectedToken:
        what = wanted ? QStringLiteral("Expected %1 but found %2")
                            .arg(Token::describe(*wanted), Token::describe(got))
                      : QStringLiteral("Unexpected %1").arg(Token::describe(got));
        break;
    case Case::valueExpected:
        what = QStringLiteral("A value was expected, but found %1").arg(Token::describe(got));
        break;
    case Case::memberNameExpected:
        what = QStringLiteral("A member name in quotes was expected, but found %1").arg(Token::describe(got));
        break;
    case Case::nestingTooDeep:
        // The limit is read from the parser, so the text follows when MaxDepth changes.
        what = QStringLiteral("Arrays and objects are nested more than %1 deep").arg(JSONCParser::MaxDepth);
        break;
    case Case::invalidUTF8:
        what = QStringLiteral("The text is not valid UTF-8");
        break;
    }
    // Lines count from 1, so 0 means that the position was not filled in. The fallback is the
    // start of the range, which counts from 0: an error at the very first character reads "at
    // character 0".
    if (line > 0)
        return QStringLiteral("%1 at line %2, column %3").arg(what).arg(line).arg(column);
    return QStringLiteral("%1 at character %2").arg(what).arg(loc.start);
}
