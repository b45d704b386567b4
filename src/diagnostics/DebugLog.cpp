/*
 * Turns log calls from any thread into lines of text and keeps them in files that later reports
 * read. A call notes the time on the caller's thread and hands the rest to one serial queue, where
 * writeLine() folds repeats and writeUnfolded() passes the line to the system log and the files.
 * The files exist only after startLog() has queued startSession(); lines that arrive earlier wait
 * in m_early and are written behind the session header. After stopLog() lines bypass the queue and
 * go to standard error. The remaining code manages the diagnostics folders and describes the
 * machine, the screens and images for those lines.
 */
#include "diagnostics/DebugLog.h"

#include "base/AtomicFile.h"
#include "base/TimeFormat.h"
#include "base/WriteAll.h"
#include "platform/Platform.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/paths/Paths.h"
#include "platform/preferences/Preferences.h"
#include "platform/screens/Screens.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/windowserver/WindowServer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace {

// Kept in the preferences, so that numbering continues from one launch to the next.
const QString kSessionNumberKey = QStringLiteral("DebugLog.sessionNumber");
// Read in startLog() before startSession() sets it to true; a value that is still true at launch
// marks the previous run as DIRTY.
const QString kWasRunningKey = QStringLiteral("DebugLog.wasRunning");
constexpr qint64 kTimelineBytes = 1'000'000;
constexpr qint64 kMilestoneBytes = 128'000;
constexpr int kFailedCapturesKept = 5;
// Lines logged before the session starts, kept to follow its header; the start comes within
// the first turn of the event loop, so a few are expected.
constexpr std::size_t kEarlyLinesKept = 200;

// Not owned. Atomic because a thread may log while another sets or clears the instance.
std::atomic<DebugLog*> g_shared{nullptr};

// Stops the shared instance when the process ends. Registered once the first line has been
// formatted: the static objects that formatting creates are then destroyed after it runs.
void stopSharedAtExit()
{
    // The pointer is loaded once into a local, so the null test and the call see the same instance
    // even if the shared one is replaced in between.
    if (DebugLog* log = g_shared.load())
        log->stopLog();
}
// One flag for the whole process, used by startLog() and writeUnfolded(), so the handler is
// registered once however many instances log.
std::once_flag g_atExitOnce;

}  // namespace

