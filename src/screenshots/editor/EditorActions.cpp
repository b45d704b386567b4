#include "screenshots/editor/EditorActions.h"

#include "actions/imagework/ImageWork.h"
#include "base/AtomicFile.h"
#include "base/NotificationCenter.h"
#include "base/TimeFormat.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/alerts/SavePanels.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/systemlog/SystemLog.h"
#include "screenshots/annotation/AnnotationRenderer.h"
#include "screenshots/annotation/ScreenshotEditingState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace std::chrono_literals;

namespace {

// How many later seconds an edited copy tries when its name is taken.
constexpr int kNameAttempts = 3600;

QString tr(const char* text)
{
    return QCoreApplication::translate("ScreenshotEditingWindow", text);
}

SystemLogHandle editorLog(const EditorServices& services)
{
    return {services.platform.system.systemLog,
            AppInfoManager(services.platform.system.appInfo).bundleIdentifier(),
            QStringLiteral("ScreenshotEditor")};
}

void warn(const EditorServices& services, const char* text)
{
    services.state.postToast(tr(text), ScreenshotEditingState::NotificationType::warning);
}

struct SaveResult {
    WriteOutcome outcome;
    QString path;
};

}  // namespace

EditorFiles EditorFiles::standard()
{
    return {.encode = encodeImage,
            .replace = [](const QString& path,
                          const QByteArray& bytes) { return writeFileAtomically(path, bytes); },
            .create = [](const QString& path, const QByteArray& bytes,
                         bool* nameTaken) { return writeNewFileAtomically(path, bytes, nameTaken); },
            .makeFolder = [](const QString& folder) { return QDir().mkpath(folder); }};
}

namespace EditorActions {

QString stamp(TimePoint moment)
{
    return TimeFormat::fileStamp(moment, QStringLiteral("yyyy-MM-dd HH.mm.ss"), QTimeZone::systemTimeZone());
}

QString editedCopyName(TimePoint moment)
{
    return QStringLiteral("Screenshot ") + stamp(moment) + QStringLiteral(" - Edited.png");
}

QString screenshotName(TimePoint moment)
{
    return QStringLiteral("Screenshot ") + stamp(moment) + QStringLiteral(".png");
}

std::optional<QString> screenshotFolder(const EditorServices& services)
{
    const QString folder = services.preferences.value(PreferenceKeys::screenshotFolderPath);
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        editorLog(services).info(QStringLiteral("Screenshot folder path not configured"));
        return std::nullopt;
    }
    return folder;
}

void saveOverFile(const EditorServices& services, const QImage& rendered, const QString& path)
{
    const EditorFiles files = services.files;
    runImageWork(
        services.imageWork, QStringLiteral("editorSave"),
        [files, rendered, path] {
            const std::optional<QByteArray> data = files.encode(rendered, imageFileFormatForPath(path));
            if (!data)
                return WriteOutcome::noData();
            const Status written = files.replace(path, *data);
            return written ? WriteOutcome::written() : WriteOutcome::failed(written.message());
        },
        [services, path](const WriteOutcome& outcome) {
            switch (outcome.kind) {
            case WriteOutcome::Kind::written:
                services.notifications.post(Notifications::refreshScreenshotGallery());
                services.state.postToast(tr("Saved"), ScreenshotEditingState::NotificationType::success);
                return;
            case WriteOutcome::Kind::failed:
                editorLog(services).error(
                    QStringLiteral("Failed to save screenshot to %1: %2").arg(path, outcome.error));
                break;
            case WriteOutcome::Kind::noData:
                editorLog(services).error(QStringLiteral("Failed to save screenshot to %1: %2")
                                              .arg(path, QStringLiteral("the image could not be encoded")));
                break;
            }
            warn(services, "Failed to save");
        });
}

