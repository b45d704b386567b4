/*
 * Collects the traces of earlier crashes at launch and prepares to record the next one. Two
 * sources are used: a text record that the terminate handler here writes to the logs folder, and
 * the system's own report files. install() gathers both and keeps the later date until
 * promptIfNew() shows it. If nothing turned up although the previous session is marked dirty, a
 * delayed second search runs and prompts by itself. The terminate handler has no object to work
 * with, so it relies on file-scope state set during installation.
 */
#include "diagnostics/CrashReporter.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "base/TimeFormat.h"
#include "base/WriteAll.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/crashreports/CrashReports.h"
#include "platform/preferences/Preferences.h"
#include "platform/process/ProcessInfo.h"
#include "platform/systeminfo/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

// Holds the modification date of the newest report collected so far, from which the next search
// starts.
const QString kLastReportDateKey = QStringLiteral("CrashReporter.lastReportDate");
const QString kExceptionFileName = QStringLiteral("last-exception.txt");

// Process-wide, as the terminate handler is: set once at installation.
std::string g_exceptionFile;
std::terminate_handler g_previousHandler = nullptr;
std::atomic<bool> g_handlerInstalled{false};

// Falls back to the raw name when it cannot be demangled. The buffer comes from malloc(), so it is
// released with free(), which also accepts null.
std::string demangled(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : name;
    std::free(readable);
    return out;
}

// Writes the record that collectLastException() picks up at a later launch, then lets the process
// end. std::terminate() can also be called with no exception in flight; nothing is written then,
// but the previous handler still runs.
[[noreturn]] void handleUncaughtException()
{
    // Several threads can end up here at once. exchange() returns false to the first one only, so
    // a single thread writes the file. The flag is not touched when there is no current exception,
    // because that is tested first.
    static std::atomic<bool> entered{false};
    std::exception_ptr current = std::current_exception();
    if (current && !entered.exchange(true) && !g_exceptionFile.empty()) {
        std::string name;
        std::optional<std::string> reason;
        try {
            // Throwing the exception again is how its type and message are reached, as an
            // exception_ptr gives no direct access to them.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            // typeid on the reference yields the type actually thrown, such as std::runtime_error,
            // rather than std::exception.
            name = demangled(typeid(e).name());
            reason = e.what();
        } catch (...) {
            // Reached for types not derived from std::exception; a thrown int is recorded as "int"
            // and has no reason text.
            const std::type_info* type = abi::__cxa_current_exception_type();
            name = type ? demangled(type->name()) : "unknown";
        }
        void* frames[128];
        const int count = backtrace(frames, 128);
        QStringList symbols;
        // All the strings share one allocated block, so the single free() below releases them. On
        // a null result the record is written without a stack.
        if (char** texts = backtrace_symbols(frames, count)) {
            for (int i = 0; i < count; ++i)
                symbols << QString::fromLocal8Bit(texts[i]);
            std::free(texts);
        }
        const QByteArray text =
            CrashReporter::exceptionText(
                QString::fromStdString(name),
                reason ? std::optional<QString>(QString::fromStdString(*reason)) : std::nullopt, symbols)
                .toUtf8();
        // Truncating replaces an older record still lying there, and mode 0600 makes a new file
        // readable by its owner only.
        const int fd = ::open(g_exceptionFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            writeAll(fd, text.constData(), std::size_t(text.size()));
            ::close(fd);
        }
    }
    // Whatever was installed before still gets its turn. The abort() covers the case of no
    // previous handler, and one that returns, since a terminate handler must not return.
    if (g_previousHandler)
        g_previousHandler();
    std::abort();
}

}  // namespace

CrashReporter::CrashReporter(DebugLog& log, CrashPrompt& prompt)
    : m_log(log), m_platform(log.platform()), m_prompt(prompt)
{}

// Puts name and reason on the first line because collectLastException() logs just the first line
// that is not empty. An example is "name=std::runtime_error reason=disk full"; the symbols follow,
// one to a line.
QString CrashReporter::exceptionText(const QString& name, const std::optional<QString>& reason,
                                     const QStringList& symbols)
{
    return QStringLiteral("name=") + name + QStringLiteral(" reason=") +
           reason.value_or(QStringLiteral("-")) + QLatin1Char('\n') + symbols.join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}

