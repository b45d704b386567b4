#include "app/AppDelegate.h"
#include "app/QuitSignals.h"
#include "config/ConfigurationState.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Platform& platform = Platform::host();
    const AppInfoManager info(platform.system.appInfo);
    QApplication::setApplicationName(info.appName());
    QApplication::setApplicationVersion(info.appVersion());
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate(platform, ConfigurationState::shared());
    QuitSignals quitSignals;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return application.exec();
}
