#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/Components.h"
#include "app/DisplayCheck.h"
#include "app/QuitSignals.h"
#include "app/SingleInstance.h"
#include "net/HttpsClient.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/appinfo/BuildInfo.h"
#include "platform/network/NetworkSlot.h"
#include "platform/paths/Paths.h"
#include "platform/session/linux/SessionBusAddress.h"
#include "textrecognition/OcrHelper.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    // First of all: the text-recognition child never becomes an application, so it never
    // reaches the running instance.
    runOCRHelperIfRequested(argc, argv);
    // Before Qt or any library connects to a bus: never one started just for the program.
    connectOnlyToAnExistingSessionBus();

    // Qt takes its own options (-style, -reverse, ...) out of what it is given, also after "--":
    // it is given only what comes before, so that every name after "--" stays a file.
    int endOfOptions = argc;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            endOfOptions = i;
            break;
        }
    }
    // The command line is read before anything starts: "--help", "--version" and every error
    // need no display, bus or running copy. Qt's own options are Qt's to read.
    {
        QStringList early;
        for (int i = 1; i < argc; ++i)
            early << QString::fromLocal8Bit(argv[i]);
        const CommandLine line =
            CommandLine::parse(CommandLine::withoutToolkitOptions(early), QDir::currentPath());
        if (!line.ok()) {
            std::fprintf(stderr, "tervalin: %s\n%s\n", qPrintable(line.error), qPrintable(CommandLine::usage()));
            return 2;
        }
        if (line.help) {
            std::printf("%s\n", qPrintable(CommandLine::helpText()));
            return 0;
        }
        if (line.version) {
            std::printf("%s %s\n", TERVALIN_APP_NAME, TERVALIN_VERSION);
            return 0;
        }
    }
    // Qt changes the count as it takes its options out.
    int qtArgumentCount = endOfOptions;
    DisplayCheck displayCheck;
    QApplication application(qtArgumentCount, argv);
    displayCheck.release();
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    for (int i = endOfOptions; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A command line that cannot be followed does nothing at all, here or in a running copy.
    const CommandLine commandLine = CommandLine::parse(arguments, QDir::currentPath());
    if (!commandLine.ok()) {
        std::fprintf(stderr, "tervalin: %s\n%s\n", qPrintable(commandLine.error),
                     qPrintable(CommandLine::usage()));
        return 2;
    }
    // Taken now: a relaunch starts this same file again.
    const QString executablePath = QApplication::applicationFilePath();

    // Only the process's own name and folders until the running copy, if any, has been found: a
    // launch that hands over to it must not touch the desktop session (loading the compositor
    // scripts again would take them from the running copy).
    const Platform::ProcessBasics basics = Platform::hostBasics();
    const AppInfoManager info(basics.appInfo);
    QApplication::setApplicationName(info.appName());
    QApplication::setApplicationVersion(info.appVersion());
    QApplication::setDesktopFileName(info.bundleIdentifier());

    SingleInstance instance;
    const Result<QString> runtimeFolder = basics.paths.temporaryFolder();
    switch (instance.claim(commandLine, runtimeFolder ? runtimeFolder.value() : QString())) {
    case SingleInstance::Claim::first:
        break;
    case SingleInstance::Claim::forwarded:
        return 0;
    case SingleInstance::Claim::refused:
        std::fprintf(stderr, "%s\n", qPrintable(instance.refusal()));
        return 1;
    case SingleInstance::Claim::running:
        std::fprintf(stderr, "%s is already running.\n", qPrintable(info.appName()));
        return 1;
    case SingleInstance::Claim::unanswered:
        std::fprintf(
            stderr,
            "%s could not reach its running copy: %s holds its bus name %s and did not answer within %d s.\n",
            qPrintable(info.appName()), qPrintable(instance.holder()), SingleInstance::kServiceName,
            SingleInstance::kAnswerTimeoutMs / 1000);
        return 1;
    case SingleInstance::Claim::failed:
        std::fprintf(stderr, "%s could not tell whether it is already running.\n",
                     qPrintable(info.appName()));
        return 1;
    }

    Platform& platform = Platform::host();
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
    AppDelegate delegate(components, {.commandLine = commandLine,
                                      .executablePath = executablePath,
                                      .processIdentifier = qint64(::getpid()),
                                      .terminate = [] { QCoreApplication::quit(); }});
    instance.onActivate = [&delegate] { (void)delegate.applicationShouldHandleReopen(); };
    instance.onOpen = [&delegate](const QList<QUrl>& urls) { return delegate.openUrls(urls); };
    instance.onShowSettings = [&delegate] { delegate.showSettingsWindow(); };
    instance.onAction = [&delegate](const QString& name) { delegate.runNamedAction(name); };
    QuitSignals quitSignals;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &delegate,
                     &AppDelegate::applicationWillTerminate);
    // The command line's files and actions are taken up at the end of the start-up.
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
