/*
 * Posts work to the application object's thread as an event; async() never runs it itself.
 */
#include "base/MainQueue.h"

#include <QCoreApplication>
#include <QMetaObject>

void MainQueue::async(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}
