// A start with a large configuration as a user's grows: 100,000 schemes, each with several
// conditions (devices and applications), button mappings (clicks, modifiers, keystrokes),
// scrolling and pointer sections. Loads it through the program's own configuration store
// (read, decode, normalise, publish, and the rewrite that normalising causes) and prints the
// time the load took and the process's peak resident memory. The load runs once per process,
// so that the peak is this load's alone; run it several times for a spread.
//
//   config_start_bench [--schemes N]
//
// Targets: the load under one second on a quiet machine, the peak under 150 MB.
#include "config/state/ConfigurationState.h"
#include "platform/paths/Paths.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// One scheme of the shapes a user's schemes have, in turn: a mouse model's buttons for an
// application, scrolling for an application started from a shell, pointer settings for an
// application, and a gesture with scrolling for any mouse or touchpad in an application. `i`
// varies the devices, applications and values. Compact JSON, as the program writes a file of
// this size.
QByteArray userScheme(int i)
{
    const QByteArray app = "\"com.example.app" + QByteArray::number(i) + "\"";
    switch (i % 4) {
    case 0:
        return R"({"if":[{"device":{"vendorID":"0x46d","productID":"0x)" + QByteArray::number(0xc000 + i % 4000, 16) +
               R"("}},{"app":)" + app +
               R"(}],"buttons":{"mappings":[{"button":3,"action":"navigateBack"},{"button":4,"command":true,)"
               R"("action":"navigateForward"}]}})";
    case 1:
        return R"({"if":{"app":)" + app + R"(,"parentApp":"com.example.shell)" + QByteArray::number(i % 50) +
               R"("},"scrolling":{"reverse":true,"speed":1.5,"smooth":true}})";
    case 2:
        return R"({"if":{"app":)" + app + R"(},"pointer":{"speed":0.)" + QByteArray::number(1 + i % 9) +
               R"(,"acceleration":0.5}})";
    default:
        return R"({"if":[{"device":{"category":"mouse"},"app":)" + app + R"(},{"device":{"category":"trackpad"},)"
               R"("app":)" + app +
               R"(}],"buttons":{"mappings":[{"scroll":"up","control":true,"action":"missionControl"}]},)"
               R"("scrolling":{"distance":"3"}})";
    }
}

QByteArray userConfiguration(int count)
{
    QByteArray text = R"({"$schema":"https://tervalin.app/1.0","schemes":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += userScheme(i);
    }
    text += "]}\n";
    return text;
}

// A line of /proc/self/status, in kB.
long statusKilobytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').front().toLong();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int count = 100000;
    const QStringList arguments = application.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--schemes")); at > 0 && at + 1 < arguments.size())
        count = arguments[at + 1].toInt();

    QTemporaryDir root;
    SimPlatform sim(root.path());
    const QString path = configurationFilePath(sim.paths);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        const QByteArray text = userConfiguration(count);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    const long before = statusKilobytes("VmRSS:");

    ConfigurationState configuration(sim.platform);
    QElapsedTimer timer;
    timer.start();
    // As the program starts: off the main thread, whose longest turn meanwhile is measured
    // (the time the interface could not answer).
    configuration.loadConfigurationInBackground();
    qint64 longestTurn = 0;
    qint64 lastTurn = timer.nsecsElapsed();
    while (configuration.loading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
        const qint64 now = timer.nsecsElapsed();
        longestTurn = std::max(longestTurn, now - lastTurn);
        lastTurn = now;
    }
    const qint64 elapsed = timer.nsecsElapsed();

    if (!configuration.isInForce() || configuration.refusal()) {
        std::fprintf(stderr, "the configuration was not read: %s\n",
                     qPrintable(configuration.refusal().value_or(QStringLiteral("?"))));
        return 1;
    }
    std::printf("%d schemes (%.1f MB of text), %lld after normalising\n", count,
                double(QFileInfo(path).size()) / (1024 * 1024), qint64(configuration.configuration().schemes.size()));
    std::printf("load: %.0f ms (the main thread's longest turn meanwhile: %.0f ms)\n", double(elapsed) / 1e6,
                double(longestTurn) / 1e6);
    std::printf("resident memory: %.0f MB before the load, %.0f MB after it, peak %.0f MB\n", double(before) / 1024,
                double(statusKilobytes("VmRSS:")) / 1024, double(statusKilobytes("VmHWM:")) / 1024);
    return 0;
}
