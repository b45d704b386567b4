#pragma once

#include "platform/overlays/OverlayPlacement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class SwayIpc;

// The program's overlays on sway, which would tile them like any window. Each overlay gets a
// title of its own, and rules that match only windows of this process with such a title float
// them (the area selection full screen over every output instead), keep them on every
// workspace, without a border, and leave the focus where it is (the area selection takes it,
// for its keys). Once shown, a panel or the indicator is moved to the frame it asked for.
class SwayOverlayPlacement final : public QObject, public OverlayPlacement {
    Q_OBJECT

public:
    // `socketPath`: sway's IPC socket ($SWAYSOCK).
    explicit SwayOverlayPlacement(QString socketPath);
    ~SwayOverlayPlacement() override;

    void prepare(QWindow& window, OverlayRole role) override;
    void place(QWindow& window, OverlayRole role, QRect frame) override;

    // Whether a window of this process with `title` is one of its overlays.
    static bool isOverlayTitle(const QString& title);

private:
    // Gives sway the rules, once; false while it cannot be reached.
    bool addRules();
    // Moves the shown windows that sway has mapped; the others are tried again shortly.
    void placePending();

    std::unique_ptr<SwayIpc> m_ipc;
    bool m_rulesAdded = false;
    int m_titles = 0;
    struct Pending {
        QPointer<QWindow> window;
        QString title;
        QRect frame;
        int tries = 0;
    };
    QList<Pending> m_pending;
    QTimer m_retry;
};