void CrashReporter::install()
{
    // Must come before installExceptionHandler(): from then on an uncaught exception would
    // truncate this same file and the older record would be lost.
    const std::optional<TimePoint> exceptionDate = collectLastException();
    const Status moved =
        moveReportsFromOldFolder(m_platform.system.paths, m_platform.system.processInfo.processName());
    if (!moved)
        m_log.logLine(DebugLogCategory::err,
                      QStringLiteral("could not move old crash reports error=") + moved.message(), true);
    installExceptionHandler();
    const std::optional<TimePoint> reportDate = collectCrashReports();
    // With both sources present the later date wins; otherwise whichever exists is used, or none.
    if (exceptionDate && reportDate)
        m_pendingCrashDate = std::max(*exceptionDate, *reportDate);
    else
        m_pendingCrashDate = exceptionDate ? exceptionDate : reportDate;
    // Looks again after a delay, for a report that was not there yet at this point. The task
    // captures this object, which therefore has to exist when it runs.
    if (!m_pendingCrashDate && m_log.previousSessionDirty()) {
        m_platform.system.scheduler.schedule(kSecondLookDelay, [this] { rescanAfterDirtyLaunch(); });
    }
}

void CrashReporter::installExceptionHandler()
{
    // The path is set before the handler that reads it. Without a logs folder it stays empty at
    // the first installation, and the handler then writes no record.
    if (const std::optional<QString> logs = m_log.logsFolder()) {
        g_exceptionFile = QFile::encodeName(*logs + QLatin1Char('/') + kExceptionFileName).toStdString();
    }
    // Guards against a second registration: set_terminate() would then return our own handler as
    // the previous one, and it would call itself without end.
    if (!g_handlerInstalled.exchange(true))
        g_previousHandler = std::set_terminate(handleUncaughtException);

    const AppInfoManager info(m_platform.system.appInfo);
    const Status handler = m_platform.system.crashReports.installFatalSignalHandler(
        {m_platform.system.processInfo.processName(), info.bundleIdentifier(), info.appVersion(),
         info.buildVersion(), m_platform.system.systemInfo.osVersionString()});
    // A failure here is logged and the launch goes on; the terminate handler set above works
    // independently of it.
    if (!handler) {
        m_log.logLine(DebugLogCategory::err,
                      QStringLiteral("could not install the crash handler error=") + handler.message(), true);
    }
}

std::optional<TimePoint> CrashReporter::collectLastException()
{
    const std::optional<QString> logs = m_log.logsFolder();
    if (!logs)
        return std::nullopt;
    const QString path = *logs + QLatin1Char('/') + kExceptionFileName;
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone. The second test lets such
    // a link through, so that it is dealt with like a record.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;

    const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
    // Falls back to the current time, so a record without a usable date still leads to a prompt.
    const TimePoint date =
        modified.isValid() ? TimeFormat::fromDateTime(modified) : m_platform.system.scheduler.now();

    QString firstLine = QStringLiteral("?");
    // Read only when it is a regular file: a FIFO put there would block the launch.
    if (const auto head = readRegularFileHead(path, 1024 * 1024)) {
        // Stateless decoding reports a character cut off at the end of the data as an error. After
        // any decoding error the logged line stays "?".
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(head.value());
        if (!decoder.hasError()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                if (!line.isEmpty()) {
                    firstLine = line;
                    break;
                }
            }
        }
    }
    m_log.logLine(DebugLogCategory::err, QStringLiteral("crash uncaught exception ") + firstLine, true);

    // The record is removed only once it is kept in the crash reports folder; one that cannot
    // be moved stays for the next launch.
    if (const std::optional<QString> folder = m_log.diagnosticsFolder(DiagnosticsFolder::crashReports)) {
        const QString name = QStringLiteral("exception ") +
                             m_log.fileNameStamp(m_platform.system.scheduler.now()) + QStringLiteral(".txt");
        const QString target = *folder + QLatin1Char('/') + name;
        // rename() moves the entry without opening it, so it works for a FIFO or a link as well.
        // It fails if the folder is on another file system; the entry then stays where it is and
        // the error is logged.
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0) {
            DebugLog::pruneFolder(*folder, kReportsKept);
        } else {
            m_log.logLine(DebugLogCategory::err,
                          QStringLiteral("could not move the exception record to \"") + target +
                              QStringLiteral("\" error=") + errnoText(errno),
                          true);
        }
    } else {
        QFile::remove(path);
    }
    return date;
}

