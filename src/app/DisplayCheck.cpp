#include "app/DisplayCheck.h"

#include <QList>
#include <QMessageLogger>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldLock;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
bool holding = false;

QString environmentValue(const char* name)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QStringLiteral("unset") : QString::fromLocal8Bit(value);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt's last word when no platform plugin could start: no display to show anything on.
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "tervalin: cannot open a display (DISPLAY: %s, WAYLAND_DISPLAY: %s)\n",
                     qPrintable(environmentValue("DISPLAY")), qPrintable(environmentValue("WAYLAND_DISPLAY")));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other fatal error is reported as it always is (Qt aborts after the handler).
        if (previousHandler)
            previousHandler(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.append({type, QByteArray(context.category ? context.category : "default"), text});
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    previousHandler = qInstallMessageHandler(holdMessage);
    holding = true;
}

DisplayCheck::~DisplayCheck()
{
    release();
}

void DisplayCheck::release()
{
    if (!holding)
        return;
    holding = false;
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        messages.swap(held);
    }
    // Through Qt again, so that they reach the handler in place now (Qt's own when none was).
    for (const HeldMessage& message : messages) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(message.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(message.text));
            break;
        case QtWarningMsg:
        case QtFatalMsg:
            logger.warning("%s", qUtf8Printable(message.text));
            break;
        case QtCriticalMsg:
            logger.critical("%s", qUtf8Printable(message.text));
            break;
        }
    }
}
