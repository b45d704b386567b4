#include "platform/overlays/linux/SwayOverlayPlacement.h"

#include "platform/session/linux/SwayIpc.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWindow>

#include <unistd.h>

namespace {

// Every overlay's title starts so; what follows names its role and tells it from the others.
const QString kTitlePrefix = QStringLiteral("tervalin-overlay-");
// A shown window is looked for this often until sway has mapped it, at most this many times.
constexpr int kRetryMs = 10;
constexpr int kTries = 200;

QString roleName(OverlayRole role)
{
    switch (role) {
    case OverlayRole::areaSelection:
        return QStringLiteral("selection");
    case OverlayRole::panel:
        return QStringLiteral("panel");
    case OverlayRole::indicator:
        return QStringLiteral("indicator");
    }
    return QStringLiteral("panel");
}

// sway's criteria for this process's overlays whose role is one of `roles` (a regex).
QString criteria(const QString& roles)
{
    return QStringLiteral("[pid=%1 title=\"^%2(%3)-\"]").arg(::getpid()).arg(kTitlePrefix, roles);
}

// The container of this process's window titled `title`, mapped and not yet closed.
std::optional<qint64> containerOf(const QJsonObject& node, const QString& title, qint64 pid)
{
    if (node.contains(QStringLiteral("shell")) && node.value(QStringLiteral("pid")).toInteger() == pid &&
        node.value(QStringLiteral("name")).toString() == title)
        return node.value(QStringLiteral("id")).toInteger();
    for (const char* key : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(QLatin1StringView(key)).toArray()) {
            if (const std::optional<qint64> id = containerOf(child.toObject(), title, pid))
                return id;
        }
    }
    return std::nullopt;
}

}  // namespace

SwayOverlayPlacement::SwayOverlayPlacement(QString socketPath)
    : m_ipc(std::make_unique<SwayIpc>(std::move(socketPath)))
{
    m_retry.setInterval(kRetryMs);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { placePending(); });
}

SwayOverlayPlacement::~SwayOverlayPlacement() = default;

bool SwayOverlayPlacement::isOverlayTitle(const QString& title)
{
    return title.startsWith(kTitlePrefix);
}

bool SwayOverlayPlacement::addRules()
{
    if (m_rulesAdded)
        return true;
    // A rule's commands are quoted: unquoted, the commas would end the rule after its first.
    // The area selection floats before it goes full screen, so that no tiled window shrinks.
    const QString clickThrough = criteria(QStringLiteral("panel|indicator"));
    m_rulesAdded =
        m_ipc->run(QStringLiteral("for_window %1 \"floating enable, border none, fullscreen enable global\"")
                       .arg(criteria(QStringLiteral("selection")))) &&
        m_ipc->run(QStringLiteral("for_window %1 \"floating enable, sticky enable, border none\"").arg(clickThrough)) &&
        m_ipc->run(QStringLiteral("for_window %1 \"move position cursor\"").arg(criteria(QStringLiteral("indicator")))) &&
        m_ipc->run(QStringLiteral("no_focus %1").arg(clickThrough));
    return m_rulesAdded;
}

void SwayOverlayPlacement::prepare(QWindow& window, OverlayRole role)
{
    window.setTitle(kTitlePrefix + roleName(role) + QLatin1Char('-') + QString::number(++m_titles));
    addRules();
}

void SwayOverlayPlacement::place(QWindow& window, OverlayRole role, QRect frame)
{
    // The selection is placed by its rule alone: full screen over every output.
    if (role == OverlayRole::areaSelection || !addRules())
        return;
    m_pending.removeIf([&](const Pending& p) { return p.window == &window; });
    m_pending.append({&window, window.title(), frame, 0});
    placePending();
}

void SwayOverlayPlacement::placePending()
{
    m_pending.removeIf([](const Pending& p) { return !p.window || !p.window->isVisible(); });
    if (m_pending.isEmpty())
        return;
    const std::optional<QJsonDocument> tree = m_ipc->ask(SwayIpc::Message::getTree);
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const std::optional<qint64> id =
            tree ? containerOf(tree->object(), it->title, ::getpid()) : std::nullopt;
        if (id) {
            // Resized first: a resize keeps the centre, which would undo the move.
            m_ipc->run(QStringLiteral("[con_id=%1] resize set %2 %3, move absolute position %4 %5")
                           .arg(*id)
                           .arg(it->frame.width())
                           .arg(it->frame.height())
                           .arg(it->frame.x())
                           .arg(it->frame.y()));
        }
        it = id || ++it->tries >= kTries ? m_pending.erase(it) : it + 1;
    }
    if (!m_pending.isEmpty())
        m_retry.start();
}
