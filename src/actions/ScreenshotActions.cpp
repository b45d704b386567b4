/*
 * Takes a screenshot request from a reserved file name to a delivered file. A plain capture goes
 * through capture, finishCapture and then announce or copyCaptured; an editor capture writes to a
 * temporary file first and ends in openInEditor, which queues the save to the final path and the
 * clipboard copy. Both paths choose their names through reserveFinalPath and share m_reserved, so
 * two running captures do not settle on the same free name. Capture and timer callbacks reach the
 * object through a weak pointer to m_self, and do no screenshot work once it is gone.
 */
#include "actions/ScreenshotActions.h"

#include "actions/ActionShell.h"
#include "actions/CaptureFiles.h"
#include "actions/imagework/ImageFiles.h"
#include "actions/imagework/ImageWork.h"
#include "base/AtomicFile.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "platform/Platform.h"
#include "platform/paths/Paths.h"
#include "platform/screencapture/ScreenCapture.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/screens/Screens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace std::chrono_literals;

namespace {
// Wait between the capture's report and the first use of its file, on the plain and the editor
// path alike.
constexpr auto kFollowUpDelay = 300ms;
}

// m_self is a shared cell that holds this object's address. Callbacks keep a weak pointer to the
// cell, so they can ask whether the object still exists without prolonging its life.
ScreenshotActions::ScreenshotActions(const Platform& platform, PreferenceStore& preferences,
                                     ActionShell& shell, ImageWorkQueue& imageWork,
                                     NotificationCenter& notifications, DebugLog& debugLog)
    : m_platform(platform), m_preferences(preferences), m_shell(shell), m_imageWork(imageWork),
      m_notifications(notifications), m_debugLog(debugLog), m_self(std::make_shared<ScreenshotActions*>(this))
{}

// Empties the cell so that a callback which has already locked it finds null. The `*alive` tests
// in the callbacks rely on this; the weak pointer alone would not cover that moment.
ScreenshotActions::~ScreenshotActions()
{
    *m_self = nullptr;
}

// Runs `work` after `delay` unless the object has gone by then. The object is handed to `work` as
// an argument, so callers should use that reference and not capture `this`, which would bypass the
// check.
void ScreenshotActions::later(std::chrono::milliseconds delay, std::function<void(ScreenshotActions&)> work)
{
    std::weak_ptr<ScreenshotActions*> self = m_self;
    m_platform.system.scheduler.schedule(delay, [self, work = std::move(work)] {
        if (auto alive = self.lock(); alive && *alive)
            work(**alive);
    });
}

QString ScreenshotActions::screenshotDirectory(const EventLog& log)
{
    QString path = m_preferences.value(PreferenceKeys::screenshotFolderPath);
    // An empty preference means the default folder. That can come back empty too, which is why the
    // next test asks again before creating anything.
    if (path.isEmpty())
        path = defaultScreenshotFolderPath(m_platform.system.paths, m_platform.system.appInfo);
    // A failed creation is only logged: the path is returned all the same, so callers cannot tell
    // from the result that the folder is absent.
    if (!path.isEmpty() && !QFileInfo::exists(path)) {
        if (QDir().mkpath(path)) {
            log.info([&] { return QStringLiteral("Created screenshot directory: %1").arg(path); });
        } else {
            log.error([&] {
                return QStringLiteral("Failed to create screenshot directory %1: %2")
                    .arg(path, QStringLiteral("could not create the folder"));
            });
        }
    }
    return path;
}

// Chooses a file name from the current second and holds it in m_reserved. Whoever calls this must
// remove the entry once the capture has ended or could not start, or the name stays blocked for
// the life of the object.
QString ScreenshotActions::reserveFinalPath(const EventLog& log)
{
    const QDir folder(screenshotDirectory(log));
    TimePoint moment = m_platform.system.scheduler.now();
    QString path = folder.filePath(CaptureFiles::screenshotFileName(moment));
    // A later second's name keeps the pattern that the gallery and the pruner read.
    for (int tries = 0; tries < 3600 && (QFileInfo::exists(path) || m_reserved.contains(path)); ++tries) {
        // Steps one second at a time: if the name for 10:15:30 is on disk and the one for 10:15:31
        // is reserved, the capture is named for 10:15:32.
        moment += 1s;
        path = folder.filePath(CaptureFiles::screenshotFileName(moment));
    }
    // The file is not on disk yet, so without this entry a second capture begun in the same second
    // would pick the same name.
    m_reserved.insert(path);
    return path;
}

void ScreenshotActions::captureAreaScreenshot(const EventLog& log)
{
    capture(true, FollowUp::announce, log, "Taking area screenshot, saving to: %1");
}

