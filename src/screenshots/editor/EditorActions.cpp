/*
 * Saves an edited screenshot over its file, under a chosen name or as a new edited copy, and
 * copies it to the clipboard. Each action does its dialogs and checks first, then hands
 * runImageWork a work function that encodes and writes, and a completion that posts notifications,
 * toasts and log lines. The work captures values such as the image, the path and the file
 * operations, while the services are used in the completion. Writes that must not replace a file
 * go through createUnderFreeName; saving over a file and saving under a chosen name use `replace`.
 * Callers that pass a SaveDone get the final path, or none after a cancel or a failure.
 */
#include "screenshots/editor/EditorActions.h"

#include "actions/imagework/ImageWork.h"
#include "base/AtomicFile.h"
#include "base/NotificationCenter.h"
#include "base/TimeFormat.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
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

// The translatable texts of this file.
struct EditorActionsTexts {
    Q_DECLARE_TR_FUNCTIONS(ScreenshotEditingWindow)
};

SystemLogHandle editorLog(const EditorServices& services)
{
    return {services.platform.system.systemLog,
            AppInfoManager(services.platform.system.appInfo).bundleIdentifier(),
            QStringLiteral("ScreenshotEditor")};
}

// `text` reaches tr() as a variable, which the translation tools cannot extract, so callers mark
// the literal with QT_TRANSLATE_NOOP in the same context.
void warn(const EditorServices& services, const char* text)
{
    services.state.postToast(EditorActionsTexts::tr(text), ScreenshotEditingState::NotificationType::warning);
}

// What the work passes to its completion. After a failed write `path` is the last name tried, so
// that the log can name it.
struct SaveResult {
    WriteOutcome outcome;
    QString path;
};

// Writes `data` under the first free name of nameFor(0), nameFor(1), … (kNameAttempts of them),
// never replacing a file; a failure other than a taken name ends the attempts.
template <class NameFor>
void createUnderFreeName(const EditorFiles& files, const QByteArray& data, NameFor nameFor, SaveResult& result)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        result.path = nameFor(attempt);
        bool taken = false;
        // The create call itself reports whether the name was taken. Checking for the file
        // beforehand would leave a gap in which another program could create it.
        const Status written = files.create(result.path, data, &taken);
        if (written) {
            result.outcome = WriteOutcome::written();
            return;
        }
        // Set on every failed attempt, so when all the names are taken the result still carries
        // the last error.
        result.outcome = WriteOutcome::failed(written.message());
        if (!taken)
            return;
    }
}

}  // namespace

// The file operations used by default. `replace` overwrites its target, while `create` must leave
// an existing file alone and report the clash through `nameTaken`, as createUnderFreeName relies
// on it. mkpath also creates missing parent folders and succeeds when the folder already exists.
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
    // Local time to the second, so two names made within one second are equal and the writer has
    // to resolve the clash. Dots stand between the time parts because Windows does not allow
    // colons in file names.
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
    // A relative path counts as not configured, since it would otherwise depend on the process's
    // working directory.
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        editorLog(services).info(QStringLiteral("Screenshot folder path not configured"));
        return std::nullopt;
    }
    return folder;
}

namespace {

// The name after `path`'s base name and before ".png": "", " 2", " 3", ...
QString pngPathNumbered(const QString& path, int number)
{
    const QFileInfo original(path);
    const QString suffix = number < 2 ? QString() : QStringLiteral(" %1").arg(number);
    // completeBaseName drops only the last suffix: "a.b.jpg" gives "a.b.png" for number 1 and "a.b
    // 2.png" for number 2.
    return original.dir().filePath(original.completeBaseName() + suffix + QStringLiteral(".png"));
}

// Writes the PNG beside the original under the first free name from `first` on, never
// replacing a file.
void writePngBeside(const EditorServices& services, const QImage& rendered, const QString& original,
                    SaveDone done)
{
    const EditorFiles files = services.files;
    runImageWork(
        services.imageWork, QStringLiteral("editorSave"),
        [files, rendered, original] {
            SaveResult result;
            const std::optional<QByteArray> data = files.encode(rendered, ImageFileFormat::png);
            if (!data) {
                result.outcome = WriteOutcome::noData();
                // Nothing was written here; the path is filled in only for the log message.
                result.path = pngPathNumbered(original, 1);
                return result;
            }
            // Attempts count from 0 and names from 1, so the plain name is tried first and " 2"
            // follows.
            createUnderFreeName(files, *data, [&](int attempt) { return pngPathNumbered(original, attempt + 1); },
                                result);
            return result;
        },
        [services, done](const SaveResult& result) {
            if (result.outcome.kind == WriteOutcome::Kind::written) {
                services.notifications.post(Notifications::refreshScreenshotGallery());
                services.state.postToast(
                    EditorActionsTexts::tr("Saved as “%1”").arg(QFileInfo(result.path).fileName()),
                    ScreenshotEditingState::NotificationType::success);
                // The callback is optional, and calling an empty std::function would throw, so it
                // is tested before each call.
                if (done)
                    done(result.path);
                return;
            }
            editorLog(services).error(QStringLiteral("Failed to save screenshot to %1: %2")
                                          .arg(result.path, result.outcome.kind == WriteOutcome::Kind::failed
                                                                ? result.outcome.error
                                                                : QStringLiteral("the image could not be encoded")));
            warn(services, QT_TRANSLATE_NOOP("ScreenshotEditingWindow", "Failed to save"));
            if (done)
                done(std::nullopt);
        });
}

}  // namespace

