/*
 * Text takes one of two ways, chosen anew at each write: Qt's clipboard, or a blocking D-Bus call
 * to the shell. clearContents() starts a round as text only, and setData() with another type ends
 * that until the next clear. Plain text given to setData() goes through setString(), so it meets
 * the same choice.
 */
#include "platform/pasteboard/linux/GnomeShellPasteboard.h"

#include "platform/targets/linux/GnomeShellInputTargets.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>
#include <QGuiApplication>

GnomeShellPasteboard::GnomeShellPasteboard(Options options) : m_options(std::move(options))
{
    if (!m_options.focused)
        m_options.focused = [] {
            return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::focusWindow();
        };
}

void GnomeShellPasteboard::clearContents()
{
    m_textOnly = true;
    m_qt.clearContents();
}

bool GnomeShellPasteboard::setData(const QByteArray& data, const QString& type)
{
    if (type == plainTextType())
        return setString(QString::fromUtf8(data));
    m_textOnly = false;
    return m_qt.setData(data, type);
}

bool GnomeShellPasteboard::setString(const QString& text)
{
    // Once an image was set, text has to join it in Qt's clipboard, focused or not: the shell call
    // carries text alone, and the image would not go with it.
    if (m_options.focused() || !m_textOnly)
        return m_qt.setString(text);
    return setThroughShell(text);
}

bool GnomeShellPasteboard::setThroughShell(const QString& text)
{
    const QDBusReply<bool> held = m_options.bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), GnomeShellInputTargets::extensionPath(),
                                       GnomeShellInputTargets::extensionInterface(), QStringLiteral("ClipboardSetText"))
            << text,
        QDBus::Block, 1000);
    if (!held.isValid()) {
        qWarning().noquote() << QStringLiteral("cannot copy without the focus: the shell extension %1 does not answer (%2)")
                                    .arg(GnomeShellInputTargets::extensionUuid(), held.error().message());
        return false;
    }
    return held.value();
}