void ScreenshotActions::captureWholeScreenScreenshot(const EventLog& log)
{
    capture(false, FollowUp::announce, log, "Taking whole screen screenshot, saving to: %1");
}

void ScreenshotActions::captureAreaScreenshotToClipboard(const EventLog& log)
{
    capture(true, FollowUp::copy, log, "Taking area screenshot, copying to clipboard, saving to: %1");
}

// Common start of the three plain captures. `line` is a Latin-1 log template whose %1 receives the
// reserved path.
void ScreenshotActions::capture(bool area, FollowUp followUp, const EventLog& log, const char* line)
{
    const QString path = reserveFinalPath(log);
    log.info([&] { return QString::fromLatin1(line).arg(path); });
    std::weak_ptr<ScreenshotActions*> self = m_self;
    // The callback carries its own copies of the path, the follow-up and the log, because this
    // call returns before the capture reports.
    m_platform.desktop.screenCapture.capture(area ? CaptureKind::area : CaptureKind::wholeScreen, path,
                                             [self, path, followUp, log](const CaptureOutcome& outcome) {
                                                 if (auto alive = self.lock(); alive && *alive)
                                                     (*alive)->finishCapture(outcome, path, followUp, log);
                                             });
}

void ScreenshotActions::finishCapture(const CaptureOutcome& outcome, const QString& path, FollowUp followUp,
                                      const EventLog& log)
{
    // Released whatever the outcome: after a save the file on disk keeps the name taken, and after
    // a failure or cancellation the name may be used again.
    m_reserved.remove(path);
    if (outcome.kind == CaptureOutcome::Kind::failed) {
        log.error([&] { return QStringLiteral("Failed to run screen capture: %1").arg(outcome.message); });
        return;
    }
    if (outcome.kind == CaptureOutcome::Kind::cancelled) {
        log.info([] { return QStringLiteral("Screenshot cancelled"); });
        return;
    }
    later(kFollowUpDelay, [path, followUp, log](ScreenshotActions& self) {
        if (followUp == FollowUp::announce) {
            self.announce(path, log);
        } else {
            self.copyCaptured(path, log);
        }
    });
}

void ScreenshotActions::announce(const QString& path, const EventLog& log)
{
    // The file is looked for again after the delay, so a report of success with no file behind it
    // ends in an error line and not in a popover for a missing picture.
    if (!QFileInfo::exists(path)) {
        log.error([&] { return QStringLiteral("Screenshot file not found at: %1").arg(path); });
        return;
    }
    log.info([&] { return QStringLiteral("Screenshot saved successfully to: %1").arg(path); });
    m_notifications.post(Notifications::refreshScreenshotGallery());
    m_shell.showScreenshotPopover(path);
}

// Makes the PNG data in an image job and copies it when the job reports. The gallery refresh and
// the popover at the end do not wait for that, so they happen even when the copy fails.
void ScreenshotActions::copyCaptured(const QString& path, const EventLog& log)
{
    if (!QFileInfo::exists(path)) {
        log.error([&] { return QStringLiteral("Screenshot file not found at: %1").arg(path); });
        return;
    }
    const QString tag = QStringLiteral("copyScreenshot");
    // The second function takes the pasteboard, the debug log and the event log directly and not
    // this object, so the copy can still finish after the object is gone. The pasteboard and debug
    // log must outlive the job.
    runImageWork(
        m_imageWork, tag, [path] { return pngDataFromImageFile(path); },
        [pasteboard = &m_platform.desktop.pasteboard, debugLog = &m_debugLog, tag, path,
         log](const std::optional<QByteArray>& png) {
            copyPNGToPasteboard(*pasteboard, *debugLog, png, tag, path, [&](bool copied) {
                if (copied) {
                    log.info([&] {
                        return QStringLiteral("Screenshot saved successfully to: %1 and copied to clipboard")
                            .arg(path);
                    });
                } else {
                    log.error([] { return QStringLiteral("Failed to load screenshot image"); });
                }
            });
        });
    m_notifications.post(Notifications::refreshScreenshotGallery());
    m_shell.showScreenshotPopover(path);
}

