/*
 * Builds decoding errors and turns them into localised text. The factories put a type name, key or
 * message into one shared detail string beside the path, and the kind decides how description()
 * words it; configurationMessage() then adds a prefix for custom errors alone.
 */
#include "config/coding/DecodingError.h"

QString CustomDecodingError::errorDescription() const
{
    // Both texts go into one arg() call, so a "%2" inside the error text is not taken for a
    // placeholder.
    return QCoreApplication::translate("CustomDecodingError", "%1 (%2)")
        .arg(error, codingPathText(codingPath));
}

DecodingError DecodingError::typeMismatch(QString expectedType, CodingPath path)
{
    return {Kind::typeMismatch, std::move(expectedType), std::move(path)};
}

DecodingError DecodingError::keyNotFound(QString key, CodingPath path)
{
    return {Kind::keyNotFound, std::move(key), std::move(path)};
}

DecodingError DecodingError::valueNotFound(QString expectedType, CodingPath path)
{
    return {Kind::valueNotFound, std::move(expectedType), std::move(path)};
}

DecodingError DecodingError::dataCorrupted(QString detail, CodingPath path)
{
    return {Kind::dataCorrupted, std::move(detail), std::move(path)};
}

DecodingError DecodingError::custom(CustomDecodingError error)
{
    // customError() rebuilds an equal error from these two fields.
    return {Kind::custom, std::move(error.error), std::move(error.codingPath)};
}

QString DecodingError::description() const
{
    const QString path = codingPathText(m_path);
    switch (m_kind) {
    case Kind::typeMismatch:
        return tr("Type mismatch: expected %1 at %2").arg(m_detail, path);
    case Kind::keyNotFound:
        return tr("Missing key %1 at %2").arg(m_detail, path);
    case Kind::valueNotFound:
        return tr("Expected %1 but found null at %2").arg(m_detail, path);
    case Kind::dataCorrupted:
        return path.isEmpty() ? m_detail : tr("%1 at %2").arg(m_detail, path);
    case Kind::custom:
        // The path is already part of this text.
        return customError().errorDescription();
    }
    // Reached only if m_kind holds none of the enumerators, as each case above returns.
    return m_detail;
}

QString DecodingError::configurationMessage() const
{
    return m_kind == Kind::custom ? invalidJsonMessage(description()) : description();
}

QString invalidJsonMessage(const QString& description)
{
    return QCoreApplication::translate("DecodingError", "Invalid JSON: %1").arg(description);
}
