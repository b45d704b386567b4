#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What the shell calls of the program's parts that register themselves at start-up: the
// windows, the screenshot and clipboard services, text recognition and the backend. Each is
// empty until its part registers it; a caller logs an empty one as unavailable and goes on.
struct ShellHooks {
    // Windows.
    std::function<void()> showHomeWindow;
    std::function<void()> showSettingsWindow;
    // Whether any of the program's windows is shown and not minimized (popovers aside).
    std::function<bool()> hasVisibleWindow;
    // The annotation editor on an image, near `point` (global, top-left origin).
    std::function<void(const QImage& image, QPointF point, const QString& path, bool openedFromFile)>
        openEditor;
    std::function<void()> createLanguageManager;

    // Screenshots and the clipboard history.
    std::function<void()> startScreenshotPruner;
    std::function<void()> startClipboardTracking;
    std::function<void()> stopClipboardTracking;
    std::function<QWidget*()> galleryView;
    std::function<bool(const QByteArray& png)> copyPng;

    // Text recognition: the warm-up at launch and after a wake.
    std::function<void()> startRecognitionWarmup;
    std::function<void()> recognitionWake;

    // The popovers' content views of text recognition and screenshots.
    std::function<QWidget*(const QString& imagePath, std::function<void()> onCopy,
                           std::function<void()> onEdit)>
        screenshotView;
    std::function<QWidget*()> recognizingView;
    std::function<QWidget*(const std::optional<QString>& text)> textDetectedView;
    std::function<QWidget*(const std::optional<QString>& text,
                           std::function<void(bool)> onSettingsVisibilityChanged)>
        translateView;

    // The backend: whether the network facility is there to reach it, the installation record
    // and the minimum-version check.
    std::function<bool()> networkAvailable;
    std::function<void()> recordInstallation;
    std::function<void()> runVersionCheck;
};
