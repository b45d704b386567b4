/*
 * Edits two string lists in the shell's GSettings so that one extension counts as enabled. The
 * schema is looked up first, then each list is read, compared with the wanted state and written
 * only if it differs. The disabled list goes first, so a failure there leaves the enabled list
 * untouched.
 */
#include "platform/compositorhelper/linux/GnomeShellExtensionSwitch.h"

// GLib's headers name a structure member `signals`, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

}  // namespace

QString enableGnomeShellExtension(const QString& uuid)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.shell", TRUE) : nullptr;
    // Checked before any GSettings object is made, because GLib ends the process when a schema or
    // key it is asked for does not exist. The same holds for the key tested next.
    if (!schema)
        return QStringLiteral("GNOME Shell's settings (org.gnome.shell) are not installed");
    const bool hasDisabledList = g_settings_schema_has_key(schema, "disabled-extensions");
    const std::unique_ptr<GSettings, Unref> settings(g_settings_new_full(schema, nullptr, nullptr));
    g_settings_schema_unref(schema);

    const QByteArray id = uuid.toUtf8();
    // A list without `id` (`add`: with it, at its end), or none when it is already as wanted.
    const auto changed = [&](const char* key, bool add) -> std::optional<std::vector<QByteArray>> {
        gchar** current = g_settings_get_strv(settings.get(), key);
        std::vector<QByteArray> kept;
        bool had = false;
        for (gchar** item = current; item && *item; ++item) {
            if (id == *item)
                had = true;
            else
                kept.emplace_back(*item);
        }
        g_strfreev(current);
        // With id "b", a disabled list [a, b] gives had = true against add = false, so [a] is
        // returned; an enabled list [a] gives [a, b]. When both are equal, nothing needs writing.
        if (had == add)
            return std::nullopt;
        if (add)
            kept.push_back(id);
        return kept;
    };
    const auto write = [&](const char* key, const std::vector<QByteArray>& items) {
        std::vector<const gchar*> values;
        for (const QByteArray& item : items)
            values.push_back(item.constData());
        // GLib finds the end of the array by this null. The pointers before it borrow from
        // `items`, which outlives the call.
        values.push_back(nullptr);
        return g_settings_set_strv(settings.get(), key, values.data()) != FALSE;
    };
    if (hasDisabledList)
        if (const auto list = changed("disabled-extensions", false); list && !write("disabled-extensions", *list))
            return QStringLiteral("the shell's setting disabled-extensions cannot be written");
    if (const auto list = changed("enabled-extensions", true); list && !write("enabled-extensions", *list))
        return QStringLiteral("the shell's setting enabled-extensions cannot be written");
    // Written through before the answer, so that a login right after finds it.
    g_settings_sync();
    return {};
}
