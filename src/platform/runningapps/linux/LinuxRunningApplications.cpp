/*
 * Answers questions about running processes by reading the entries below m_proc afresh on each
 * call; nothing is cached. The identifier comes from a process's environment or its executable
 * link, parent and group from one parse of its stat file, and the two searches walk the numbered
 * directories. A process can end between any two steps, so an entry that cannot be opened or read
 * mostly means "absent" or "skip this process" rather than an error.
 */
#include "platform/runningapps/linux/LinuxRunningApplications.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<QString> LinuxRunningApplications::applicationIdentifier(pid_t pid) const
{
    const QString base = m_proc + QLatin1Char('/') + QString::number(pid);
    QFile environment(base + QStringLiteral("/environ"));
    // An environment that cannot be opened is no failure: the executable link below is tried next.
    if (environment.open(QIODevice::ReadOnly)) {
        // Children inherit the variable; it names this process's application only when the
        // launcher's pid entry beside it is this process.
        const QByteArray filePrefix = "GIO_LAUNCHED_DESKTOP_FILE=";
        const QByteArray pidPrefix = "GIO_LAUNCHED_DESKTOP_FILE_PID=";
        QByteArray desktopFile;
        bool launchedAsThisProcess = false;
        // The entries are separated by NUL bytes and may come in any order, so the decision waits
        // until all are seen. The first prefix ends in '=', so it does not match the pid entry.
        for (const QByteArray& entry : environment.readAll().split('\0')) {
            if (entry.startsWith(filePrefix))
                desktopFile = entry.mid(filePrefix.size());
            else if (entry.startsWith(pidPrefix))
                launchedAsThisProcess = entry.mid(pidPrefix.size()) == QByteArray::number(pid);
        }
        if (launchedAsThisProcess) {
            // "/usr/share/applications/org.example.App.desktop" gives "org.example.App". An empty
            // path, or a bare ".desktop", leaves an empty name and falls through to the
            // executable.
            QString name = QFileInfo(QString::fromUtf8(desktopFile)).fileName();
            if (name.endsWith(QLatin1String(".desktop")))
                name.chop(8);
            if (!name.isEmpty())
                return name;
        }
    }
    const QString executable = QFileInfo(base + QStringLiteral("/exe")).symLinkTarget();
    if (executable.isEmpty())
        return std::nullopt;
    // A replaced executable reads as "/path/name (deleted)".
    QString name = QFileInfo(executable).fileName();
    if (name.endsWith(QLatin1String(" (deleted)")))
        name.chop(10);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

// Parent and group come from a single read, so the two belong to the same moment. parentProcess()
// and processGroup() each return one half.
std::optional<std::pair<pid_t, pid_t>> LinuxRunningApplications::parentAndGroup(pid_t pid) const
{
    QFile stat(m_proc + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // "pid (comm) state ppid pgrp ...": the command may itself hold ") ", so cut at the last.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    // Skipping ") " makes the state field 0, the parent field 1 and the group field 2: "42 (a) b)
    // S 1 42 ..." leaves "S 1 42 ...", so parent 1 and group 42. A line that ends at the
    // parenthesis yields too few fields and is rejected below.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 3)
        return std::nullopt;
    bool okParent = false, okGroup = false;
    const pid_t parent = fields[1].toInt(&okParent);
    const pid_t group = fields[2].toInt(&okGroup);
    // 0 is a valid parent (process 1 has it), so only the flags can tell a failed conversion from
    // a real value.
    if (!okParent || !okGroup)
        return std::nullopt;
    return std::make_pair(parent, group);
}

std::optional<pid_t> LinuxRunningApplications::parentProcess(pid_t pid) const
{
    if (auto both = parentAndGroup(pid))
        return both->first;
    return std::nullopt;
}

std::optional<pid_t> LinuxRunningApplications::processGroup(pid_t pid) const
{
    if (auto both = parentAndGroup(pid))
        return both->second;
    return std::nullopt;
}

namespace {

// Reads a small file of /proc into `buffer` without allocating; the length read, 0 on failure.
std::size_t readSmall(const char* path, char* buffer, std::size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // A single read: content beyond `size` is cut off, and no terminating NUL is added. An empty
    // file and a failure both give 0.
    const ssize_t n = ::read(fd, buffer, size);
    ::close(fd);
    return n > 0 ? std::size_t(n) : 0;
}

std::string_view fileName(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // "/usr/bin/solaar" gives "solaar"; the result points into `path` and lives only as long as
    // its text.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool isInterpreter(std::string_view command)
{
    for (const std::string_view interpreter : {"python", "perl", "ruby", "node", "sh", "bash"}) {
        // Comparing only the beginning lets versioned names such as "python3" count.
        if (command.substr(0, interpreter.size()) == interpreter)
            return true;
    }
    return false;
}

}  // namespace

std::optional<RunningProgram> LinuxRunningApplications::runningProgram(const QStringList& executables) const
{
    // The kernel keeps 15 characters of a command name.
    constexpr std::size_t kCommandLength = 15;
    // Encoded once up front, so that each process is compared as raw bytes without a conversion.
    std::vector<QByteArray> names;
    names.reserve(std::size_t(executables.size()));
    for (const QString& executable : executables)
        names.push_back(QFile::encodeName(executable));
    const QByteArray root = QFile::encodeName(m_proc);
    DIR* proc = ::opendir(root.constData());
    if (!proc)
        return std::nullopt;
    std::optional<RunningProgram> found;
    pid_t foundPid = 0;
    char path[PATH_MAX];
    char text[512];
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // readdir() promises no order, so the whole directory is walked and the lowest matching
        // pid kept. With 900 found, 1200 is skipped before any of its files is read, while 350 is
        // still examined. Names such as "self" convert to 0 and drop out here.
        if (pid <= 0 || *end != '\0' || (found && pid_t(pid) >= foundPid))
            continue;
        std::snprintf(path, sizeof path, "%s/%ld/comm", root.constData(), pid);
        std::size_t n = readSmall(path, text, sizeof text - 1);
        if (n == 0)
            continue;
        const std::string_view command(text, text[n - 1] == '\n' ? n - 1 : n);
        const QByteArray* match = nullptr;
        const QByteArray* cut = nullptr;  // a longer name whose first 15 characters these are
        for (const QByteArray& name : names) {
            const std::string_view wanted(name.constData(), std::size_t(name.size()));
            // An exact match wins over a cut one. "gnome-control-center" is known to the kernel as
            // "gnome-control-c", so it can only become `cut`; a name of 15 bytes or fewer has to
            // match whole.
            if (command == wanted)
                match = &name;
            else if (!cut && wanted.size() > kCommandLength && command == wanted.substr(0, kCommandLength))
                cut = &name;
        }
        if (!match && (cut || isInterpreter(command))) {
            // The command line tells a cut name apart, and names the script an interpreter
            // runs ("python3 -O /usr/bin/solaar"): the program, then its first argument that
            // is no option.
            std::snprintf(path, sizeof path, "%s/%ld/cmdline", root.constData(), pid);
            // This overwrites the buffer `command` points into, so `command` must not be used from
            // here on. Reading one byte less than the buffer holds keeps the terminator in bounds
            // and ends the strlen() walk even when the command line was cut.
            n = readSmall(path, text, sizeof text - 1);
            text[n] = '\0';
            bool program = true;
            // For "python3", "-O", "/usr/bin/solaar" the offsets are 0, 8 and 11: the program is
            // compared, the option skipped, then "solaar" compared, and the walk ends whether or
            // not it matched.
            for (std::size_t at = 0; at < n && !match; at += std::strlen(text + at) + 1) {
                if (!program && text[at] == '-')
                    continue;
                const std::string_view argument = fileName(std::string_view(text + at));
                for (const QByteArray& name : names) {
                    if (argument == std::string_view(name.constData(), std::size_t(name.size())))
                        match = &name;
                }
                if (!program)
                    break;
                program = false;
            }
            // Without a command line to read, the cut name is the best answer.
            if (!match && n == 0)
                match = cut;
        }
        if (match) {
            foundPid = pid_t(pid);
            found = RunningProgram{foundPid, QFile::decodeName(*match)};
        }
    }
    ::closedir(proc);
    return found;
}

// The descriptor links are compared with `devnode` byte for byte, so it must be the node's own
// path, such as "/dev/hidraw0", not a symbolic link to it. The search stops at the first holder in
// directory order, which need not be the lowest pid.
std::optional<RunningProgram> LinuxRunningApplications::deviceHolder(const QByteArray& devnode) const
{
    const QByteArray root = QFile::encodeName(m_proc);
    DIR* proc = ::opendir(root.constData());
    if (!proc)
        return std::nullopt;
    std::optional<RunningProgram> found;
    char path[PATH_MAX];
    char target[PATH_MAX];
    const pid_t self = ::getpid();
    while (!found) {
        const dirent* entry = ::readdir(proc);
        if (!entry)
            break;
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        // This process is left out, so a descriptor the caller itself has open is not reported as
        // the holder.
        if (pid <= 0 || *end != '\0' || pid_t(pid) == self)
            continue;
        std::snprintf(path, sizeof path, "%s/%ld/fd", root.constData(), pid);
        DIR* fds = ::opendir(path);  // fails for processes of other users
        if (!fds)
            continue;
        while (const dirent* fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            std::snprintf(path, sizeof path, "%s/%ld/fd/%s", root.constData(), pid, fd->d_name);
            // readlink() adds no terminator, so the comparison relies on the returned length.
            const ssize_t n = ::readlink(path, target, sizeof target - 1);
            if (n <= 0 || std::string_view(target, std::size_t(n)) !=
                              std::string_view(devnode.constData(), std::size_t(devnode.size())))
                continue;
            std::snprintf(path, sizeof path, "%s/%ld/comm", root.constData(), pid);
            char comm[64];
            // If the process ends just now the length is 0, and the holder is still reported, with
            // its pid and an empty name.
            std::size_t length = readSmall(path, comm, sizeof comm);
            if (length && comm[length - 1] == '\n')
                --length;
            found = RunningProgram{pid_t(pid), QString::fromLocal8Bit(comm, qsizetype(length))};
            // Leaves only the descriptor loop, so `fds` is still closed before the outer loop sees
            // `found` and stops.
            break;
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}
