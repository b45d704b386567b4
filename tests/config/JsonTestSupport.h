#pragma once

#include "config/coding/Coding.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <gtest/gtest.h>

#include <string>

// A JSON value from test text; a test with malformed text fails at once.
inline JsonValue json(const char* text)
{
    Result<JsonValue> value = JsonParser::parse(QByteArrayView(text));
    if (!value) {
        ADD_FAILURE() << "bad test JSON: " << text << ": " << value.message().toStdString();
        return JsonValue();
    }
    return std::move(value).value();
}

inline std::string compact(const JsonValue& value)
{
    return JsonWriter::write(value).toStdString();
}

template <class T>
DecodeResult<T> decodeText(const char* text, CodingPath path = {})
{
    return decodeJson<T>(json(text), std::move(path));
}

// The message a failed reading shows, or "(ok)".
template <class T>
std::string messageOf(const DecodeResult<T>& result)
{
    return result ? std::string("(ok)") : result.error().configurationMessage().toStdString();
}

inline CodingPath keys(std::initializer_list<const char*> names)
{
    CodingPath path;
    for (const char* name : names)
        path.append(CodingKey::key(QString::fromUtf8(name)));
    return path;
}
