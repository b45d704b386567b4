#pragma once

#include <QObject>

class ConfigurationState;
struct Platform;

// Start-up and quit of the program.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(Platform& platform, ConfigurationState& configuration, QObject* parent = nullptr);

    // The steps that run once the application is up.
    void applicationDidFinishLaunching();
    // The quit order: stop the services, then the last log lines, then mark the run clean,
    // then stop the log.
    void applicationWillTerminate();

private:
    Platform& m_platform;
    ConfigurationState& m_configuration;
    bool m_terminated = false;
};
