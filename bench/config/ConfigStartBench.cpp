// A start with a large configuration as a user's grows: 100,000 schemes, each with several
// conditions (devices and applications), button mappings (clicks, modifiers, keystrokes),
// scrolling and pointer sections. Loads it through the program's own configuration store
// (read, decode, normalise, publish, and the rewrite that normalising causes) and prints the
// time the load took, the CPU time it used and the process's peak resident memory, beside a
// floor: the same file read and run through the same JSON reader, keeping nothing. Each
// measurement runs in a process of its own, so that a peak is that load's alone; the figures
// are the minimum, median and maximum over the runs.
//
//   config_start_bench [--schemes N] [--runs N]
//
// Targets: the load under one second on a quiet machine, the peak under 150 MB.
#include "base/RegularFile.h"
#include "config/state/ConfigurationState.h"
#include "platform/paths/Paths.h"
#include "platform/sim/SimPlatform.h"
#include "json/JsonParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <vector>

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

// The CPU time the process has used so far, user and system, in milliseconds.
double cpuMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One measurement, as a child prints it: "<wall ms> <cpu ms> <peak MB> <longest main-thread turn ms>".
struct Figures {
    double wall = 0;
    double cpu = 0;
    double peak = 0;
    double turn = 0;
};

void printFigures(const Figures& figures)
{
    std::printf("%.1f %.1f %.1f %.1f\n", figures.wall, figures.cpu, figures.peak, figures.turn);
}

// The program's load, as it starts: off the main thread, whose longest turn meanwhile is
// measured (the time the interface could not answer).
int loadOnce(const QString& root)
{
    SimPlatform sim(root);
    ConfigurationState configuration(sim.platform);
    const double cpuBefore = cpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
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
    const Figures figures{double(timer.nsecsElapsed()) / 1e6, cpuMilliseconds() - cpuBefore,
                          double(statusKilobytes("VmHWM:")) / 1024, double(longestTurn) / 1e6};
    if (!configuration.isInForce() || configuration.refusal()) {
        std::fprintf(stderr, "the configuration was not read: %s\n",
                     qPrintable(configuration.refusal().value_or(QStringLiteral("?"))));
        return 1;
    }
    printFigures(figures);
    return 0;
}

// The floor: the file read and parsed by the same JSON reader, each scheme dropped as it is read.
int floorOnce(const QString& path)
{
    const double cpuBefore = cpuMilliseconds();
    QElapsedTimer timer;
    timer.start();
    const Result<QByteArray, FileReadError> file = readRegularFile(path, kMaxConfigurationBytes);
    if (!file) {
        std::fprintf(stderr, "could not read %s\n", qPrintable(path));
        return 1;
    }
    std::size_t elements = 0;
    const JsonParser::ElementSink sink{"schemes", [] {}, [&](JsonValue&&, std::size_t) { ++elements; }};
    const auto parsed = JsonParser::parseLocated(std::string_view(file.value().constData(), std::size_t(file.value().size())), sink);
    if (!parsed || elements == 0) {
        std::fprintf(stderr, "could not parse %s\n", qPrintable(path));
        return 1;
    }
    printFigures({double(timer.nsecsElapsed()) / 1e6, cpuMilliseconds() - cpuBefore,
                  double(statusKilobytes("VmHWM:")) / 1024, 0});
    return 0;
}

// Runs this program as a child for one measurement.
std::optional<Figures> measure(const QString& mode, const QString& argument)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, argument});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (fields.size() != 4)
        return std::nullopt;
    return Figures{fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
}

// "min / median / max" of one figure over the runs.
QByteArray spread(std::vector<Figures> runs, double Figures::*figure, int decimals)
{
    std::sort(runs.begin(), runs.end(), [&](const Figures& a, const Figures& b) { return a.*figure < b.*figure; });
    const auto text = [&](const Figures& f) { return QByteArray::number(f.*figure, 'f', decimals); };
    return text(runs.front()) + " / " + text(runs[runs.size() / 2]) + " / " + text(runs.back());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--load-once"))
        return loadOnce(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--floor-once"))
        return floorOnce(arguments[2]);

    const auto option = [&](const char* name, int fallback) {
        const qsizetype at = arguments.indexOf(QString::fromLatin1(name));
        return at > 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    };
    const int count = option("--schemes", 100000);
    const int runs = std::max(1, option("--runs", 5));

    QTemporaryDir root;
    const QString path = configurationFilePath(SimPlatform(root.path()).paths);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray text = userConfiguration(count);
    const auto writeFile = [&] {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    std::printf("%d schemes (%.1f MB of text), %d runs each, min / median / max\n", count,
                double(text.size()) / (1024 * 1024), runs);

    std::vector<Figures> loads;
    std::vector<Figures> floors;
    for (int i = 0; i < runs; ++i) {
        // Each load starts from the user's text (a normalising load rewrites it).
        if (!writeFile()) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        const std::optional<Figures> load = measure(QStringLiteral("--load-once"), root.path());
        const std::optional<Figures> floor = measure(QStringLiteral("--floor-once"), path);
        if (!load || !floor) {
            std::fprintf(stderr, "a measuring run failed\n");
            return 1;
        }
        loads.push_back(*load);
        floors.push_back(*floor);
    }
    std::printf("load:  %s ms, CPU %s ms, peak %s MB, the main thread's longest turn %s ms\n",
                spread(loads, &Figures::wall, 0).constData(), spread(loads, &Figures::cpu, 0).constData(),
                spread(loads, &Figures::peak, 0).constData(), spread(loads, &Figures::turn, 0).constData());
    std::printf("floor: %s ms, CPU %s ms, peak %s MB (the file read and parsed, nothing kept)\n",
                spread(floors, &Figures::wall, 0).constData(), spread(floors, &Figures::cpu, 0).constData(),
                spread(floors, &Figures::peak, 0).constData());
    return 0;
}
