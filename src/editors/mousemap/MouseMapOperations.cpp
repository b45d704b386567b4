/*
 * Decides which mapping the mouse map shows for each button and turns taps into a pending edit
 * held in the public fields. Two sources are consulted: the mappings of the scheme being edited,
 * where the first match counts, and merged schemes, where the last one does. The cards' display
 * compares the chosen application's own scheme with the global merge instead. A tap fills
 * mappingToEdit or selectedButton and raises no window itself; applySelectedAction later writes
 * the pending mapping through ButtonsSettingsState. One of the tap methods must therefore have
 * filled mappingToEdit before an action is applied.
 */
#include "editors/mousemap/MouseMapOperations.h"

#include "config/state/ConfigurationState.h"
#include "editors/ButtonsSettingsState.h"
#include "platform/events/InputEvent.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool isMappingOf(const ButtonMapping& mapping, qint64 button, quint64 flags)
{
    // The flags must be equal, not merely contained: a Ctrl+Shift mapping is no match for Ctrl,
    // and passing 0 finds just the plain mapping.
    return mapping.button == button && mapping.modifierFlags() == flags;
}

std::optional<ButtonMapping> firstOf(const QList<ButtonMapping>& mappings, qint64 button, quint64 flags)
{
    const auto found = std::find_if(mappings.begin(), mappings.end(),
                                    [&](const ButtonMapping& m) { return isMappingOf(m, button, flags); });
    return found == mappings.end() ? std::nullopt : std::optional(*found);
}

std::optional<ButtonMapping> lastOf(const QList<ButtonMapping>& mappings, qint64 button, quint64 flags)
{
    // Searches from the back, so among duplicates in a merged list the later entry wins over the
    // earlier one.
    const auto found = std::find_if(mappings.rbegin(), mappings.rend(),
                                    [&](const ButtonMapping& m) { return isMappingOf(m, button, flags); });
    return found == mappings.rend() ? std::nullopt : std::optional(*found);
}

QList<ButtonMapping> mappingsOf(const Scheme& scheme)
{
    // A scheme that sets no mappings gives an empty list, so callers need no separate check for
    // it.
    return scheme.buttons->mappings.value_or(QList<ButtonMapping>());
}

// The single condition of a scheme, or null.
const Scheme::If* onlyCondition(const Scheme& scheme)
{
    // The result points into the scheme's own condition list, so use it only while that scheme is
    // alive. A scheme with two conditions gives null, even if one of them names the wanted
    // application.
    const std::optional<QList<Scheme::If>>& conditions = scheme.conditions();
    return conditions && conditions->size() == 1 ? &conditions->front() : nullptr;
}

bool isDefaultMouseDevice(const DeviceMatcher& matcher)
{
    // The category list must be exactly one entry, mouse; a matcher that lists a second category,
    // or names a vendor or product, is not the default mouse.
    return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
           !matcher.vendorID && !matcher.productID;
}

qint64 number(MouseButton button)
{
    return qint64(button);
}

}  // namespace

const QList<ModifierSlotDefinition>& modifierSlotDefinitions()
{
    // Built on the first call and kept, so the names stay in the language whose translator was
    // installed at that moment.
    static const QList<ModifierSlotDefinition> definitions{
        {QStringLiteral("Ctrl"), QCoreApplication::translate("MouseMapView", "Control"), EventFlags::control},
        {QStringLiteral("Alt"), QCoreApplication::translate("MouseMapView", "Alt"), EventFlags::option},
    };
    return definitions;
}

MouseMapOperations::MouseMapOperations(ButtonsSettingsState& state, DeviceState& deviceState,
                                       const ConfigurationState& configuration)
    : m_state(&state), m_deviceState(&deviceState), m_configuration(&configuration)
{}

QString MouseMapOperations::pictureName() const
{
    if (const DevicePtr& device = m_deviceState->currentDevice())
        return device->imageName();
    return QStringLiteral("mouse image example");
}

MouseMapGeometry::ButtonLocations MouseMapOperations::buttonLocations() const
{
    // Entries start out empty and stay so without a device; the layout then uses its fallback
    // location for each button.
    MouseMapGeometry::ButtonLocations locations;
    if (const DevicePtr& device = m_deviceState->currentDevice())
        for (const MouseButton button : kAllMouseButtons)
            locations[std::size_t(button)] = device->buttonLocation(button);
    return locations;
}

QList<ButtonMapping> MouseMapOperations::effectiveMappings() const
{
    return mappingsOf(m_state->schemeState().mergedScheme(m_state->selectedApp()));
}

std::optional<ButtonMapping> MouseMapOperations::currentMapping(MouseButton button) const
{
    // The edited scheme goes first, so a change made here shows at once even where the merged
    // scheme holds another plain mapping for the button.
    if (std::optional<ButtonMapping> edited = firstOf(m_state->mappings(), number(button), 0))
        return edited;
    return lastOf(effectiveMappings(), number(button), 0);
}

void MouseMapOperations::handleButtonTap(MouseButton button)
{
    if (button == MouseButton::leftClickButton)
        return;
    // The mapping may come from the merged scheme rather than the edited one. Working on a copy
    // leaves that source alone, and applying the choice hands the copy to updateMapping.
    std::optional<ButtonMapping> mapping = currentMapping(button);
    if (!mapping) {
        selectedButton = button;
        return;
    }
    mapping->button = number(button);
    mapping->command = false;
    mapping->shift = false;
    mapping->option = false;
    mapping->control = false;
    mappingToEdit = *mapping;
    presentingForLeftClickModifier = false;
    showActionSelection = true;
}

