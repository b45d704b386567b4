/*
 * Writes a JsonValue as JSON text by walking the tree and appending to one byte array.
 * Writer::value picks the form by type, and array and object call it again for what they contain,
 * passing a depth that serves only the indentation. Numbers are copied as stored, and strings
 * change only where JSON demands an escape.
 */
#include "json/JsonWriter.h"

#include <algorithm>
#include <string_view>

namespace {

// Appends to a byte array it does not own, which must outlive it.
class Writer {
public:
    Writer(QByteArray& out, JsonWriter::Options options)
        : m_out(out), m_pretty(options.testFlag(JsonWriter::Pretty)),
          m_sorted(options.testFlag(JsonWriter::SortedKeys))
    {}

    void value(const JsonValue& v, int depth)
    {
        switch (v.type()) {
        case JsonValue::Type::Null:
            m_out.append("null");
            break;
        case JsonValue::Type::Bool:
            m_out.append(*v.toBool() ? "true" : "false");
            break;
        case JsonValue::Type::Number:
            append(v.numberText());
            break;
        case JsonValue::Type::String:
            string(v.stringUtf8());
            break;
        case JsonValue::Type::Array:
            array(*v.array(), depth);
            break;
        case JsonValue::Type::Object:
            object(*v.object(), depth);
            break;
        }
    }

private:
    void append(std::string_view s) { m_out.append(s.data(), qsizetype(s.size())); }

    // Does nothing in compact output, so array and object can call it without asking. Indentation
    // is two spaces a level: depth 2 gives four.
    void newline(int depth)
    {
        if (!m_pretty)
            return;
        m_out.append('\n');
        m_out.append(QByteArray(qsizetype(depth) * 2, ' '));
    }

    void array(const JsonArray& a, int depth)
    {
        // Without this, indented output would put a line break between the brackets.
        if (a.empty()) {
            m_out.append("[]");
            return;
        }
        m_out.append('[');
        bool first = true;
        for (const JsonValue& element : a) {
            if (!first)
                m_out.append(',');
            first = false;
            newline(depth + 1);
            value(element, depth + 1);
        }
        // The closing bracket goes back to the array's own depth, one level above its elements.
        newline(depth);
        m_out.append(']');
    }

    void object(const JsonObject& o, int depth)
    {
        if (o.isEmpty()) {
            m_out.append("{}");
            return;
        }
        // Pointers are collected so that sorting neither copies members nor disturbs the object,
        // which is const.
        std::vector<const JsonObject::Member*> members;
        members.reserve(o.members().size());
        for (const auto& member : o)
            members.push_back(&member);
        if (m_sorted) {
            // The stable sort keeps duplicates in their original order, so a reader that takes the
            // last one still gets the same value. Names compare by bytes, which puts "Z" before
            // "a".
            std::stable_sort(members.begin(), members.end(),
                             [](const auto* a, const auto* b) { return a->name < b->name; });
        }
        m_out.append('{');
        bool first = true;
        for (const auto* member : members) {
            if (!first)
                m_out.append(',');
            first = false;
            newline(depth + 1);
            string(member->name);
            m_out.append(m_pretty ? " : " : ":");
            value(member->value, depth + 1);
        }
        newline(depth);
        m_out.append('}');
    }

    void string(std::string_view s)
    {
        static constexpr char hex[] = "0123456789abcdef";
        m_out.append('"');
        // Start of the bytes not yet written. For a"b, the quote at index 1 flushes "a", its
        // escape follows and run becomes 2; the "b" is written after the loop.
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            // Bytes from 0x80 up pass through, so UTF-8 sequences stay whole.
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            append(s.substr(run, i - run));
            run = i + 1;
            switch (c) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                m_out.append(escape, sizeof escape);
            }
            }
        }
        // Writes what follows the last escape, or the whole string if there was none.
        append(s.substr(run));
        m_out.append('"');
    }

    QByteArray& m_out;
    bool m_pretty;
    bool m_sorted;
};

}  // namespace

QByteArray JsonWriter::write(const JsonValue& value, Options options)
{
    QByteArray out;
    Writer(out, options).value(value, 0);
    return out;
}