// Reserves the final name at the start but lets the capture write to a temporary file; the final
// path is first written by the save job in openInEditor.
void ScreenshotActions::captureAreaScreenshotToEditor(const EventLog& log)
{
    const QString finalPath = reserveFinalPath(log);
    // A missing temporary folder and a failed file creation end up in the same Result, so the
    // single check below handles both.
    const Result<QString> folder = m_platform.system.paths.temporaryFolder();
    const Result<QString> temporary =
        folder ? CaptureFiles::createTemporaryCapture(*folder, QStringLiteral("screenshot"),
                                                      m_platform.system.scheduler.now())
               : Result<QString>(folder.error());
    if (!temporary) {
        // No capture will run, so no callback would release the name.
        m_reserved.remove(finalPath);
        log.error(
            [&] { return QStringLiteral("Failed to run screen capture: %1").arg(temporary.message()); });
        return;
    }
    const QString temporaryPath = *temporary;
    std::weak_ptr<ScreenshotActions*> self = m_self;
    m_platform.desktop.screenCapture.capture(
        CaptureKind::area, temporaryPath,
        [self, temporaryPath, finalPath, log](const CaptureOutcome& outcome) {
            // With the object gone, nothing else knows of the temporary file, so the callback
            // removes it itself. The reservation needs no care here, as m_reserved went with the
            // object.
            auto alive = self.lock();
            if (!alive || !*alive) {
                CaptureFiles::removeCapture(temporaryPath);
                return;
            }
            ScreenshotActions& actions = **alive;
            actions.m_reserved.remove(finalPath);
            // The temporary file was created before the capture began, so it has to be removed on
            // cancellation and failure too, even though no picture was taken.
            if (outcome.kind != CaptureOutcome::Kind::saved) {
                CaptureFiles::removeCapture(temporaryPath);
                if (outcome.kind == CaptureOutcome::Kind::failed) {
                    log.error([&] {
                        return QStringLiteral("Failed to run screen capture: %1").arg(outcome.message);
                    });
                } else {
                    log.info([] { return QStringLiteral("Screenshot cancelled or failed"); });
                }
                return;
            }
            actions.later(kFollowUpDelay, [temporaryPath, finalPath, log](ScreenshotActions& self) {
                self.openInEditor(temporaryPath, finalPath, log);
            });
        });
}

namespace {

// Copies the capture to its own new name, atomically; an existing file is never replaced.
WriteOutcome copyToNewFile(const QString& from, const QString& to)
{
    QFile source(from);
    // A source that cannot be opened is reported before the target is touched.
    if (!source.open(QIODevice::ReadOnly))
        return WriteOutcome::failed(source.errorString());
    const Status written = writeNewFileAtomically(to, source.readAll());
    return written ? WriteOutcome::written() : WriteOutcome::failed(written.message());
}

}  // namespace

// Decodes the picture at once, before either job is queued, because the second job deletes the
// temporary file. The editor then works from the decoded image and does not depend on that file.
void ScreenshotActions::openInEditor(const QString& temporary, const QString& finalPath, const EventLog& log)
{
    const std::optional<QImage> image = decodeImageFile(temporary);
    if (!image) {
        // Nothing is queued yet, so this is the only place left to remove the file; the final path
        // stays unwritten.
        CaptureFiles::removeCapture(temporary);
        log.error([] { return QStringLiteral("Failed to load screenshot image"); });
        return;
    }
    runImageWork(
        m_imageWork, QStringLiteral("saveScreenshot"),
        [temporary, finalPath] { return copyToNewFile(temporary, finalPath); },
        [notifications = &m_notifications, finalPath, log](const WriteOutcome& outcome) {
            if (outcome.kind == WriteOutcome::Kind::written) {
                log.info([&] { return QStringLiteral("Saved screenshot to %1").arg(finalPath); });
                notifications->post(Notifications::refreshScreenshotGallery());
            } else {
                log.error([&] {
                    return QStringLiteral("Failed to save screenshot to %1: %2")
                        .arg(finalPath, outcome.error);
                });
            }
        });
    // Queued after the save, so the temporary capture goes once both have read it.
    const QString tag = QStringLiteral("copyScreenshot");
    // This job must stay behind the save job in the queue: run first, it would delete the file
    // that the save still has to read.
    runImageWork(
        m_imageWork, tag,
        [temporary] {
            std::optional<QByteArray> png = pngDataFromImageFile(temporary);
            // Removed whether or not PNG data could be made; from here on the clipboard copy needs
            // only the bytes in `png`.
            CaptureFiles::removeCapture(temporary);
            return png;
        },
        [pasteboard = &m_platform.desktop.pasteboard, debugLog = &m_debugLog, tag,
         temporary](const std::optional<QByteArray>& png) {
            copyPNGToPasteboard(*pasteboard, *debugLog, png, tag, temporary);
        });
    // The editor opens near the pointer, in screen coordinates.
    const double height = DesktopCoordinates::primaryHeight(m_platform.desktop.screens.screens());
    // An unknown pointer position counts as (0, 0), so the editor opens in any case.
    const QPointF pointer = m_platform.desktop.screens.pointerLocation().value_or(QPointF());
    m_shell.openScreenshotEditor(*image, DesktopCoordinates::flipped(pointer, height), finalPath);
}
