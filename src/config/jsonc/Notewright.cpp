#include "config/jsonc/Notewright.h"

#include "json/JsonParser.h"
#include "json/Utf8.h"

#include <string_view>

namespace {

std::string_view view(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

// Line and column (1-based, in characters) of a character position.
void locate(std::string_view text, qsizetype position, int& line, int& column)
{
    line = 1;
    column = 1;
    qsizetype character = 0;
    for (std::size_t i = 0; i < text.size() && character < position; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) == 0x80)
            continue;
        ++character;
        if (b == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

}  // namespace

Notewright::Notewright(QByteArray original, JSONCParser parser)
    : m_parser(std::move(parser)), m_original(std::move(original))
{}

Result<Notewright, ParsingError> Notewright::read(QByteArray utf8)
{
    // The tokens are views into these bytes. Shared bytes never move or change, but raw
    // bytes borrowed with fromRawData belong to someone else: take a copy of those.
    if (!utf8.data_ptr().isMutable() && !utf8.isEmpty())
        utf8.detach();
    const std::string_view text = view(utf8);
    ParsingError failure;
    const std::size_t invalid = utf8::firstInvalid(text);
    if (invalid != std::string_view::npos) {
        const auto at = qsizetype(utf8::countCharacters(text.substr(0, invalid)));
        failure = ParsingError::invalidUTF8({at, at + 1});
    } else {
        try {
            JSONCParser parser(text);
            parser.nextToken();
            parser.parseValue();
            const auto& last = parser.scanner().token();
            if (last.kind != JSONCScanner::Token::Kind::eof)
                throw ParsingError::unexpectedToken(last.kind, JSONCScanner::Token::Kind::eof, last.loc);
            return Notewright(std::move(utf8), std::move(parser));
        } catch (const ParsingError& thrown) {
            failure = thrown;
        }
    }
    locate(text, failure.loc.start, failure.line, failure.column);
    return failure;
}

Result<Notewright, ParsingError> Notewright::read(const QString& text)
{
    return read(text.toUtf8());
}

std::vector<Notewright::Cut> Notewright::cuts() const
{
    std::vector<Cut> cuts;
    cuts.reserve(comments().size());
    for (const auto& comment : comments())
        cuts.push_back({std::size_t(comment.value.data() - m_original.constData()), comment.value.size()});
    return cuts;
}

QByteArray Notewright::contentWithoutComments() const
{
    if (comments().empty())
        return m_original;
    // Copying the stretches between comments gives the same text as cutting the comments
    // from the last to the first, in one pass.
    QByteArray out;
    out.reserve(m_original.size());
    std::size_t from = 0;
    for (const Cut& cut : cuts()) {
        out.append(m_original.constData() + from, qsizetype(cut.start - from));
        from = cut.start + cut.length;
    }
    out.append(m_original.constData() + from, m_original.size() - qsizetype(from));
    return out;
}

Result<JsonValue, Notewright::ReadError> Notewright::readJson(const QByteArray& utf8)
{
    const Result<Notewright, ParsingError> reader = read(utf8);
    if (!reader)
        return ReadError{reader.error().message(), reader.error()};
    const QByteArray content = reader->contentWithoutComments();
    Result<JsonValue, JsonParseError> strict = JsonParser::parseLocated(view(content));
    if (strict)
        return std::move(strict).value();
    const JsonParseError& strictError = strict.error();

    // Point at the fault in the text the user wrote, not in the cut text.
    std::size_t offset = strictError.offset;
    for (const Cut& cut : reader->cuts()) {
        if (cut.start > offset)
            break;
        offset += cut.length;
    }
    // Worded like the reader's own errors; the caller says that the JSON is invalid.
    return ReadError{
        QStringLiteral("%1 at %2")
            .arg(strictError.reason, JsonParser::describePosition(view(reader->original()), offset)),
        std::nullopt};
}