QList<ButtonMapping> MouseMapOperations::globalMappings() const
{
    // Without an application in the merge, this is the baseline that an application's own mappings
    // are compared with.
    return mappingsOf(m_state->schemeState().mergedScheme(std::nullopt));
}

QList<ButtonMapping> MouseMapOperations::appSpecificMappings() const
{
    const std::optional<QString>& app = m_state->selectedApp();
    if (!app)
        return {};
    const SchemeState& schemeState = m_state->schemeState();
    const QList<Scheme>& schemes = m_configuration->configuration().schemes;
    // Compares two optionals; the early return above ensures that the application is set, so a
    // condition without one cannot match.
    const auto appliesToApp = [&](const Scheme::If& condition) { return condition.app == app; };

    if (const DevicePtr& device = m_deviceState->currentDevice()) {
        // Schemes listed for this device take precedence over the search of the whole
        // configuration below. The first fit ends the search even if it holds no mappings; nothing
        // is merged here.
        for (const auto& [index, scheme] : schemeState.schemesForDevice(*device))
            if (const Scheme::If* condition = onlyCondition(scheme); condition && appliesToApp(*condition))
                return mappingsOf(scheme);
        for (const Scheme& scheme : schemes) {
            const Scheme::If* condition = onlyCondition(scheme);
            // A condition without a device applies to whichever device is current; one with a
            // device has to match it.
            if (condition && appliesToApp(*condition) &&
                (!condition->device || condition->device->matches(device->pointerDevice())))
                return mappingsOf(scheme);
        }
        return {};
    }
    if (!m_deviceState->isDefaultMouseSelected())
        return {};
    for (const Scheme& scheme : schemes) {
        const Scheme::If* condition = onlyCondition(scheme);
        // Here the device part is required: with no actual device at hand, a condition naming just
        // the application is passed over.
        if (condition && appliesToApp(*condition) && condition->device &&
            isDefaultMouseDevice(*condition->device))
            return mappingsOf(scheme);
    }
    return {};
}

std::optional<ButtonMapping> MouseMapOperations::displayedMapping(MouseButton button) const
{
    // Reads only the application's scheme and the global merge, never the edited mappings, so
    // calling it cannot create the edited scheme.
    if (m_state->selectedApp())
        if (std::optional<ButtonMapping> own = lastOf(appSpecificMappings(), number(button), 0))
            return own;
    return lastOf(globalMappings(), number(button), 0);
}

bool MouseMapOperations::isUsingGlobal(MouseButton button) const
{
    // True only if displayedMapping() falls back to a global mapping. With an application chosen
    // and a plain mapping only in the global merge it is true; with none in either place, or no
    // application, it is false.
    return m_state->selectedApp() && !lastOf(appSpecificMappings(), number(button), 0) &&
           lastOf(globalMappings(), number(button), 0);
}

QList<LeftClickModifierSlot> MouseMapOperations::leftClickSlots() const
{
    QList<LeftClickModifierSlot> result;
    // The glyph doubles as the row's id, so glyphs must stay distinct among the definitions.
    for (const ModifierSlotDefinition& definition : modifierSlotDefinitions())
        result.append({definition.glyph, definition.glyph, definition.name, definition.modifierFlags,
                       leftClickAction(definition.modifierFlags)});
    return result;
}

std::optional<MappingAction> MouseMapOperations::leftClickAction(quint64 modifierFlags) const
{
    const qint64 left = number(MouseButton::leftClickButton);
    // An edited mapping without an action still ends the search: the row then shows no action,
    // whatever the merged scheme says.
    if (std::optional<ButtonMapping> edited = firstOf(m_state->mappings(), left, modifierFlags))
        return edited->action;
    if (std::optional<ButtonMapping> effective = lastOf(effectiveMappings(), left, modifierFlags))
        return effective->action;
    return std::nullopt;
}

void MouseMapOperations::editLeftClickMapping(quint64 modifierFlags)
{
    const qint64 left = number(MouseButton::leftClickButton);
    std::optional<ButtonMapping> mapping = firstOf(m_state->mappings(), left, modifierFlags);
    if (!mapping)
        mapping = lastOf(effectiveMappings(), left, modifierFlags);
    // Starting from the mapping found keeps its action and other settings; with none found, a
    // blank mapping is filled in.
    ButtonMapping edited = mapping.value_or(ButtonMapping());
    edited.button = left;
    // The four switches are set from the requested flags alone: EventFlags::control gives control
    // true and the other three false.
    edited.command = (modifierFlags & EventFlags::command) != 0;
    edited.shift = (modifierFlags & EventFlags::shift) != 0;
    edited.option = (modifierFlags & EventFlags::option) != 0;
    edited.control = (modifierFlags & EventFlags::control) != 0;
    mappingToEdit = edited;
    presentingForLeftClickModifier = true;
    showActionSelection = true;
}

MappingAction MouseMapOperations::selectedAction() const
{
    return mappingToEdit.action.value_or(MappingAction(MappingAction::SimpleAction::auto_));
}

void MouseMapOperations::applySelectedAction(const MappingAction& action)
{
    mappingToEdit.action = action;
    // Comes after the action is stored, since the default is asked of the mapping that now carries
    // the new action.
    mappingToEdit.repeat = mappingToEdit.repeatsByDefault();
    m_state->updateMapping(mappingToEdit);
    showActionSelection = false;
}
