/*
 * Narrows the configuration's simple actions to those that can run without a held button. The
 * listing and the lookup share that one test, so both leave out the same actions, and the message
 * texts build on the listing.
 */
#include "app/NamedActions.h"

namespace {

using SimpleAction = MappingAction::SimpleAction;

// The second test relies on the enum's order: every value from windowManagementGesture through
// windowMaximizeMinimizeGesture, both ends included, is refused. An action inserted between them
// has no name here.
bool runsByName(SimpleAction action)
{
    if (action == SimpleAction::auto_ || action == SimpleAction::none)
        return false;
    // The gestures run only while their button is held.
    return action < SimpleAction::windowManagementGesture ||
           action > SimpleAction::windowMaximizeMinimizeGesture;
}

}  // namespace

QStringList NamedActions::names()
{
    QStringList names;
    for (const SimpleAction action : MappingAction::allSimpleActions()) {
        if (runsByName(action))
            names << QString(MappingAction::rawValue(action));
    }
    return names;
}

std::optional<MappingAction> NamedActions::find(QStringView name)
{
    const std::optional<SimpleAction> action = MappingAction::simpleActionFromRawValue(name);
    if (!action || !runsByName(*action))
        return std::nullopt;
    return MappingAction::simpleAction(*action);
}

QString NamedActions::listSentence()
{
    return QStringLiteral("The actions are: %1.").arg(names().join(QStringLiteral(", ")));
}

QString NamedActions::unknownNameMessage(QStringView name)
{
    return QStringLiteral("There is no action named \"%1\". ").arg(name.toString()) + listSentence();
}
