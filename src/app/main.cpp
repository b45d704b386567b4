#include "app/AppDelegate.h"
#include "app/Components.h"
#include "app/QuitSignals.h"
#include "net/HttpsClient.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/network/NetworkSlot.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Platform& platform = Platform::host();
    const AppInfoManager info(platform.system.appInfo);
    QApplication::setApplicationName(info.appName());
    QApplication::setApplicationVersion(info.appVersion());
    QApplication::setQuitOnLastWindowClosed(false);

    // The network facility: the HTTPS client, trusting the system's certificate authorities.
    // Quitting cancels its requests in flight and joins its threads.
    auto* network =
        new HttpsClient({.trust = TlsTrust::systemBundle(),
                         .userAgent = QStringLiteral("Tervalin/%1").arg(info.appVersion()).toUtf8(),
                         .workers = 4});
    hostNetworkSlot().install(network);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [network] { network->shutdown(); });

    // Never destroyed: the log's and the watchdog's threads, and the reapers of child
    // processes, may still reach the components while the process ends.
    Components& components = *new Components(platform);
    AppDelegate delegate(components);
    QuitSignals quitSignals;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return application.exec();
}