void saveAs(const EditorServices& services, const QImage& rendered, bool hasAnnotations)
{
    const TimePoint now = services.platform.system.scheduler.now();
    SavePanelRequest request;
    request.proposedName = hasAnnotations ? editedCopyName(now) : screenshotName(now);
    const QString folder = services.preferences.value(PreferenceKeys::screenshotFolderPath);
    if (!folder.isEmpty() && !QDir::isRelativePath(folder))
        request.directory = folder;
    const std::optional<QString> chosen = services.platform.desktop.savePanels.runModal(request);
    if (!chosen)
        return;
    const EditorFiles files = services.files;
    const QString path = *chosen;
    runImageWork(
        services.imageWork, QStringLiteral("editorSaveAs"),
        [files, rendered, path] {
            const std::optional<QByteArray> data = files.encode(rendered, ImageFileFormat::png);
            if (!data)
                return WriteOutcome::noData();
            const Status written = files.replace(path, *data);
            return written ? WriteOutcome::written() : WriteOutcome::failed(written.message());
        },
        [services](const WriteOutcome& outcome) {
            if (outcome.kind == WriteOutcome::Kind::written) {
                services.notifications.post(Notifications::refreshScreenshotGallery());
                return;
            }
            editorLog(services).error(QStringLiteral("Failed to save screenshot: %1")
                                          .arg(outcome.kind == WriteOutcome::Kind::failed
                                                   ? outcome.error
                                                   : QStringLiteral("the image could not be encoded")));
            warn(services, "Failed to save");
        });
}

void saveEdited(const EditorServices& services, const QImage& image, const QList<Annotation>& annotations,
                std::optional<QByteArray> png)
{
    const std::optional<QString> folder = screenshotFolder(services);
    if (!folder)
        return;
    std::optional<QImage> rendered;
    if (!png) {
        rendered = renderAnnotatedImage(image, annotations);
        if (!rendered) {
            services.debugLog.logLine(
                DebugLogCategory::err,
                QStringLiteral("editorSaveEdited could not render the edited screenshot"), true);
            return;
        }
    }
    const EditorFiles files = services.files;
    const TimePoint moment = services.platform.system.scheduler.now();
    const QString folderPath = *folder;
    runImageWork(
        services.imageWork, QStringLiteral("editorSaveEdited"),
        [files, folderPath, moment, png = std::move(png), rendered = std::move(rendered)] {
            SaveResult result;
            if (!QFileInfo(folderPath).isDir())
                (void)files.makeFolder(folderPath);  // a failure shows in the write below
            const std::optional<QByteArray> data = png ? png : files.encode(*rendered, ImageFileFormat::png);
            if (!data) {
                result.outcome = WriteOutcome::noData();
                return result;
            }
            TimePoint at = moment;
            for (int attempt = 0; attempt < kNameAttempts; ++attempt, at += 1s) {
                result.path = QDir(folderPath).filePath(editedCopyName(at));
                bool taken = false;
                const Status written = files.create(result.path, *data, &taken);
                if (written) {
                    result.outcome = WriteOutcome::written();
                    return result;
                }
                result.outcome = WriteOutcome::failed(written.message());
                if (!taken)
                    break;
            }
            return result;
        },
        [services](const SaveResult& result) {
            if (result.outcome.kind == WriteOutcome::Kind::written) {
                editorLog(services).info(QStringLiteral("Saved edited screenshot to %1").arg(result.path));
                services.notifications.post(Notifications::refreshScreenshotGallery());
                return;
            }
            const QString reason = result.outcome.kind == WriteOutcome::Kind::failed
                                       ? result.outcome.error
                                       : QStringLiteral("the image could not be encoded");
            editorLog(services).error(
                QStringLiteral("Failed to save edited screenshot to %1: %2").arg(result.path, reason));
            services.debugLog.logLine(
                DebugLogCategory::err,
                QStringLiteral("editorSaveEdited failed file=\"%1\" error=%2")
                    .arg(escapedLogText(QFileInfo(result.path).fileName()), escapedLogText(reason)),
                true);
        });
}

void copyToClipboard(const EditorServices& services, const QImage& rendered,
                     const QList<Annotation>& annotations, bool editedCopy)
{
    const EditorFiles files = services.files;
    runImageWork(
        services.imageWork, QStringLiteral("editorCopy"),
        [files, rendered] { return files.encode(rendered, ImageFileFormat::png); },
        [services, annotations, editedCopy](const std::optional<QByteArray>& png) {
            if (!png)
                return;
            Pasteboard& pasteboard = services.platform.desktop.pasteboard;
            pasteboard.clearContents();
            pasteboard.setData(*png, Pasteboard::pngType());
            if (editedCopy)
                saveEdited(services, QImage(), annotations, *png);
        });
}

}  // namespace EditorActions
