#pragma once

#include "config/schemes/MappingAction.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The actions that a launch ("--action NAME") or the desktop (org.freedesktop.Application's
// ActivateAction) may run by name: every simple action of the configuration that acts on its
// own, named by the text the configuration stores ("screenshot.area", "emoji.picker", ...).
// "auto", "none" and the mouse-button gestures (which need a held button) are not among them.
namespace NamedActions {

// Every name, in the configuration's order.
QStringList names();
// The action of `name` (exact, case-sensitive), or none.
std::optional<MappingAction> find(QStringView name);
// "The actions are: ..." with every name, for a caller who gave none or a wrong one.
QString listSentence();
// What a caller is told about a name that is none of them, with every name.
QString unknownNameMessage(QStringView name);

}  // namespace NamedActions
