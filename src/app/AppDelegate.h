#pragma once

#include <QObject>

struct Platform;

// Start-up and quit of the program.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(Platform& platform, QObject* parent = nullptr);

    // The steps that run once the application is up.
    void applicationDidFinishLaunching();
    // The quit order: stop the services, then the last log lines, then mark the run clean.
    void applicationWillTerminate();

private:
    Platform& m_platform;
    bool m_terminated = false;
};
