/*
 * Asks sway for its outputs and workspaces, and turns the difference between each active output's
 * rectangle and that of its current workspace into edge reservations. The member function does the
 * asking; the static overload does the calculation on the two JSON answers alone, so it can run
 * without a socket.
 */
#include "platform/screens/linux/SwayWorkAreas.h"

#include "platform/session/linux/SwayIpc.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// A missing or non-numeric field reads as 0, so a malformed rectangle comes out empty instead of
// failing.
QRectF rectOf(const QJsonValue& value)
{
    const QJsonObject r = value.toObject();
    return QRectF(r.value(QStringLiteral("x")).toDouble(), r.value(QStringLiteral("y")).toDouble(),
                  r.value(QStringLiteral("width")).toDouble(), r.value(QStringLiteral("height")).toDouble());
}

}  // namespace

SwayWorkAreas::SwayWorkAreas(QString socketPath) : m_ipc(std::make_unique<SwayIpc>(std::move(socketPath))) {}

SwayWorkAreas::~SwayWorkAreas() = default;

std::optional<QList<EdgeReservation>> SwayWorkAreas::reservations() const
{
    // Both answers are needed, since outputs give the frames and workspaces the areas left inside
    // them.
    const std::optional<QJsonDocument> outputs = m_ipc->ask(SwayIpc::Message::getOutputs);
    const std::optional<QJsonDocument> workspaces = m_ipc->ask(SwayIpc::Message::getWorkspaces);
    if (!outputs || !workspaces)
        return std::nullopt;
    return reservations(*outputs, *workspaces);
}

QList<EdgeReservation> SwayWorkAreas::reservations(const QJsonDocument& outputs,
                                                   const QJsonDocument& workspaces)
{
    // Keyed by workspace name, because an output refers to its visible workspace by name.
    QHash<QString, QRectF> areas;
    for (const QJsonValue& workspace : workspaces.array()) {
        const QJsonObject w = workspace.toObject();
        areas.insert(w.value(QStringLiteral("name")).toString(), rectOf(w.value(QStringLiteral("rect"))));
    }
    QList<EdgeReservation> out;
    for (const QJsonValue& output : outputs.array()) {
        const QJsonObject o = output.toObject();
        if (!o.value(QStringLiteral("active")).toBool())
            continue;
        const auto area = areas.constFind(o.value(QStringLiteral("current_workspace")).toString());
        // Without a usable workspace rectangle the strips would cover the output, so it
        // contributes no reservations.
        if (area == areas.constEnd() || area->isEmpty())
            continue;
        const double scale = o.value(QStringLiteral("scale")).toDouble(1.0);
        const QRectF frame = rectOf(o.value(QStringLiteral("rect")));
        // For a frame of 1920 by 1080 at the origin and a workspace at (0, 30) sized 1920 by 1050,
        // only the third strip has an area: 1920 by 30 along the top.
        const QRectF strips[] = {
            QRectF(QPointF(frame.left(), frame.top()), QPointF(area->left(), frame.bottom())),
            QRectF(QPointF(area->right(), frame.top()), QPointF(frame.right(), frame.bottom())),
            QRectF(QPointF(frame.left(), frame.top()), QPointF(frame.right(), area->top())),
            QRectF(QPointF(frame.left(), area->bottom()), QPointF(frame.right(), frame.bottom())),
        };
        // In the same order as the strips, since the loop pairs them by index.
        const EdgeReservation::Edge edges[] = {EdgeReservation::Edge::left, EdgeReservation::Edge::right,
                                               EdgeReservation::Edge::top, EdgeReservation::Edge::bottom};
        // Position and size are both multiplied: at scale 2 the 1920 by 30 strip becomes 3840 by
        // 60 device pixels.
        for (int i = 0; i < 4; ++i) {
            if (strips[i].width() > 0 && strips[i].height() > 0)
                out.append({edges[i], QRectF(strips[i].topLeft() * scale, strips[i].size() * scale)});
        }
    }
    return out;
}
