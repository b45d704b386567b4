#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The desktop's file manager and the applications around the program.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Shows the item selected in a file-manager window (or opens its folder); false when no
    // file manager could be reached. Main thread only.
    virtual bool selectInFileManager(const QString& path) = 0;
    // Opens a file or folder with the desktop's default handler, or starts the application
    // that a desktop file (a path ending in ".desktop") describes. Answers false when the
    // desktop could not start anything. Main thread only.
    virtual bool open(const QString& path) = 0;
    // Opens a file with the desktop's handler for its type, then calls `taken` on the main
    // thread (at once or later) with whether a handler took it: false when none is set for the
    // type or the desktop's opener failed. Main thread only.
    virtual void openWithHandler(const QString& path, std::function<void(bool taken)> taken) = 0;
    // Opens a web page (or any URL) with the desktop's default handler; false when nothing
    // could be started. Main thread only.
    virtual bool openUrl(const QUrl& url) = 0;
    // The user's Downloads folder, as the user's folder settings name it; none without one.
    virtual std::optional<QString> downloadsFolder() const = 0;
};