// Tags have at most five characters, the width formatLine() pads them to; a longer one would push
// the message column out of line.
QString debugLogTag(DebugLogCategory category)
{
    switch (category) {
    case DebugLogCategory::app:
        return QStringLiteral("APP");
    case DebugLogCategory::action:
        return QStringLiteral("ACT");
    case DebugLogCategory::gesture:
        return QStringLiteral("GEST");
    case DebugLogCategory::ocr:
        return QStringLiteral("OCR");
    case DebugLogCategory::translate:
        return QStringLiteral("TRANS");
    case DebugLogCategory::cpu:
        return QStringLiteral("CPU");
    case DebugLogCategory::clipboard:
        return QStringLiteral("CLIP");
    case DebugLogCategory::thumbnail:
        return QStringLiteral("THUMB");
    case DebugLogCategory::device:
        return QStringLiteral("DEV");
    case DebugLogCategory::ui:
        return QStringLiteral("UI");
    case DebugLogCategory::err:
        return QStringLiteral("ERR");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new category lacks a tag.
    return QStringLiteral("ERR");
}

QString escapedLogText(const QString& text)
{
    // Covers the control characters below space, DEL with the range up to U+009F, and the Unicode
    // line and paragraph separators, which some viewers show as line breaks.
    const auto needsEscape = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
    };
    // Text with nothing to escape is returned as it is; QString shares its data, so this common
    // case copies no characters.
    if (std::none_of(text.begin(), text.end(), needsEscape))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!needsEscape(c)) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += QStringLiteral("\\u") +
                   QStringLiteral("%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

// These names are on disk: after a change the old folder would stay behind with its files, no
// longer pruned.
QString diagnosticsFolderName(DiagnosticsFolder folder)
{
    switch (folder) {
    case DiagnosticsFolder::failedCaptures:
        return QStringLiteral("FailedCaptures");
    case DiagnosticsFolder::cpuSamples:
        return QStringLiteral("CPUSamples");
    case DiagnosticsFolder::crashReports:
        return QStringLiteral("CrashReports");
    }
    return {};
}

// Members are initialised in the order of their declaration. The queue is declared after
// m_bundleIdentifier, so its name can be built from it here.
DebugLog::DebugLog(Platform& platform, QTimeZone zone)
    : m_platform(platform), m_zone(std::move(zone)),
      m_bundleIdentifier(AppInfoManager(platform.system.appInfo).bundleIdentifier()),
      m_appName(AppInfoManager(platform.system.appInfo).appName()),
      m_queue(m_bundleIdentifier + QStringLiteral(".debuglog"), SerialQueue::Priority::Utility)
{}

DebugLog::~DebugLog()
{
    DebugLog* self = this;
    // Clears the shared pointer only if it still points here; an instance that was set in the
    // meantime stays shared. The exchange overwrites its first argument when it fails, hence the
    // local copy of `this`.
    g_shared.compare_exchange_strong(self, nullptr);
}

// --- Type-level operations ---

DebugLog& DebugLog::shared()
{
    DebugLog* log = g_shared.load();
    // Q_ASSERT checks in debug builds only, so a caller must be sure that an instance was set.
    Q_ASSERT(log);  // set by the program's start-up and by the tests' main()
    return *log;
}

void DebugLog::setShared(DebugLog* log)
{
    g_shared.store(log);
}

void DebugLog::log(DebugLogCategory category, const QString& message, bool notable)
{
    if (DebugLog* log = g_shared.load())
        log->logLine(category, message, notable);
}

void DebugLog::flush()
{
    if (DebugLog* log = g_shared.load())
        log->flushLog();
}

void DebugLog::start()
{
    if (DebugLog* log = g_shared.load())
        log->startLog();
}

void DebugLog::stop()
{
    if (DebugLog* log = g_shared.load())
        log->stopLog();
}

// --- Lines ---

void DebugLog::logLine(DebugLogCategory category, const QString& message, bool notable)
{
    // Tested before the queue or the clock is touched, so a line logged late in the process's end
    // needs neither.
    if (m_stopped.load()) {
        writeAfterStop(category, message);
        return;
    }
    // Taken on the caller's thread, so the line shows when the event happened and not when the
    // queue got to it.
    const TimePoint date = m_platform.system.scheduler.now();
    m_queue.async([this, category, message, date, notable] {
        // Queued while the log was stopping.
        if (m_stopped.load())
            writeAfterStop(category, message);
        else
            writeLine(category, message, date, notable);
    });
}

void DebugLog::stopLog()
{
    if (m_stopped.load())
        return;
    // Waiting for the queue from one of its own tasks would never end, so here the flag alone is
    // set, and lines still queued go to standard error.
    if (m_queue.isCurrent()) {
        m_stopped = true;
        return;
    }
    // Runs behind the lines queued so far, which are therefore written normally. The flag is set
    // inside the task: set before it, those same lines would be diverted to standard error.
    m_queue.sync([this] {
        flushRepeats();
        m_stopped = true;
    });
}

// Uses only m_appName, which does not change after construction, so it can run on the queue as
// well as on a caller's thread.
void DebugLog::writeAfterStop(DebugLogCategory category, const QString& message) const
{
    // No time stamp: what formats it may be gone already.
    const QByteArray line =
        (m_appName + QLatin1Char(' ') + debugLogTag(category) + QLatin1Char(' ') + escapedLogText(message))
            .toUtf8() +
        '\n';
    writeAll(STDERR_FILENO, line.constData(), std::size_t(line.size()));
}

void DebugLog::flushLog()
{
    m_queue.sync([this] { flushRepeats(); });
}

QString DebugLog::stamp(TimePoint date) const
{
    return TimeFormat::logStamp(date, m_zone);
}

// In session 12 the seventh line, category app with the message "hello", gives the time followed
// by " | s12 #00007 | APP   | hello". The sequence number is padded to five digits and simply
// grows wider above 99999. Session and sequence numbers are read from fields that belong to the
// queue.
QString DebugLog::formatLine(DebugLogCategory category, const QString& message, TimePoint date) const
{
    QString line = stamp(date);
    line += QStringLiteral(" | s") + QString::number(m_sessionNumber);
    line += QStringLiteral(" #") + QString::asprintf("%05lld", static_cast<long long>(m_sequence));
    line += QStringLiteral(" | ") + debugLogTag(category).leftJustified(5, QLatin1Char(' '));
    line += QStringLiteral(" | ") + escapedLogText(message) + QLatin1Char('\n');
    return line;
}

namespace {

// What a repeat is recognised by: the tag and the message.
QString lineBody(DebugLogCategory category, const QString& message)
{
    // Leaves out the time, which would make equal messages differ.
    return debugLogTag(category) + QLatin1Char('|') + message;
}

}  // namespace

void DebugLog::writeLine(DebugLogCategory category, const QString& message, TimePoint date, bool notable)
{
    QString body = lineBody(category, message);
    // Logging A, A, A, B puts A in the timeline, then a count of 2 with the time of the third A,
    // then B. Errors and notable lines are never folded, but a plain line can be counted as a
    // repeat of a notable one. A folded line does not reach the system log either. Before the
    // session starts m_lastBody is empty, so early lines are not folded.
    if (!notable && category != DebugLogCategory::err && m_lastBody && *m_lastBody == body) {
        ++m_repeatCount;
        m_lastRepeatDate = date;
        return;
    }
    writeUnfolded(category, message, date, notable, std::move(body));
}

// `toSystemLog` is false when startSession() replays the early lines: they went to the system log
// when they were logged and would otherwise appear there twice.
void DebugLog::writeUnfolded(DebugLogCategory category, const QString& message, TimePoint date, bool notable,
                             QString body, bool toSystemLog)
{
    if (toSystemLog)
        m_platform.system.systemLog.write(m_bundleIdentifier, QStringLiteral("DebugLog"),
                                          category == DebugLogCategory::err ? SystemLogLevel::Error
                                                                            : SystemLogLevel::Default,
                                          debugLogTag(category) + QLatin1Char(' ') + escapedLogText(message));
    // A line from before the session waits for it, to follow the session's header.
    if (!m_didStart) {
        // Once the list is full, further lines are left out of the files, though the system log
        // has already received them. The first lines are the ones kept.
        if (m_early.size() < kEarlyLinesKept)
            m_early.push_back({category, message, date, notable});
        return;
    }
    // Must come before the new line is appended, so that the count stands directly below the line
    // it counts.
    flushRepeats();
    m_lastBody = std::move(body);
    m_repeatCount = 0;
    m_lastRepeatDate.reset();
    // Raised before formatting, so the first line is number 1. It advances even when there are no
    // files to write to.
    ++m_sequence;
    const QByteArray line = formatLine(category, message, date).toUtf8();
    if (m_timeline)
        m_timeline->append(line);
    // The same bytes go to both pairs, so a milestone can be found in the timeline by its session
    // and sequence number.
    if (notable && m_milestone)
        m_milestone->append(line);
    std::call_once(g_atExitOnce, [] { std::atexit(stopSharedAtExit); });
}

// Writes the count to the timeline only, without a sequence number. m_lastBody is left alone: if
// the same message follows a flush, it starts a new count instead of being written out again.
void DebugLog::flushRepeats()
{
    if (m_repeatCount <= 0)
        return;
    const QString until = m_lastRepeatDate ? stamp(*m_lastRepeatDate) : QString();
    const qint64 count = m_repeatCount;
    m_repeatCount = 0;
    m_lastRepeatDate.reset();
    if (m_timeline) {
        m_timeline->append(QString(39, QLatin1Char(' ')) + QStringLiteral("↑ repeated ×") +
                           QString::number(count) + QStringLiteral(" (until ") + until +
                           QStringLiteral(")\n"));
    }
}

// Both pointers are null as long as no files are open, and `work` should not keep them. Since it
// runs on the queue, no line can be appended while it reads.
void DebugLog::syncAfterFlush(const std::function<void(const RotatingLogFile*, const RotatingLogFile*)>& work)
{
    m_queue.sync([&] {
        flushRepeats();
        work(m_timeline.get(), m_milestone.get());
    });
}

QString DebugLog::fileNameStamp(TimePoint date) const
{
    return TimeFormat::fileStamp(date, QStringLiteral("yyyy-MM-dd HH.mm.ss"), m_zone);
}

QString DebugLog::debugLogSection()
{
    const std::optional<QString> folder = logsFolder();
    QString text;
    // Capturing locals by reference is sound because the call returns only after the task has run.
    syncAfterFlush([&](const RotatingLogFile* timeline, const RotatingLogFile* milestone) {
        text += QStringLiteral("===== ") + m_appName.toUpper() + QStringLiteral(" DEBUG LOG =====\n");
        text += QStringLiteral("Exported: ") + stamp(m_platform.system.scheduler.now()) + QLatin1Char('\n');
        text += QStringLiteral("Session: s") + QString::number(m_sessionNumber) + QLatin1Char('\n');
        text += QStringLiteral("Log folder: ") + folder.value_or(QStringLiteral("(none)")) +
                QStringLiteral("\n\n");
        text += QStringLiteral("===== MILESTONES (rare events, long history) =====\n");
        text += milestone ? milestone->contents() : QStringLiteral("(none)\n");
        text += QStringLiteral("\n===== TIMELINE (everything, recent) =====\n");
        text += timeline ? timeline->contents() : QStringLiteral("(none)\n");
    });
    return text;
}

qint64 DebugLog::sessionNumber()
{
    qint64 number = 0;
    // The field belongs to the queue, so it is read there. This also means the number is current
    // once startLog() has returned, as the session start was queued earlier.
    m_queue.sync([&] { number = m_sessionNumber; });
    return number;
}

// --- Sessions ---

void DebugLog::startLog()
{
    // Gathered on the caller's thread, before anything is queued, so the screens and permissions
    // are those at the moment of the call.
    const QStringList header = environmentHeader();
    const bool wasRunning = m_platform.system.preferences.boolValue(kWasRunningKey);
    // Set here and not in the queued task, so previousSessionDirty() is right as soon as
    // startLog() returns.
    m_previousSessionDirty = wasRunning;
    const TimePoint launch = m_platform.system.scheduler.now();
    // What formats a line's time is made here, and the stop at exit registered after it: exit
    // handlers and destructors run in the reverse order of their registration, so at exit the
    // queue is drained, however far the writer is behind, while all of it still exists.
    (void)stamp(launch);
    std::call_once(g_atExitOnce, [] { std::atexit(stopSharedAtExit); });
    m_queue.async([this, header, launch, wasRunning] { startSession(header, launch, wasRunning); });
}

void DebugLog::startSession(const QStringList& header, TimePoint launch, bool previousRunDirty)
{
    // A second start in the same run neither raises the session number nor writes another header.
    if (m_didStart)
        return;
    // Set before the folder is looked up. Without a folder the session still counts as started, so
    // lines stop collecting in m_early and go to the system log alone.
    m_didStart = true;
    const std::optional<QString> folder = logsFolder();
    if (!folder) {
        m_early.clear();
        return;
    }
    m_timeline =
        std::make_unique<RotatingLogFile>(*folder + QStringLiteral("/timeline-a.txt"),
                                          *folder + QStringLiteral("/timeline-b.txt"), kTimelineBytes);
    m_milestone =
        std::make_unique<RotatingLogFile>(*folder + QStringLiteral("/milestone-a.txt"),
                                          *folder + QStringLiteral("/milestone-b.txt"), kMilestoneBytes);
    // A stored 41 makes this session 42. The number is set before the first line is formatted,
    // because formatLine() prints it.
    m_sessionNumber = m_platform.system.preferences.integer(kSessionNumberKey) + 1;
    m_platform.system.preferences.set(kSessionNumberKey, m_sessionNumber);
    m_platform.system.preferences.set(kWasRunningKey, true);
    const QString start = QStringLiteral("session start  prev=") +
                          (previousRunDirty ? QStringLiteral("DIRTY") : QStringLiteral("CLEAN"));
    // Header lines are notable, so both pairs of files show where a session begins. They carry the
    // launch time and go straight to writeUnfolded(), so two equal ones would both be written.
    for (const QString& line : QStringList{start} + header) {
        writeUnfolded(DebugLogCategory::app, line, launch, true, lineBody(DebugLogCategory::app, line));
    }
    // Emptied by the exchange, as the lines are needed once. m_didStart is already true, so
    // writeUnfolded() writes them now instead of storing them again; each keeps the time at which
    // it was logged.
    const std::vector<EarlyLine> early = std::exchange(m_early, {});
    for (const EarlyLine& line : early)
        writeUnfolded(line.category, line.message, line.date, line.notable, lineBody(line.category, line.message),
                      false);
}

// --- Folders ---

std::optional<QString> DebugLog::logsFolder() const
{
    // Callers come from the queue, the thread pool and other threads, and the first one makes the
    // folder while the others wait. The outcome lasts as long as the instance: a failure is not
    // tried again.
    std::call_once(m_logsFolderOnce, [this] {
        if (m_platform.system.paths.dataFolder().isEmpty())
            return;
        const QString folder =
            applicationSupportFolder(m_platform.system.paths, m_appName) + QStringLiteral("/Logs");
        // The log tells what the user did and typed: it is the user's alone.
        if (makePrivateFolder(folder))
            m_logsFolder = folder;
    });
    return m_logsFolder;
}

std::optional<QString> DebugLog::diagnosticsFolder(DiagnosticsFolder which) const
{
    const std::optional<QString> logs = logsFolder();
    if (!logs)
        return std::nullopt;
    const QString folder = *logs + QLatin1Char('/') + diagnosticsFolderName(which);
    // The path is returned even if the folder could not be made; saveFailedCapture() then meets
    // the failure when it writes its file.
    makePrivateFolder(folder);
    return folder;
}

QStringList DebugLog::filesByModificationDate(const QString& folder)
{
    // QDir::System adds entries such as broken symbolic links, so these are pruned too. The order
    // by name decides between equal times, since the sort below is stable.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    std::vector<std::pair<qint64, QString>> dated;
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().startsWith(QLatin1Char('.')))
            continue;
        // The time is read once for each entry, so sorting does not go back to the file system for
        // every comparison.
        dated.emplace_back(RotatingLogFile::modificationDate(entry.filePath()).toMSecsSinceEpoch(),
                           entry.filePath());
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (auto& [date, path] : dated)
        out << path;
    return out;
}

