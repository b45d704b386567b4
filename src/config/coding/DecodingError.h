#pragma once

#include "config/coding/CodingPath.h"

#include <QCoreApplication>
#include <QString>

// The error of a reader that was given a value of the right JSON type whose content it
// cannot accept (a hexadecimal identifier that does not parse, a distance text without a
// unit it knows). It carries the path of that value.
struct CustomDecodingError {
    CodingPath codingPath;
    // The underlying error's localised description.
    QString error;

    QString description() const { return error; }
    // "<underlying description> (<path text>)".
    QString errorDescription() const;
};

// Why a configuration value could not be read, and where.
//
// Kinds:
// - typeMismatch: the value has another JSON type than the reader expects; expectedType()
//   names what was expected (one of the CodingTypeName texts of config/coding/Coding.h).
//   The path is that of the value.
// - keyNotFound: a required key is missing; key() names it and the path is that of the
//   object that lacks it.
// - valueNotFound: a required value is JSON null; expectedType() names what was expected.
// - dataCorrupted: the value has the right type but is not one the reader knows (an
//   enumeration text outside its cases, a number outside the range of its type).
// - custom: a CustomDecodingError.
class DecodingError {
    Q_DECLARE_TR_FUNCTIONS(DecodingError)

public:
    enum class Kind { typeMismatch, keyNotFound, valueNotFound, dataCorrupted, custom };

    static DecodingError typeMismatch(QString expectedType, CodingPath path);
    static DecodingError keyNotFound(QString key, CodingPath path);
    static DecodingError valueNotFound(QString expectedType, CodingPath path);
    static DecodingError dataCorrupted(QString detail, CodingPath path);
    static DecodingError custom(CustomDecodingError error);

    Kind kind() const { return m_kind; }
    const CodingPath& codingPath() const { return m_path; }
    const QString& expectedType() const { return m_detail; }
    const QString& key() const { return m_detail; }
    // dataCorrupted: what is wrong with the value; custom: the underlying description.
    const QString& detail() const { return m_detail; }
    CustomDecodingError customError() const { return {m_path, m_detail}; }

    // The error's own localised text:
    // - typeMismatch: "Type mismatch: expected <type> at <path>"
    // - keyNotFound: "Missing key <key> at <path>"
    // - valueNotFound: "Expected <type> but found null at <path>"
    // - dataCorrupted: "<detail> at <path>", or the detail alone at the root
    // - custom: "<underlying description> (<path>)"
    QString description() const;

    // The text shown when a configuration document fails to read with this error: the
    // description, except for a custom error, which reads "Invalid JSON: <description>".
    QString configurationMessage() const;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;

private:
    DecodingError(Kind kind, QString detail, CodingPath path)
        : m_kind(kind), m_detail(std::move(detail)), m_path(std::move(path))
    {}

    Kind m_kind;
    QString m_detail;
    CodingPath m_path;
};

// "Invalid JSON: <description>", for a document that fails before or outside decoding (a
// syntax error, text that is not UTF-8) as well as for custom decoding errors.
QString invalidJsonMessage(const QString& description);