QString pngPathBeside(const QString& path)
{
    // Looks without creating anything, so the answer is a suggestion that may be out of date by
    // the time a file is written. If numbers 1 to 3599 are all taken, number 3600 is returned
    // unchecked.
    for (int number = 1; number < kNameAttempts; ++number) {
        const QString candidate = pngPathNumbered(path, number);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return pngPathNumbered(path, kNameAttempts);
}

void saveOverFile(const EditorServices& services, const QImage& rendered, const QString& path, SaveDone done)
{
    const EditorFiles files = services.files;
    const std::optional<ImageFileFormat> format = imageFileFormatForPath(path);
    // Covers both a suffix that maps to no format and a known format that cannot be encoded here.
    if (!format || !files.canEncode(*format)) {
        // Writing PNG bytes under another format's name would leave a file that other programs
        // misread; the original stays as it is and a PNG beside it is offered instead.
        const QFileInfo original(path);
        // Without a known format the message falls back to the suffix itself, so "shot.xyz" is
        // described as XYZ.
        const QString formatName = format ? imageFormatName(*format) : original.suffix().toUpper();
        const QString beside = QFileInfo(pngPathBeside(path)).fileName();
        const int answer = services.platform.desktop.alerts.runModal(
            {.style = AlertStyle::warning,
             .title =
                 EditorActionsTexts::tr("“%1” cannot be saved as %2").arg(original.fileName(), formatName),
             .text =
                 EditorActionsTexts::tr("This system cannot write %1 files. Save the edited image as “%2” "
                                        "in the same folder instead? The original file stays as it is.")
                     .arg(formatName, beside),
             .buttons = {EditorActionsTexts::tr("Save as PNG"), EditorActionsTexts::tr("Cancel")}});
        // The answer is compared with the position of "Save as PNG" in the button list, so the
        // order of the buttons matters; any other answer cancels.
        if (answer != 0) {
            if (done)
                done(std::nullopt);
            return;
        }
        // Gets the original path and not the name shown in the question. The free name is searched
        // again while writing, so the saved name can differ from the offered one if that was taken
        // meanwhile; the toast shows the real one.
        writePngBeside(services, rendered, path, std::move(done));
        return;
    }
    const ImageFileFormat chosen = *format;
    runImageWork(
        services.imageWork, QStringLiteral("editorSave"),
        [files, rendered, path, chosen] {
            const std::optional<QByteArray> data = files.encode(rendered, chosen);
            if (!data)
                return WriteOutcome::noData();
            // Reached only with encoded bytes in hand, so a failed encoding leaves the existing
            // file untouched.
            const Status written = files.replace(path, *data);
            return written ? WriteOutcome::written() : WriteOutcome::failed(written.message());
        },
        [services, path, done](const WriteOutcome& outcome) {
            switch (outcome.kind) {
            case WriteOutcome::Kind::written:
                services.notifications.post(Notifications::refreshScreenshotGallery());
                services.state.postToast(EditorActionsTexts::tr("Saved"),
                                         ScreenshotEditingState::NotificationType::success);
                if (done)
                    done(path);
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
            // Shared by both failure cases, which break out of the switch after logging their own
            // reason; success has already returned.
            warn(services, QT_TRANSLATE_NOOP("ScreenshotEditingWindow", "Failed to save"));
            if (done)
                done(std::nullopt);
        });
}

void saveAs(const EditorServices& services, const QImage& rendered, bool hasAnnotations, SaveDone done)
{
    const TimePoint now = services.platform.system.scheduler.now();
    SavePanelRequest request;
    request.proposedName = hasAnnotations ? editedCopyName(now) : screenshotName(now);
    const QString folder = services.preferences.value(PreferenceKeys::screenshotFolderPath);
    // An unusable folder setting does not stop this action, unlike saveEdited; the panel just gets
    // no starting directory from here.
    if (!folder.isEmpty() && !QDir::isRelativePath(folder))
        request.directory = folder;
    const std::optional<QString> chosen = services.platform.desktop.savePanels.runModal(request);
    if (!chosen) {
        if (done)
            done(std::nullopt);
        return;
    }
    const EditorFiles files = services.files;
    QString path = *chosen;
    std::optional<ImageFileFormat> format = imageFileFormatForPath(path);
    if (!format || !files.canEncode(*format)) {
        // The suffix is added to the full name instead of replacing its ending, so "notes.v2"
        // becomes "notes.v2.png". Path and format change together, so the bytes match the name.
        path += QStringLiteral(".png");
        format = ImageFileFormat::png;
    }
    const ImageFileFormat chosenFormat = *format;
    runImageWork(
        services.imageWork, QStringLiteral("editorSaveAs"),
        [files, rendered, path, chosenFormat] {
            const std::optional<QByteArray> data = files.encode(rendered, chosenFormat);
            if (!data)
                return WriteOutcome::noData();
            const Status written = files.replace(path, *data);
            return written ? WriteOutcome::written() : WriteOutcome::failed(written.message());
        },
        [services, path, done](const WriteOutcome& outcome) {
            // Success shows no toast here, unlike saveOverFile; the caller learns of it through
            // `done`.
            if (outcome.kind == WriteOutcome::Kind::written) {
                services.notifications.post(Notifications::refreshScreenshotGallery());
                if (done)
                    done(path);
                return;
            }
            editorLog(services).error(QStringLiteral("Failed to save screenshot: %1")
                                          .arg(outcome.kind == WriteOutcome::Kind::failed
                                                   ? outcome.error
                                                   : QStringLiteral("the image could not be encoded")));
            warn(services, QT_TRANSLATE_NOOP("ScreenshotEditingWindow", "Failed to save"));
            if (done)
                done(std::nullopt);
        });
}

// With `png` given, those bytes are written as they are and neither `image` nor `annotations` is
// read, which is why copyToClipboard can pass a null image.
void saveEdited(const EditorServices& services, const QImage& image, const QList<Annotation>& annotations,
                std::optional<QByteArray> png)
{
    // Ends without a toast when no folder is set; screenshotFolder has logged the reason.
    const std::optional<QString> folder = screenshotFolder(services);
    if (!folder)
        return;
    std::optional<QImage> rendered;
    if (!png) {
        // Rendering happens here, before the work is handed over, so the work only encodes and
        // writes.
        rendered = renderAnnotatedImage(image, annotations);
        if (!rendered) {
            services.debugLog.logLine(
                DebugLogCategory::err,
                QStringLiteral("editorSaveEdited could not render the edited screenshot"), true);
            return;
        }
    }
    const EditorFiles files = services.files;
    // Taken once, before the work starts, so the name tells when the save was requested, however
    // long the work waits.
    const TimePoint moment = services.platform.system.scheduler.now();
    const QString folderPath = *folder;
    runImageWork(
        services.imageWork, QStringLiteral("editorSaveEdited"),
        [files, folderPath, moment, png = std::move(png), rendered = std::move(rendered)] {
            SaveResult result;
            if (!QFileInfo(folderPath).isDir())
                (void)files.makeFolder(folderPath);  // a failure shows in the write below
            // `rendered` is always set when `png` is not, because a failed rendering returned
            // above; the dereference depends on that.
            const std::optional<QByteArray> data = png ? png : files.encode(*rendered, ImageFileFormat::png);
            if (!data) {
                result.outcome = WriteOutcome::noData();
                return result;
            }
            // Each taken name moves the stamp on by one second: if the one ending in 14.07.09
            // exists, 14.07.10 is tried, up to 3599 seconds after the request. An edited copy's
            // name can therefore lie slightly in the future.
            createUnderFreeName(
                files, *data,
                [&](int attempt) { return QDir(folderPath).filePath(editedCopyName(moment + attempt * 1s)); },
                result);
            return result;
        },
        [services](const SaveResult& result) {
            // Neither outcome shows a toast in this action; the result goes to the logs, and
            // success also refreshes the gallery.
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
            // Tested before the clipboard is cleared, so a failed encoding keeps its old contents;
            // no edited copy is saved then either.
            if (!png)
                return;
            Pasteboard& pasteboard = services.platform.desktop.pasteboard;
            pasteboard.clearContents();
            pasteboard.setData(*png, Pasteboard::pngType());
            // Reuses the bytes just placed on the clipboard, so the file holds the same PNG and
            // nothing is rendered or encoded twice.
            if (editedCopy)
                saveEdited(services, QImage(), annotations, *png);
        });
}

}  // namespace EditorActions
