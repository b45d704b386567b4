#include "platform/process/linux/LinuxProcessInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

double usage(int who)
{
    rusage r{};
    if (getrusage(who, &r) != 0)
        return 0;
    return seconds(r.ru_utime) + seconds(r.ru_stime);
}

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// Fields of a /proc stat line after the command name, which may itself hold blanks and
// parentheses: the name is what lies between the first "(" and the last ")".
bool parseStat(const QByteArray& stat, QString* name, double* cpu)
{
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    *name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // fields[0] is the state (field 3 of the line); utime and stime are fields 14 and 15.
    if (fields.size() < 13)
        return false;
    bool okUser = false, okSystem = false;
    const double user = fields[11].toDouble(&okUser);
    const double system = fields[12].toDouble(&okSystem);
    if (!okUser || !okSystem)
        return false;
    static const double ticks = double(sysconf(_SC_CLK_TCK) > 0 ? sysconf(_SC_CLK_TCK) : 100);
    *cpu = (user + system) / ticks;
    return true;
}

}  // namespace

qint64 LinuxProcessInfo::processIdentifier() const
{
    return qint64(getpid());
}

QString LinuxProcessInfo::processName() const
{
    const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!target.isEmpty())
        return QFileInfo(target).fileName();
    return QString::fromUtf8(readSmallFile(QStringLiteral("/proc/self/comm"))).trimmed();
}

double LinuxProcessInfo::systemUptime() const
{
    // The monotonic clock stops while the machine sleeps, as the figures expect.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double LinuxProcessInfo::cpuTime() const
{
    return usage(RUSAGE_SELF);
}

double LinuxProcessInfo::childrenCPUTime() const
{
    return usage(RUSAGE_CHILDREN);
}

quint64 LinuxProcessInfo::currentThreadID() const
{
    return quint64(gettid());
}

std::map<quint64, ThreadCPUTime> LinuxProcessInfo::threadTimes() const
{
    std::map<quint64, ThreadCPUTime> out;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        bool ok = false;
        const quint64 id = task.toULongLong(&ok);
        if (!ok)
            continue;
        ThreadCPUTime time;
        // A thread that ended since the listing has no stat any more and is left out.
        if (!parseStat(readSmallFile(QStringLiteral("/proc/self/task/%1/stat").arg(task)), &time.name,
                       &time.cpu))
            continue;
        out.emplace(id, time);
    }
    return out;
}

std::optional<qint64> LinuxProcessInfo::physicalFootprint() const
{
    const QByteArray status = readSmallFile(QStringLiteral("/proc/self/status"));
    if (status.isEmpty())
        return std::nullopt;
    qint64 kilobytes = 0;
    bool found = false;
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("RssAnon:") && !line.startsWith("VmSwap:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2)
            continue;
        kilobytes += parts[1].toLongLong();
        found = true;
    }
    if (!found)
        return std::nullopt;
    return kilobytes * 1024;
}
