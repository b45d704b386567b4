#pragma once

#include <QObject>

class Components;

// Start-up and quit of the program.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(Components& components, QObject* parent = nullptr);

    // The steps that run once the application is up.
    void applicationDidFinishLaunching();
    // The quit order: stop the services, then the last log lines, then mark the run clean,
    // then stop the log.
    void applicationWillTerminate();

private:
    Components& m_components;
    bool m_terminated = false;
};
