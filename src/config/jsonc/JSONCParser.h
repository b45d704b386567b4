#pragma once

#include "config/jsonc/JSONCScanner.h"

#include <string_view>
#include <vector>

// A recursive-descent parser for JSON with comments. It checks strict JSON syntax, builds a
// syntax tree whose nodes keep the tokens they were read from, and collects the comments.
// Errors are thrown as ParsingError; Notewright turns them into values.
//
// The tree lives in the parser, in one flat array in text order, so that reading a large
// file costs no allocation per node and dropping the tree recurses nowhere. Value is a
// handle to one node; it stays valid while the parser that built it lives unchanged.
class JSONCParser {
public:
    using Token = JSONCScanner::Token;

    // Arrays and objects nested deeper than this are rejected, so the recursion stays
    // within the stack.
    static constexpr int MaxDepth = 512;

    class Value;
    struct Member;

    explicit JSONCParser(std::string_view text);

    const JSONCScanner& scanner() const { return m_scanner; }

    // Scans to the next token that is not a comment, collecting the comments on the way.
    const Token& nextToken();
    // Parses the value at the current token; leaves the token after it current.
    Value parseValue();
    Value parseObject();
    Value parseArray();

    // The node of the first value parsed: the whole text's value once it has been read.
    Value root() const;

    // The comments met so far, in text order.
    const std::vector<Token>& comments() const { return m_comments; }

private:
    friend class Value;

    // A node holds where its tokens start, not the tokens: a token is found again by scanning
    // from its start, which gives the same token, and this keeps the tree small enough that
    // reading a file does not churn large allocations.
    struct Position {
        quint64 byte = 0;
        quint64 character = 0;
    };
    struct Node {
        Position open;
        Position close;  // containers only
        // The node after this one's subtree: its next sibling, when it has one.
        quint32 next = 0;
        // Elements, or names and values of members (two nodes each).
        quint32 children = 0;
        quint8 kind = 0;
    };

    Token tokenAt(Position at) const;
    static Position positionOf(const Token& token, std::string_view text);

    quint32 parseValue(int depth);
    quint32 parseObject(int depth);
    quint32 parseArray(int depth);
    quint32 scalar(quint8 kind);
    quint32 open(quint8 kind, int depth);
    Value handle(quint32 index) const;

    JSONCScanner m_scanner;
    std::vector<Token> m_comments;
    std::vector<Node> m_nodes;
};

// One node of the syntax tree: an object, an array or a scalar, with its tokens.
class JSONCParser::Value {
public:
    enum class Case : quint8 { object, array, string, number, trueLiteral, falseLiteral, nullLiteral };

    Case kind() const { return Case(node().kind); }
    // The scalar's token, or the opening '{' or '['.
    Token token() const { return m_parser->tokenAt(node().open); }
    Token leftBrace() const { return token(); }
    Token rightBrace() const { return closing(); }
    Token leftBracket() const { return token(); }
    Token rightBracket() const { return closing(); }

    // An array's elements; empty for anything else.
    std::vector<Value> elements() const;
    // An object's members in text order, duplicate names kept; empty for anything else.
    std::vector<Member> members() const;

private:
    friend class JSONCParser;
    Value(const JSONCParser* parser, quint32 index) : m_parser(parser), m_index(index) {}
    const Node& node() const { return m_parser->m_nodes[m_index]; }
    Token closing() const;
    std::vector<Value> children() const;

    const JSONCParser* m_parser;
    quint32 m_index;
};

struct JSONCParser::Member {
    Value name;  // always the string case
    Value value;
};
