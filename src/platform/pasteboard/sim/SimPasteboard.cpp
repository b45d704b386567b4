/*
 * A list of type and bytes pairs acts as the clipboard, with one entry for a type: setting it
 * again replaces the bytes in place. Text is kept as UTF-8 under the plain text type, so string()
 * and data() read the same entry.
 */
#include "platform/pasteboard/sim/SimPasteboard.h"

void SimPasteboard::clearContents()
{
    m_items.clear();
    ++m_changeCount;
}

bool SimPasteboard::setData(const QByteArray& data, const QString& type)
{
    if (!m_writable)
        return false;
    for (auto& item : m_items) {
        if (item.first == type) {
            item.second = data;
            return true;
        }
    }
    m_items.append({type, data});
    return true;
}

bool SimPasteboard::setString(const QString& text)
{
    return setData(text.toUtf8(), plainTextType());
}

QStringList SimPasteboard::types() const
{
    QStringList out;
    for (const auto& item : m_items)
        out << item.first;
    return out;
}

std::optional<QByteArray> SimPasteboard::data(const QString& type) const
{
    for (const auto& item : m_items) {
        if (item.first == type)
            return item.second;
    }
    return std::nullopt;
}

std::optional<QString> SimPasteboard::string() const
{
    const std::optional<QByteArray> bytes = data(plainTextType());
    return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
}

void SimPasteboard::takeFromOtherProgram(const QString& text)
{
    // The clear raises the count even while writes are made to fail; the text is then refused and
    // the clipboard stays empty.
    clearContents();
    setString(text);
}
