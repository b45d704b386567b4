#pragma once

#include "platform/accessibility/WindowElements.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <sys/types.h>

// Browse order: minimised windows, then the current desktop's, then other desktops'.
enum class BrowseGroup { minimized, currentDesktop, otherDesktop };

// One listed window, shown by both panels.
struct WindowEntry {
    pid_t pid = 0;
    quint32 windowID = 0;  // 0 for minimised windows found through their application
    QRectF bounds;         // desktop coordinates
    QString ownerName;
    bool isMinimized = false;
    std::optional<QString> title;
    std::optional<WindowElement> axWindow;  // set only for minimised windows
    BrowseGroup group = BrowseGroup::currentDesktop;
};