// Oldest entries come first in the list, so with 7 entries and `keep` 5 those at index 0 and 1 go.
// A subfolder counts as one entry. `keep` must not be negative, or the loop would run past the end
// of the list.
void DebugLog::pruneFolder(const QString& folder, int keep)
{
    const QStringList entries = filesByModificationDate(folder);
    if (entries.size() <= keep)
        return;
    for (qsizetype i = 0; i < entries.size() - keep; ++i) {
        const QFileInfo info(entries[i]);
        // isDir() follows symbolic links. A link to a folder is therefore removed as a file;
        // removing it recursively would empty the folder it points to.
        if (info.isDir() && !info.isSymLink())
            QDir(entries[i]).removeRecursively();
        else
            QFile::remove(entries[i]);
    }
}

// Encoding and writing happen on a pool thread, so the log must outlive the task, which uses
// `this`. The image is passed cheaply because QImage shares its pixels. `tag` becomes part of the
// file name and must not contain a slash.
void DebugLog::saveFailedCapture(const QImage& image, const QString& tag)
{
    QThreadPool::globalInstance()->start([this, image, tag] {
        const std::optional<QString> folder = diagnosticsFolder(DiagnosticsFolder::failedCaptures);
        if (!folder)
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A null image, a failed encoding and an empty result are all reported the same way, and
        // no file is made.
        if (image.isNull() || !image.save(&buffer, "PNG") || png.isEmpty()) {
            logLine(DebugLogCategory::err, tag + QStringLiteral(" could not encode the failed capture"),
                    true);
            return;
        }
        const QString name = tag + QLatin1Char(' ') + fileNameStamp(m_platform.system.scheduler.now()) +
                             QStringLiteral(".png");
        const Status written =
            writeFileAtomically(*folder + QLatin1Char('/') + name, png, NewFileAccess::ownerOnly);
        if (!written) {
            logLine(DebugLogCategory::err,
                    tag + QStringLiteral(" could not keep the failed capture error=") + written.message(),
                    true);
        } else {
            // Not notable, unlike the failures above, so a kept capture is noted in the timeline
            // but not among the milestones.
            logLine(DebugLogCategory::ocr, tag + QStringLiteral(" kept failed capture file=\"") + name +
                                               QStringLiteral("\" bytes=") + QString::number(png.size()));
        }
        // Comes after the write, so the new file counts among those kept.
        pruneFolder(*folder, kFailedCapturesKept);
    });
}

