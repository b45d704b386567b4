#pragma once

#include "base/Result.h"

#include <QString>

#include <functional>
#include <optional>

class QWindow;

// What an open panel gives: the chosen path, none when the user cancelled, or the error that
// kept the panel from giving one.
using OpenPanelResult = Result<std::optional<QString>>;

// The panel in which the user chooses one existing file or folder to open. An application
// is chosen as its desktop entry, so the panel offers the applications folders beside its
// usual places. Main thread only.
class OpenPanels {
public:
    virtual ~OpenPanels() = default;
    // Shows the panel over `window` (modal to that window; to the application when none) and
    // returns at once; `done` runs once on the main thread with the outcome.
    virtual void open(QWindow* window, std::function<void(OpenPanelResult)> done) = 0;
};
