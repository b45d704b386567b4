/*
 * Builds a flat array of nodes from the scanner's tokens by recursive descent, looking one token
 * ahead. The first token must be loaded with nextToken() before parsing starts; after that each
 * parse function begins on its value's first token and leaves the token after the value current. A
 * container's node is added before its children and completed at its closing bracket, once its
 * child count and the index past its subtree are known. Value handles later walk the array by
 * these indices and rescan tokens from their stored positions.
 */
#include "config/jsonc/JSONCParser.h"

#include "config/jsonc/ParsingError.h"

using Kind = JSONCScanner::Token::Kind;
using Case = JSONCParser::Value::Case;

namespace {

constexpr quint8 code(Case kind)
{
    return quint8(kind);
}

}  // namespace

const JSONCScanner::Token& JSONCParser::nextToken()
{
    // If scan() throws, token() then no longer shows the token that was already consumed.
    m_scanner.resetToken();
    for (;;) {
        const Token& token = m_scanner.scan();
        if (token.kind != Kind::lineComment && token.kind != Kind::blockComment) [[likely]]
            return token;
        // Stored as a copy, since the next scan() overwrites the token in place.
        m_comments.push_back(token);
    }
}

JSONCParser::Value JSONCParser::handle(quint32 index) const
{
    return Value(this, index);
}

JSONCParser::JSONCParser(std::string_view text) : m_scanner(text)
{
    // About one node in twelve bytes of a laid-out file: one allocation for most texts.
    m_nodes.reserve(text.size() / 12 + 4);
}

// The token's text must be a view into text, because the byte offset is a pointer difference. In
// ["é",1] the number starts at byte 6 but character 5, as é takes two bytes.
JSONCParser::Position JSONCParser::positionOf(const Token& token, std::string_view text)
{
    return {quint64(token.value.data() - text.data()), quint64(token.loc.start)};
}

// Both offsets are needed: the byte finds the text, the character makes the token's loc count from
// the start of the whole text.
JSONCScanner::Token JSONCParser::tokenAt(Position at) const
{
    JSONCScanner again(m_scanner.scanner().string(), std::size_t(at.byte), qsizetype(at.character));
    return again.scan();
}

// Needs a parsed value: before that there is no node 0. A container takes its index before its
// children do, so the outermost value of the first parse is node 0.
JSONCParser::Value JSONCParser::root() const
{
    return handle(0);
}

JSONCParser::Value JSONCParser::parseValue()
{
    return handle(parseValue(0));
}

JSONCParser::Value JSONCParser::parseObject()
{
    return handle(parseObject(0));
}

JSONCParser::Value JSONCParser::parseArray()
{
    return handle(parseArray(0));
}

quint32 JSONCParser::scalar(quint8 kind)
{
    const auto index = quint32(m_nodes.size());
    Node& node = m_nodes.emplace_back();
    node.kind = kind;
    // Must come before nextToken(), which replaces the token being recorded.
    node.open = positionOf(m_scanner.token(), m_scanner.scanner().string());
    node.next = index + 1;
    nextToken();
    return index;
}

quint32 JSONCParser::open(quint8 kind, int depth)
{
    // The outermost container has depth 0, so 512 nested levels pass and the 513th is rejected,
    // before a node is added for it.
    if (depth >= MaxDepth)
        throw ParsingError::nestingTooDeep(m_scanner.token().loc);
    const auto index = quint32(m_nodes.size());
    Node& node = m_nodes.emplace_back();
    node.kind = kind;
    node.open = positionOf(m_scanner.token(), m_scanner.scanner().string());
    nextToken();
    return index;
}

quint32 JSONCParser::parseValue(int depth)
{
    const Token& token = m_scanner.token();
    switch (token.kind) {
    case Kind::leftBrace:
        return parseObject(depth);
    case Kind::leftBracket:
        return parseArray(depth);
    case Kind::string:
        return scalar(code(Case::string));
    case Kind::numeric:
        return scalar(code(Case::number));
    case Kind::trueLiteral:
        return scalar(code(Case::trueLiteral));
    case Kind::falseLiteral:
        return scalar(code(Case::falseLiteral));
    case Kind::nullLiteral:
        return scalar(code(Case::nullLiteral));
    case Kind::eof:
        throw ParsingError::valueExpected(token.kind, token.loc);
    default:
        throw ParsingError::unexpectedToken(token.kind, std::nullopt, token.loc);
    }
}

