#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <sys/types.h>

// A running application as the desktop shows it.
struct WorkspaceApplication {
    pid_t pid = 0;
    std::optional<QString> localizedName;
    bool regular = true;  // has ordinary windows and shows among the user's applications
    QImage icon;          // null when the application has none
    QString windowInstance;  // the instance part of its window's class (X11 WM_CLASS); may be empty
};

class InstalledApplications;

// Whether the application is a terminal emulator, which pastes on Ctrl+Shift+V: its window
// class is a known terminal's, or the desktop entry named after its window class lists the
// category TerminalEmulator.
bool isTerminalEmulator(const WorkspaceApplication& application, const InstalledApplications& installed);

// Whether a terminal emulator has a key that pastes the clipboard (Ctrl+Shift+V). xterm has
// none: its Shift+Insert pastes the primary selection, not the clipboard.
bool terminalPastesClipboardOnKey(const WorkspaceApplication& application);

// The applications with windows on the desktop, and which one is in front. Main thread only.
class WorkspaceApplications {
public:
    virtual ~WorkspaceApplications() = default;
    // In the order the applications appeared.
    virtual QList<WorkspaceApplication> runningApplications() const = 0;
    virtual std::optional<WorkspaceApplication> application(pid_t pid) const = 0;
    virtual std::optional<WorkspaceApplication> frontmostApplication() const = 0;
    // Brings the application forward, whatever application is in front now. False when no
    // such application runs.
    virtual bool activate(pid_t pid) = 0;
};
