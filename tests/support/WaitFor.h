#pragma once

#include <QElapsedTimer>
#include <QThread>

#include <functional>

// Polls `done` every 20 ms until it holds or `seconds` pass.
inline bool waitFor(const std::function<bool()>& done, double seconds = 10)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000)
            return false;
        QThread::msleep(20);
    }
    return true;
}
