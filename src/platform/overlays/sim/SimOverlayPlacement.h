#pragma once

#include "platform/overlays/OverlayPlacement.h"

#include <QList>

// Keeps what it was asked; the windows stay where they put themselves.
class SimOverlayPlacement final : public OverlayPlacement {
public:
    struct Placing {
        const QWindow* window = nullptr;
        OverlayRole role;
        QRect frame;
    };

    void prepare(QWindow& window, OverlayRole role) override { prepared.append({&window, role, QRect()}); }
    void place(QWindow& window, OverlayRole role, QRect frame) override { placed.append({&window, role, frame}); }

    QList<Placing> prepared;
    QList<Placing> placed;
};