quint32 JSONCParser::parseObject(int depth)
{
    const quint32 index = open(code(Case::object), depth);
    quint32 members = 0;

    auto readMember = [&] {
        // Both callers have checked that the current token is a string, so this adds exactly one
        // scalar node.
        parseValue(depth + 1);  // the name
        const Token& colon = m_scanner.token();
        if (colon.kind != Kind::colon)
            throw ParsingError::unexpectedToken(colon.kind, Kind::colon, colon.loc);
        nextToken();
        parseValue(depth + 1);
        ++members;
    };

    for (;;) {
        const Token& token = m_scanner.token();
        const bool first = members == 0;
        switch (token.kind) {
        case Kind::rightBrace: {
            // Looked up again by index, since adding the children may have moved the array.
            Node& node = m_nodes[index];
            node.close = positionOf(token, m_scanner.scanner().string());
            // {"a":1,"b":[2]} gives nodes 0 to 5: object, "a", 1, "b", array, 2. The object gets
            // children 4 and next 6; the inner array gets children 1 and next 6.
            node.children = members * 2;
            node.next = quint32(m_nodes.size());
            nextToken();
            return index;
        }
        case Kind::eof:
            throw ParsingError::unexpectedToken(token.kind, Kind::rightBrace, token.loc);
        case Kind::comma:
            if (first)
                throw ParsingError::valueExpected(token.kind, token.loc);
            {
                // Insisting on a name after the comma is what rejects a trailing comma, as in
                // {"a":1,}.
                const Token& name = nextToken();
                if (name.kind != Kind::string)
                    throw ParsingError::memberNameExpected(name.kind, name.loc);
            }
            readMember();
            break;
        case Kind::string:
            if (!first)
                throw ParsingError::unexpectedToken(token.kind, Kind::comma, token.loc);
            readMember();
            break;
        default:
            if (first)
                throw ParsingError::memberNameExpected(token.kind, token.loc);
            throw ParsingError::unexpectedToken(token.kind, Kind::comma, token.loc);
        }
    }
}

quint32 JSONCParser::parseArray(int depth)
{
    const quint32 index = open(code(Case::array), depth);
    quint32 elements = 0;

    for (;;) {
        const Token& token = m_scanner.token();
        const bool first = elements == 0;
        switch (token.kind) {
        case Kind::rightBracket: {
            Node& node = m_nodes[index];
            node.close = positionOf(token, m_scanner.scanner().string());
            node.children = elements;
            node.next = quint32(m_nodes.size());
            nextToken();
            return index;
        }
        case Kind::eof:
            throw ParsingError::unexpectedToken(token.kind, Kind::rightBracket, token.loc);
        case Kind::comma:
            if (first)
                throw ParsingError::valueExpected(token.kind, token.loc);
            // In [1,] the current token is now the bracket, which parseValue() rejects, so a
            // trailing comma fails here too.
            nextToken();
            parseValue(depth + 1);
            ++elements;
            break;
        default:
            // Only the first element may come without a comma: [1 2] fails at the 2.
            if (!first)
                throw ParsingError::unexpectedToken(token.kind, Kind::comma, token.loc);
            parseValue(depth + 1);
            ++elements;
            break;
        }
    }
}

JSONCScanner::Token JSONCParser::Value::closing() const
{
    const Node& self = node();
    // A scalar's close position was never set, and its zeros would wrongly rescan the first token
    // of the text.
    if (self.kind != code(Case::object) && self.kind != code(Case::array))
        return Token{};
    return m_parser->tokenAt(self.close);
}

std::vector<JSONCParser::Value> JSONCParser::Value::children() const
{
    std::vector<Value> out;
    const Node& self = node();
    out.reserve(self.children);
    // The first child directly follows its parent; next then skips each child's whole subtree. The
    // last child's next may lie past the array, so the count ends the loop, not the index.
    quint32 child = m_index + 1;
    for (quint32 i = 0; i < self.children; ++i) {
        out.push_back(Value(m_parser, child));
        child = m_parser->m_nodes[child].next;
    }
    return out;
}

std::vector<JSONCParser::Value> JSONCParser::Value::elements() const
{
    // Without the check an object would return its names and values mixed together as elements.
    return kind() == Case::array ? children() : std::vector<Value>();
}

std::vector<JSONCParser::Member> JSONCParser::Value::members() const
{
    std::vector<Member> out;
    if (kind() != Case::object)
        return out;
    const std::vector<Value> all = children();
    out.reserve(all.size() / 2);
    // Names sit at even places and their values right after them.
    for (std::size_t i = 0; i + 1 < all.size(); i += 2)
        out.push_back(Member{all[i], all[i + 1]});
    return out;
}
