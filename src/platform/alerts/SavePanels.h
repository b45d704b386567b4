#pragma once

#include <QString>

#include <optional>

// What a save panel asks for: one PNG file, under a proposed name.
struct SavePanelRequest {
    QString proposedName;
    // Where the panel starts; empty: its own default folder.
    QString directory;
    bool canCreateDirectories = true;
};

// The panel in which the user chooses where a file is saved. Main thread only.
class SavePanels {
public:
    virtual ~SavePanels() = default;
    // Shows the panel application-modal and waits: the chosen path (with ".png" added when the
    // name has no extension), or none when the user cancelled.
    virtual std::optional<QString> runModal(const SavePanelRequest& request) = 0;
};
