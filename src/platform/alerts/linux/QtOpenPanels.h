#pragma once

#include "platform/alerts/OpenPanels.h"

#include <QStringList>

class QFileDialog;

// A QFileDialog that accepts one existing file or folder, window-modal over the given window.
// Double-clicking a folder opens it; choosing Open with a folder selected chooses that folder.
class QtOpenPanels final : public OpenPanels {
public:
    // The folders added to the sidebar; by default the XDG applications locations.
    explicit QtOpenPanels(std::optional<QStringList> applicationFolders = std::nullopt);

    void open(QWindow* window, std::function<void(OpenPanelResult)> done) override;

    // The dialog that open() shows, not yet shown; `done` runs once when it closes.
    QFileDialog* makeDialog(QWindow* window, std::function<void(OpenPanelResult)> done) const;

private:
    std::optional<QStringList> m_applicationFolders;
};
