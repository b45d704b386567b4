#pragma once

#include "platform/screens/WorkAreas.h"

#include <QJsonDocument>
#include <QString>

#include <memory>
#include <optional>

class SwayIpc;

// The space that bars, panels and gaps keep on sway's outputs: each output less the area of
// the workspace it shows, as sway's IPC reports them. Main thread.
class SwayWorkAreas {
public:
    // `socketPath`: sway's IPC socket ($SWAYSOCK).
    explicit SwayWorkAreas(QString socketPath);
    ~SwayWorkAreas();

    // In device pixels; absent when sway does not answer.
    std::optional<QList<EdgeReservation>> reservations() const;
    // The same from sway's answers to GET_OUTPUTS and GET_WORKSPACES.
    static QList<EdgeReservation> reservations(const QJsonDocument& outputs, const QJsonDocument& workspaces);

private:
    std::unique_ptr<SwayIpc> m_ipc;
};
