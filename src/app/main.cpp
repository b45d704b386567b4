#include "app/AppDelegate.h"
#include "app/Components.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "net/HttpsClient.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/network/NetworkSlot.h"
#include "platform/paths/Paths.h"
#include "platform/session/linux/SessionBusAddress.h"
#include "textrecognition/OcrHelper.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    // First of all: the text-recognition child never becomes an application, so it never
    // reaches the running instance.
    runOCRHelperIfRequested(argc, argv);
    // Before Qt or any library connects to a bus: never one started just for the program.
    connectOnlyToAnExistingSessionBus();

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Taken now: a relaunch starts this same file again.
    const QString executablePath = QApplication::applicationFilePath();

    Platform& platform = Platform::host();
    const AppInfoManager info(platform.system.appInfo);
    QApplication::setApplicationName(info.appName());
    QApplication::setApplicationVersion(info.appVersion());
    QApplication::setDesktopFileName(info.bundleIdentifier());

    SingleInstance instance;
    const Result<QString> runtimeFolder = platform.system.paths.temporaryFolder();
    switch (instance.claim(arguments, runtimeFolder ? runtimeFolder.value() : QString())) {
    case SingleInstance::Claim::first:
        break;
    case SingleInstance::Claim::forwarded:
        return 0;
    case SingleInstance::Claim::running:
        std::fprintf(stderr, "%s is already running.\n", qPrintable(info.appName()));
        return 1;
    case SingleInstance::Claim::failed:
        std::fprintf(stderr, "%s could not tell whether it is already running.\n",
                     qPrintable(info.appName()));
        return 1;
    }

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
    AppDelegate delegate(components, {.arguments = arguments,
                                      .executablePath = executablePath,
                                      .processIdentifier = qint64(::getpid()),
                                      .terminate = [] { QCoreApplication::quit(); }});
    instance.onActivate = [&delegate] { (void)delegate.applicationShouldHandleReopen(); };
    instance.onOpen = [&delegate](const QList<QUrl>& urls) { delegate.openUrls(urls); };
    QuitSignals quitSignals;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);
    const QList<QUrl> files = SingleInstance::fileArguments(arguments);
    QTimer::singleShot(0, &delegate, [&delegate, files] {
        delegate.applicationDidFinishLaunching();
        if (!files.isEmpty())
            delegate.openUrls(files);
    });
    return application.exec();
}
