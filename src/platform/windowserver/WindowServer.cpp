/*
 * Capture counts as possible only in a GUI application on Qt's xcb platform with a primary screen.
 */
#include "platform/windowserver/WindowServer.h"

#include <QGuiApplication>

bool X11WindowServer::canCaptureScreen() const {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::platformName() == QLatin1String("xcb") && QGuiApplication::primaryScreen() != nullptr;
}