// --- Descriptions ---

QStringList DebugLog::environmentHeader() const
{
    const AppInfoManager info(m_platform.system.appInfo);
    QStringList lines;
    // Passing the values in one arg() call replaces the markers in a single pass, so a percent
    // sign inside a value is not taken for a marker.
    lines << QStringLiteral("app=%1 (%2) bundle=%3 target=direct build=release")
                 .arg(info.appVersion(), info.buildVersion(), info.bundleIdentifier());
    const QStringList languages = QLocale::system().uiLanguages();
    // A hardware name that cannot be read leaves its field empty; the line keeps its form.
    lines
        << QStringLiteral("os=%1 model=%2 chip=%3 locale=%4 language=%5")
               .arg(m_platform.system.systemInfo.osVersionString(),
                    m_platform.system.systemInfo.sysctlString(QStringLiteral("hw.model")).value_or(QString()),
                    m_platform.system.systemInfo.sysctlString(QStringLiteral("machdep.cpu.brand_string"))
                        .value_or(QString()),
                    QLocale::system().name(), languages.isEmpty() ? QStringLiteral("en") : languages.first());
    lines << QStringLiteral("screens=") + screensDescription();
    lines << QStringLiteral("permissions ") + permissionsSummary();
    lines << QStringLiteral("utc=") + TimeFormat::iso8601Utc(m_platform.system.scheduler.now());
    return lines;
}

