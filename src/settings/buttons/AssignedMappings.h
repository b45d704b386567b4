#pragma once

#include "config/schemes/ButtonMapping.h"
#include "config/schemes/Scheme.h"

#include <QList>
#include <QString>

#include <optional>

class Device;

// Whether two mappings have the same trigger: equal (or both absent) button, key and scroll
// direction, and equal modifier flags. Actions and the other fields are not compared.
bool sameTriggerAndModifiers(const ButtonMapping& a, const ButtonMapping& b);

// The configuration's scheme of the selection for an application (none: all applications):
// the first scheme, in file order, with exactly one condition whose "app" equals `app` and
// whose device matcher is, for the default mouse, exactly the category [mouse] without vendor
// and product id, or else one that accepts `device`. None without a selection.
std::optional<qsizetype> selectionSchemeIndex(const QList<Scheme>& schemes, bool isDefaultMouseSelected,
                                              const Device* device, const std::optional<QString>& app);

// What the assigned-actions list shows, read from the configuration without creating anything.
struct AssignedMappings {
    // The selection's scheme for all applications, and for the chosen application.
    QList<ButtonMapping> global;
    QList<ButtonMapping> app;
    bool hasApp = false;
    // Without an application: `global`. With one: its own mappings, then the global ones whose
    // trigger it does not map itself; sorted by the mapping order.
    QList<ButtonMapping> displayed;

    static AssignedMappings read(const QList<Scheme>& schemes, bool isDefaultMouseSelected,
                                 const Device* device, const std::optional<QString>& app);

    // An application is chosen and its scheme holds no mapping equal to this one.
    bool isInherited(const ButtonMapping& mapping) const;
};
