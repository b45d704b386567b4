#pragma once

#include "platform/windowserver/linux/GnomeShellWindows.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

// The window list the GNOME Shell extension pushes (JSON text): its windows, the focused one
// and the monitors.
namespace GnomeShellWindowList {

struct Window {
    // Layers as the window list reports them (0 for ordinary application windows).
    static constexpr qint64 desktopLayer = -1000;
    static constexpr qint64 dockLayer = 20;
    static constexpr qint64 aboveLayer = 3;
    static constexpr qint64 popupLayer = 100;

    quint64 id = 0;
    QString title;
    pid_t pid = 0;
    QString name;      // the application's name as the shell shows it
    QString instance;  // the instance part of the window's class
    QRectF frame;
    QString kind;  // normal, dialog, utility, toolbar, desktop, dock or other
    bool above = false;
    bool minimized = false;
    bool listed = true;  // shown among the user's windows (not skip-taskbar)
    bool shown = false;  // not minimised and on the current workspace

    qint64 layer() const
    {
        if (kind == QLatin1StringView("desktop"))
            return desktopLayer;
        if (kind == QLatin1StringView("dock"))
            return dockLayer;
        if (kind == QLatin1StringView("other"))
            return popupLayer;
        return above ? aboveLayer : 0;
    }
    WindowRole role() const
    {
        if (kind == QLatin1StringView("normal"))
            return WindowRole::standard;
        if (kind == QLatin1StringView("dialog"))
            return WindowRole::dialog;
        return WindowRole::other;
    }
};

// One push of the extension's.
struct State {
    QList<Window> windows;  // front to back, none with id 0
    quint64 focus = 0;
    QList<GnomeShellWindows::Monitor> monitors;

    const Window* find(quint64 id) const;
};

// The state in a push; absent when it is no JSON object.
std::optional<State> parse(const QString& text);

}  // namespace GnomeShellWindowList
