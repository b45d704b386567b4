#include "platform/windowserver/linux/LinuxWindowServer.h"

#include <QGuiApplication>

bool LinuxWindowServer::canCaptureScreen() const
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           QGuiApplication::primaryScreen() != nullptr;
}