// One main screen of 1512 by 982 points at scale 2 gives "1 [0: 1512x982 @2x main]". Numbers are
// cut, not rounded, so a scale of 1.5 shows as 1. The index counts from 0, whereas
// displayUnderPointerDescription() counts from 1.
QString DebugLog::screensDescription() const
{
    const QList<ScreenInfo> screens = m_platform.desktop.screens.screens();
    QString text = QString::number(screens.size()) + QLatin1Char(' ');
    QStringList entries;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const ScreenInfo& screen = screens[i];
        entries << QStringLiteral("[%1: %2x%3 @%4x%5]")
                       .arg(i)
                       .arg(qint64(std::trunc(screen.frame.width())))
                       .arg(qint64(std::trunc(screen.frame.height())))
                       .arg(qint64(std::trunc(screen.scale)))
                       .arg(screen.isMain ? QStringLiteral(" main") : QString());
    }
    return text + entries.join(QLatin1Char(' '));
}

QString DebugLog::permissionsSummary() const
{
    return QStringLiteral("accessibility=%1 screenRecording=%2")
        .arg(m_platform.input.accessibility.isTrusted() ? 1 : 0)
        .arg(m_platform.desktop.windowServer.canCaptureScreen() ? 1 : 0);
}

QString DebugLog::displayUnderPointerDescription() const
{
    const std::optional<QPointF> location = m_platform.desktop.screens.pointerLocation();
    if (!location)
        return QStringLiteral("(?)");
    QList<ScreenInfo> screens = m_platform.desktop.screens.screens();
    // Screens after the sixteenth are not searched, and the total in the text is then 16.
    if (screens.size() > 16)
        screens.resize(16);
    QString display = QStringLiteral("none");
    for (qsizetype i = 0; i < screens.size(); ++i) {
        // Bounds contain their origin edge but not the far edge.
        const QRectF& r = screens[i].frame;
        // With one screen from 0 to 1440 and the next starting at 1440, x = 1440 belongs to the
        // second alone. Counting the far edge as inside would give it to the first.
        if (location->x() >= r.left() && location->x() < r.left() + r.width() && location->y() >= r.top() &&
            location->y() < r.top() + r.height()) {
            // If screens overlap, as mirrored ones may, the first in the list is named. A pointer
            // outside every screen leaves "none".
            display = QString::number(i + 1);
            break;
        }
    }
    return QStringLiteral("(%1,%2) display=%3 of %4")
        .arg(qint64(std::trunc(location->x())))
        .arg(qint64(std::trunc(location->y())))
        .arg(display)
        .arg(screens.size());
}

