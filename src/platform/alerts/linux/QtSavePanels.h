#pragma once

#include "platform/alerts/SavePanels.h"

#include <memory>

class QFileDialog;

// A QFileDialog for PNG files, application-modal.
class QtSavePanels final : public SavePanels {
public:
    std::optional<QString> runModal(const SavePanelRequest& request) override;
    // The dialog that runModal shows.
    static std::unique_ptr<QFileDialog> makeDialog(const SavePanelRequest& request);
};
