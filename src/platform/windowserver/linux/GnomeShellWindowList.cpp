/*
 * Turns the pushed JSON text into a State in one pass: the focus, then the windows in the order
 * given, then the monitors. Only text that is no JSON object is refused as a whole. A text, flag
 * or rectangle field that is missing or of the wrong type falls back to a default, so readers must
 * expect empty names and zero sizes.
 */
#include "platform/windowserver/linux/GnomeShellWindowList.h"

#include "platform/windowserver/linux/ReportedNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace GnomeShellWindowList {

// The pointer leads into this state's own list and holds only while the state lives unchanged. A
// focus of 0 finds nothing, since parse() keeps no window with that id.
const Window* State::find(quint64 id) const
{
    const auto it = std::find_if(windows.begin(), windows.end(), [&](const Window& w) { return w.id == id; });
    return it == windows.end() ? nullptr : &*it;
}

namespace {

QRectF gnomeShellWindowsRectOf(const QJsonObject& o)
{
    return QRectF(o.value(QLatin1StringView("x")).toDouble(), o.value(QLatin1StringView("y")).toDouble(),
                  o.value(QLatin1StringView("width")).toDouble(),
                  o.value(QLatin1StringView("height")).toDouble());
}

}  // namespace

std::optional<State> parse(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    State state;
    state.focus = reportedNumber<quint64>(root.value(QLatin1StringView("focus")));
    for (const QJsonValue& value : root.value(QLatin1StringView("windows")).toArray()) {
        const QJsonObject o = value.toObject();
        Window w;
        w.id = reportedNumber<quint64>(o.value(QLatin1StringView("id")));
        w.title = o.value(QLatin1StringView("title")).toString();
        w.pid = pid_t(o.value(QLatin1StringView("pid")).toInt());
        w.name = o.value(QLatin1StringView("name")).toString();
        w.instance = o.value(QLatin1StringView("instance")).toString();
        w.frame = gnomeShellWindowsRectOf(o);
        w.kind = o.value(QLatin1StringView("kind")).toString();
        w.above = o.value(QLatin1StringView("above")).toBool();
        w.minimized = o.value(QLatin1StringView("minimized")).toBool();
        // A push without this field counts the window as listed; the other flags default to false.
        w.listed = o.value(QLatin1StringView("listed")).toBool(true);
        w.shown = o.value(QLatin1StringView("shown")).toBool();
        if (w.id != 0)
            state.windows << w;
    }
    for (const QJsonValue& value : root.value(QLatin1StringView("monitors")).toArray()) {
        const QJsonObject o = value.toObject();
        // Without an "area" object the second rectangle is 0 by 0 at the origin; without a "scale"
        // the monitor gets 1.
        state.monitors << GnomeShellWindows::Monitor{
            gnomeShellWindowsRectOf(o),
            gnomeShellWindowsRectOf(o.value(QLatin1StringView("area")).toObject()),
            o.value(QLatin1StringView("scale")).toDouble(1)};
    }
    return state;
}

}  // namespace GnomeShellWindowList
