#pragma once

#include "base/Result.h"

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal application quit, so a logout, a service manager or
// Ctrl-C take the same clean path as the Quit command. When the handlers cannot be installed,
// standard error says why and the signals keep their default action (the process ends).
// A main thread that does not take up the signal within half a second (stuck in long work)
// does not keep the process alive: the signal's default action then ends it.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // Whether the handlers are in place, or why not.
    const Status& status() const { return m_status; }

private:
    Status install();
    void restoreDefaults();

    QSocketNotifier* m_notifier = nullptr;
    bool m_installed = false;
    Status m_status;
};