QString DebugLog::imageDescription(const QImage& image)
{
    const QPixelFormat format = image.pixelFormat();
    const int samples = int(format.channelCount());
    const int bitsPerPixel = image.depth();
    // An average over the channels in whole numbers: 24 bits in 3 channels give 8, and a 5-6-5
    // format with 16 bits gives 5. The test avoids a division by zero for a format without
    // channels, such as that of a null image.
    const int bitsPerSample = samples > 0 ? bitsPerPixel / samples : bitsPerPixel;
    QString colorSpace = QStringLiteral("none");
    // "none" means that no valid colour space is attached, "unnamed" that there is one without a
    // description.
    if (image.colorSpace().isValid()) {
        colorSpace = image.colorSpace().description();
        if (colorSpace.isEmpty())
            colorSpace = QStringLiteral("unnamed");
    }
    // The colour space is filled in last because its text comes from the image: a "%1" in it would
    // otherwise be replaced by a later arg().
    return QStringLiteral("px=%1x%2 bps=%3 spp=%4 bpp=%5 alpha=%6 planar=0 format=%7 colorSpace=%8")
        .arg(image.width())
        .arg(image.height())
        .arg(bitsPerSample)
        .arg(samples)
        .arg(bitsPerPixel)
        .arg(image.hasAlphaChannel() ? 1 : 0)
        .arg(unsigned(image.format()))
        .arg(colorSpace);
}
