#pragma once

#include "config/coding/Coding.h"

#include <QDebug>
#include <QHashFunctions>
#include <QList>

#include <optional>

// A field that the file may hold as one value or as a list of values.
//
// Reading: a list of T, or else one T kept as a one-element list. When both fail, a value
// that is not an array reports the error of reading one T (a number where a list of objects
// may stand is a mismatch for one object), and an array reports the error of its failing
// element. Writing: a one-element list as its element alone, any other
// list (the empty one included) as an array, and an absent list as null; owners leave the
// key out instead of writing null. An empty list is not an absent one.
template <class T>
struct SingleValueOrArray {
    std::optional<QList<T>> wrappedValue;

    SingleValueOrArray() = default;
    SingleValueOrArray(std::optional<QList<T>> value) : wrappedValue(std::move(value)) {}

    static SingleValueOrArray decode(Decoder& decoder)
    {
        DecodeResult<QList<T>> list = decoder.tryDecode<QList<T>>();
        if (list)
            return SingleValueOrArray(std::move(list).value());
        // An array that fails as a list reports the fault of its element: reading the whole
        // array as one T would only say that an array is not a T.
        if (decoder.json().isArray()) {
            if (DecodeResult<T> one = decoder.tryDecode<T>())
                return SingleValueOrArray(QList<T>{std::move(one).value()});
            decoder.fail(list.error());
            return {};
        }
        T one = decoder.decode<T>();
        if (decoder.failed())
            return {};
        return SingleValueOrArray(QList<T>{std::move(one)});
    }

    JsonValue toJson() const
    {
        if (!wrappedValue)
            return JsonValue();
        if (wrappedValue->size() == 1)
            return encodeJson(wrappedValue->front());
        return encodeJson(*wrappedValue);
    }

    // The list's description, or "nil" when absent.
    QString description() const
    {
        if (!wrappedValue)
            return QStringLiteral("nil");
        QString text;
        QDebug(&text).nospace().noquote() << *wrappedValue;
        return text;
    }

    friend bool operator==(const SingleValueOrArray&, const SingleValueOrArray&) = default;

    friend std::size_t qHash(const SingleValueOrArray& value, std::size_t seed = 0)
    {
        if (!value.wrappedValue)
            return qHash(false, seed);
        return qHashMulti(seed, true, *value.wrappedValue);
    }
};