// Searches for reports newer than the last one collected, copies and summarises them, and returns
// the newest date, or nothing if there were none. Both install() and the delayed second look use
// it.
std::optional<TimePoint> CrashReporter::collectCrashReports()
{
    const std::optional<QDateTime> stored = m_platform.system.preferences.date(kLastReportDateKey);
    // Without a valid stored date, as on a first launch, the search goes back by kLookBack from
    // now.
    const TimePoint since = stored && stored->isValid() ? TimeFormat::fromDateTime(*stored)
                                                        : m_platform.system.scheduler.now() - kLookBack;
    const std::vector<SystemReport> reports = findSystemReports(since);
    if (reports.empty())
        return std::nullopt;
    // findSystemReports() sorts by date in ascending order, so the last element is the newest.
    const SystemReport& newest = reports.back();
    // Saved before the copying and summarising, so a failure in either does not bring the same
    // reports back at the next launch.
    m_platform.system.preferences.set(kLastReportDateKey, TimeFormat::toDateTime(newest.date));

    const std::optional<QString> folder = m_log.diagnosticsFolder(DiagnosticsFolder::crashReports);
    for (const SystemReport& report : reports) {
        // With no folder to copy into, the reports are still summarised in the log.
        if (folder) {
            const QString name = QFileInfo(report.url).fileName();
            const QString destination = *folder + QLatin1Char('/') + name;
            const QFileInfo existing(destination);
            // A file already there under this name is kept, and so is a link, even one whose
            // target is gone.
            if (!existing.exists() && !existing.isSymLink()) {
                const Status copied = copyFileAtomically(report.url, destination);
                if (!copied) {
                    m_log.logLine(DebugLogCategory::err,
                                  QStringLiteral("could not copy crash report file=\"") + name +
                                      QStringLiteral("\" error=") + copied.message(),
                                  true);
                }
            }
        }
        for (const QString& line : summarizeCrashReport(report))
            m_log.logLine(DebugLogCategory::err, line, true);
    }
    // Pruned once, after the loop, so that the new copies count towards the limit too.
    if (folder)
        DebugLog::pruneFolder(*folder, kReportsKept);
    return newest.date;
}

std::vector<SystemReport> CrashReporter::findSystemReports(TimePoint since)
{
    const QString folder = m_platform.system.crashReports.folder();
    const QString processName = m_platform.system.processInfo.processName();
    const QString bundleIdentifier = AppInfoManager(m_platform.system.appInfo).bundleIdentifier();
    std::vector<SystemReport> reports;
    // QDir::System makes the listing include FIFOs and devices, which would otherwise be left out
    // and could not be mentioned in the log below.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        // A report's name on something that is not a regular file (a FIFO, a device) is never
        // opened: reading it could block the launch.
        if (entry.exists() && !entry.isFile() && entry.suffix() == QStringLiteral("ips") &&
            entry.fileName().startsWith(processName + QLatin1Char('-'))) {
            // A directory with a matching name ends up here as well, since isFile() is false for
            // it.
            m_log.logLine(DebugLogCategory::err,
                          QStringLiteral("skipped crash report file=\"") + entry.fileName() +
                              QStringLiteral("\" error=not a regular file"),
                          true);
            continue;
        }
        if (std::optional<SystemReport> report =
                SystemReport::accept(entry.filePath(), processName, since, bundleIdentifier)) {
            reports.push_back(std::move(*report));
        }
    }
    // A stable sort keeps reports of equal date in the name order of the listing.
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    return reports;
}

// Runs only when the first search found nothing, and shows the prompt directly instead of setting
// a pending date.
void CrashReporter::rescanAfterDirtyLaunch()
{
    if (const std::optional<TimePoint> date = collectCrashReports())
        m_prompt.show(*date);
}

void CrashReporter::promptIfNew()
{
    if (!m_pendingCrashDate)
        return;
    const TimePoint date = *m_pendingCrashDate;
    // Cleared before the alert opens. show() returns only after the user has answered, and a call
    // made in the meantime finds nothing pending, so the same crash is not announced twice.
    m_pendingCrashDate.reset();
    m_prompt.show(date);
}
