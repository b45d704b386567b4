#pragma once

#include "events/EventLog.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class ActionShell;
class DebugLog;
class ImageWorkQueue;
class NotificationCenter;
class PreferenceStore;
struct CaptureOutcome;
struct Platform;

// The four screenshot actions: capture an area or the whole screen into the screenshot
// folder and hand the file on (gallery refresh and popover; with a copy to the clipboard; or
// to the annotation editor by way of a private temporary capture).
//
// Contract:
// - Each capture returns at once; the rest runs when the capture facility reports, and
//   0.3 s later on the main thread.
// - A capture never replaces an existing file: when the name of its second is taken (on
//   disk, or by a capture still running) it takes the next free second's name.
// - The temporary file of an editor capture is created exclusively in the private temporary
//   folder and removed once the editor has its image and the copy is saved, or when the
//   capture ends in any other way.
// - Copying and saving the captured file run as the image jobs "copyScreenshot" and
//   "saveScreenshot", in that order of queueing; a new file posts "RefreshScreenshotGallery".
// - Every line goes to the log of the component that ran the action.
// - Main thread only; scheduled steps are dropped once the object is gone.
class ScreenshotActions {
public:
    ScreenshotActions(const Platform& platform, PreferenceStore& preferences, ActionShell& shell,
                      ImageWorkQueue& imageWork, NotificationCenter& notifications, DebugLog& debugLog);
    ~ScreenshotActions();

    // The screenshot folder, created (with its parents) when nothing is there.
    QString screenshotDirectory(const EventLog& log);

    void captureAreaScreenshot(const EventLog& log);
    void captureWholeScreenScreenshot(const EventLog& log);
    void captureAreaScreenshotToClipboard(const EventLog& log);
    void captureAreaScreenshotToEditor(const EventLog& log);

private:
    enum class FollowUp { announce, copy };
    QString reserveFinalPath(const EventLog& log);
    void capture(bool area, FollowUp followUp, const EventLog& log, const char* line);
    void finishCapture(const CaptureOutcome& outcome, const QString& path, FollowUp followUp,
                       const EventLog& log);
    void announce(const QString& path, const EventLog& log);
    void copyCaptured(const QString& path, const EventLog& log);
    void openInEditor(const QString& temporary, const QString& finalPath, const EventLog& log);
    void later(std::chrono::milliseconds delay, std::function<void(ScreenshotActions&)> work);

    const Platform& m_platform;
    PreferenceStore& m_preferences;
    ActionShell& m_shell;
    ImageWorkQueue& m_imageWork;
    NotificationCenter& m_notifications;
    DebugLog& m_debugLog;
    QSet<QString> m_reserved;  // final paths of captures still running
    std::shared_ptr<ScreenshotActions*> m_self;
};
