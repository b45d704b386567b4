/*
 * Writes gather in a pending list, and each one hands the whole list to Qt's clipboard as new MIME
 * data, because Qt replaces the contents rather than adding to them. clearContents() empties the
 * list; without it, types set earlier are published again beside the new one. Reads ask the live
 * clipboard and not the list, so they see what other programs put there. Without a QGuiApplication
 * writes return false and reads come back empty.
 */
#include "platform/pasteboard/linux/QtPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
QClipboard* clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}
}  // namespace

QtPasteboard::QtPasteboard()
{
    connectClipboard();
}

QtPasteboard::~QtPasteboard()
{
    QObject::disconnect(m_connection);
}

void QtPasteboard::connectClipboard()
{
    // The writes call this too, so an object made before the application is connected later; the
    // check keeps it to one connection, as two would count each change twice.
    if (m_connection)
        return;
    if (QClipboard* board = clipboard()) {
        m_connection = QObject::connect(board, &QClipboard::dataChanged, board, [this] { ++m_changeCount; });
    }
}

void QtPasteboard::clearContents()
{
    connectClipboard();
    m_pending.clear();
    if (QClipboard* board = clipboard())
        board->clear();
}

bool QtPasteboard::publish()
{
    QClipboard* board = clipboard();
    if (!board)
        return false;
    auto* mime = new QMimeData;
    for (const auto& item : m_pending) {
        if (item.first == plainTextType()) {
            mime->setText(QString::fromUtf8(item.second));
        } else {
            mime->setData(item.first, item.second);
        }
    }
    // The clipboard takes ownership of the MIME data, so it is not deleted here.
    board->setMimeData(mime);
    return true;
}

bool QtPasteboard::setData(const QByteArray& data, const QString& type)
{
    connectClipboard();
    bool replaced = false;
    for (auto& item : m_pending) {
        if (item.first == type) {
            item.second = data;
            replaced = true;
        }
    }
    if (!replaced)
        m_pending.append({type, data});
    return publish();
}

bool QtPasteboard::setString(const QString& text)
{
    return setData(text.toUtf8(), plainTextType());
}

QStringList QtPasteboard::types() const
{
    QClipboard* board = clipboard();
    const QMimeData* mime = board ? board->mimeData() : nullptr;
    return mime ? mime->formats() : QStringList();
}

std::optional<QByteArray> QtPasteboard::data(const QString& type) const
{
    QClipboard* board = clipboard();
    const QMimeData* mime = board ? board->mimeData() : nullptr;
    if (!mime || !mime->hasFormat(type))
        return std::nullopt;
    return mime->data(type);
}

std::optional<QString> QtPasteboard::string() const
{
    QClipboard* board = clipboard();
    const QMimeData* mime = board ? board->mimeData() : nullptr;
    if (!mime || !mime->hasText())
        return std::nullopt;
    return mime->text();
}
