/*
 * Turns recent system-log entries into a text file and shows it in the file manager.
 * exportRecentLogs queues one job, which reads the entries, formats them with formatEntries and
 * writes them with writeExport. The job works on a copy of the services and posts each state
 * change, alert and signal back to the main thread, because the exporter may be gone by then.
 */
#include "settings/window/LogExport.h"

#include "base/Result.h"
#include "base/TimeFormat.h"
#include "platform/alerts/Alerts.h"
#include "platform/paths/Paths.h"
#include "platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QSaveFile>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Writes the text into a new private folder; the file's path, or the reason it failed.
Result<QString> writeExport(const QString& temporaryFolder, const QString& fileName, const QString& text)
{
    const QString folder =
        temporaryFolder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // mkdir makes one level only and fails when the name exists, so the temporary folder must be
    // there already and an export never lands in an older folder.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return Error{QStringLiteral("The folder %1 could not be made: %2")
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    const QString path = folder + QLatin1Char('/') + fileName;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure too. QSaveFile gives the file its final name only in
    // commit, so returning early leaves no partial file under that name.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Error{file.errorString()};
    return path;
}

}  // namespace

LogExporter::LogExporter(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{}

LogExporter::~LogExporter()
{
    *m_alive = false;
}

SerialQueue& LogExporter::exportQueue()
{
    static SerialQueue queue(QStringLiteral("log-export"));
    return queue;
}

QString LogExporter::levelName(int priority)
{
    switch (priority) {
    case 7:
        return QStringLiteral("debug");
    case 6:
        return QStringLiteral("info");
    case 5:
        return QStringLiteral("notice");
    case 3:
        return QStringLiteral("error");
    case 2:
        return QStringLiteral("fault");
    default:
        // A priority without a name keeps its number: 4 gives "level:4".
        return QStringLiteral("level:") + QString::number(priority);
    }
}

QString LogExporter::formatEntries(const QList<SystemLogEntry>& entries)
{
    QString text;
    text.reserve(entries.size() * 96);
    for (const SystemLogEntry& entry : entries) {
        text += TimeFormat::toDateTime(entry.date).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        text += QStringLiteral(" +0000\t");
        // The priority stored with the entry wins; the one derived from the level is used only
        // when there is none.
        text += levelName(entry.storedPriority.value_or(syslogPriority(entry.level)));
        text += QLatin1Char('\t');
        text += entry.category;
        text += QLatin1Char('\t');
        text += entry.message;
        text += QLatin1Char('\n');
    }
    return text;
}

void LogExporter::setExporting(bool exporting)
{
    if (m_exporting == exporting)
        return;
    m_exporting = exporting;
    emit exportingChanged(exporting);
}

void LogExporter::exportRecentLogs()
{
    QPointer<LogExporter> self(this);
    const std::shared_ptr<bool> alive = m_alive;
    Services services = m_services;
    // Posted from the export queue to the main thread.
    const auto onMain = [self](std::function<void(LogExporter&)> work) {
        // The work is posted to the application object, not to the exporter, so self has to be
        // tested when the work runs; for a destroyed exporter the work is dropped.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, work = std::move(work)] {
                if (self)
                    work(*self);
            },
            Qt::QueuedConnection);
    };
    exportQueue().async([alive, services, onMain] {
        // An export still waiting in the queue when its exporter is destroyed ends here, before
        // the log is read.
        if (!*alive)
            return;
        onMain([](LogExporter& exporter) { exporter.setExporting(true); });
        const QList<SystemLogEntry> entries = services.systemLog.entriesBeforeEnd(
            services.subsystem, std::chrono::duration_cast<std::chrono::milliseconds>(kWindow), kLimit);
        const QString text = formatEntries(entries);
        Result<QString> written = [&]() -> Result<QString> {
            const Result<QString> folder = services.paths.temporaryFolder();
            if (!folder)
                return Error{folder.message()};
            return writeExport(folder.value(), services.appName + QStringLiteral(".log"), text);
        }();
        if (!written) {
            const QString reason = written.message();
            onMain([reason](LogExporter& exporter) {
                exporter.m_services.alerts.runModal({.style = AlertStyle::warning,
                                                     .title = tr("The logs could not be exported."),
                                                     .text = reason,
                                                     .buttons = {tr("OK")}});
            });
            // Posted apart from the alert, so the end of the export is not part of the work item
            // that calls runModal.
            onMain([](LogExporter& exporter) {
                exporter.setExporting(false);
                emit exporter.finished(QString());
            });
            return;
        }
        const QString path = written.value();
        onMain([path](LogExporter& exporter) {
            exporter.m_services.workspace.selectInFileManager(path);
            // The flag is cleared before the signal, so a receiver of finished already reads
            // exporting() as false.
            exporter.setExporting(false);
            emit exporter.finished(path);
        });
    });
}
