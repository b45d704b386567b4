/*
 * Applies edits to the button settings of a scheme and parses the typed debouncing time-out. No
 * settings are cached here: a setter fetches the edited scheme, alters that copy and hands it back
 * through writeEdited(), while most getters ask the merged scheme. The scheme state's signal
 * returns through forwardChange(), which emits at once or, while a Publication is alive, only
 * notes a pending change. Publications nest, so addMapping() calling setMappings() still ends in
 * one signal from the outermost guard.
 */
#include "editors/ButtonsSettingsState.h"

#include "config/state/ConfigurationState.h"
#include "ui/state/PointerSettingsState.h"
#include "ui/state/SchemeState.h"

#include <algorithm>
#include <cmath>
#include <limits>

// ClickDebouncingTimeoutFormatter

ClickDebouncingTimeoutFormatter::ClickDebouncingTimeoutFormatter(QObject* parent, QLocale locale)
    : QValidator(parent), m_locale(std::move(locale))
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}

QString ClickDebouncingTimeoutFormatter::text(qint64 milliseconds) const
{
    return m_locale.toString(milliseconds);
}

std::optional<qint64> ClickDebouncingTimeoutFormatter::value(const QString& text) const
{
    bool ok = false;
    const double number = m_locale.toDouble(text.trimmed(), &ok);
    // A NaN would be false in both range comparisons below and reach the integer cast, so
    // non-finite results are refused first.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // Halves up: 4.5 is 5, 500.5 is 501 (and out of range).
    const double whole = std::floor(number + 0.5);
    // The range is tested after rounding and still in double: 4.4 becomes 4 and is refused, and a
    // huge number is turned away before a cast that could not hold it.
    if (whole < double(kMinimum) || whole > double(kMaximum))
        return std::nullopt;
    return qint64(whole);
}

QValidator::State ClickDebouncingTimeoutFormatter::validate(QString& input, int&) const
{
    if (value(input))
        return Acceptable;
    const QString trimmed = input.trimmed();
    if (trimmed.isEmpty())
        return Intermediate;
    bool ok = false;
    m_locale.toDouble(trimmed, &ok);
    // Out of range is not final, because further typing can mend it: 3 may become 30, and 900 may
    // lose a digit.
    if (ok)
        return Intermediate;
    // A number still being typed: digits with at most one decimal separator at the end.
    const QString separator = m_locale.decimalPoint();
    // If the locale does not read a number with a trailing separator, the digits before it decide,
    // so 12 and a separator can still grow into 12.5.
    if (trimmed.endsWith(separator)) {
        m_locale.toDouble(trimmed.chopped(separator.size()), &ok);
        if (ok)
            return Intermediate;
    }
    return Invalid;
}

// ButtonsSettingsState

class ButtonsSettingsState::Publication {
public:
    // Counts instead of setting a flag, because guarded writers call each other: addMapping()
    // raises the depth to 1 and setMappings() to 2, and only the drop back to 0 may emit.
    explicit Publication(ButtonsSettingsState& state) : m_state(&state) { ++m_state->m_publicationDepth; }
    ~Publication()
    {
        // The flag is cleared before emitting, so a slot that writes again gets a signal from its
        // own guard. If no change was reported meanwhile, nothing is emitted.
        if (--m_state->m_publicationDepth == 0 && m_state->m_changePending) {
            m_state->m_changePending = false;
            emit m_state->changed();
        }
    }
    // A copied guard would lower the depth without having raised it.
    Publication(const Publication&) = delete;
    Publication& operator=(const Publication&) = delete;

private:
    ButtonsSettingsState* m_state;
};

ButtonsSettingsState::ButtonsSettingsState(SchemeState& schemeState, DeviceState& deviceState,
                                           ConfigurationState& configuration, DeviceManager& devices,
                                           QObject* parent)
    : QObject(parent), m_schemeState(&schemeState), m_deviceState(&deviceState),
      m_configuration(&configuration), m_devices(&devices)
{
    // The writers here never emit by themselves; their changed() depends on this signal. If it
    // arrives while a guard is alive it is merged, otherwise it passes straight on.
    connect(m_schemeState, &SchemeState::changed, this, &ButtonsSettingsState::forwardChange);
}

void ButtonsSettingsState::forwardChange()
{
    if (m_publicationDepth > 0) {
        m_changePending = true;
        return;
    }
    emit changed();
}

void ButtonsSettingsState::setSelectedApp(std::optional<QString> app)
{
    // The new value is not compared with the old one, so selecting the same application again also
    // notifies.
    m_selectedApp = std::move(app);
    forwardChange();
}

Scheme ButtonsSettingsState::editedScheme() const
{
    return m_schemeState->schemeForEditing(m_selectedApp);
}

Scheme ButtonsSettingsState::effectiveScheme() const
{
    return m_schemeState->mergedScheme(m_selectedApp);
}

void ButtonsSettingsState::writeEdited(const Scheme& scheme)
{
    m_schemeState->updateScheme(scheme, m_selectedApp);
}

bool ButtonsSettingsState::sharesTrigger(const ButtonMapping& a, const ButtonMapping& b)
{
    return a.button == b.button && a.modifierFlags() == b.modifierFlags();
}

// Mappings

QList<ButtonMapping> ButtonsSettingsState::mappings() const
{
    return editedScheme().buttons->mappings.value_or(QList<ButtonMapping>());
}

void ButtonsSettingsState::setMappings(const QList<ButtonMapping>& mappings)
{
    Publication publication(*this);
    Scheme scheme = editedScheme();
    SchemeButtons& buttons = scheme.buttons.edit();
    if (mappings.isEmpty())
        buttons.mappings.reset();
    else
        buttons.mappings = mappings;
    // Without a selected application the selection's own scheme is kept, even when it ends up
    // empty.
    if (mappings.isEmpty() && m_selectedApp) {
        // An application's scheme that would hold nothing any more goes; one that still holds
        // other settings keeps them.
        const bool holdsNothingElse = !scheme.scrolling.isPresent() && !scheme.pointer.isPresent() &&
                                      !buttons.universalBackForward && !buttons.clickDebouncing.isPresent();
        if (holdsNothingElse) {
            // The index must fit the list it is removed from, so it is looked up after
            // editedScheme(), which may add a scheme, and used on a configuration copied right
            // afterwards. With no index the emptied scheme takes the ordinary write below.
            if (const std::optional<qsizetype> index =
                    m_schemeState->indexOfSchemeForEditing(m_selectedApp)) {
                Configuration configuration = m_configuration->configuration();
                configuration.schemes.removeAt(*index);
                m_configuration->setConfiguration(std::move(configuration));
                // Going on to writeEdited() would write the scheme that was just removed.
                return;
            }
        }
    }
    writeEdited(scheme);
}

void ButtonsSettingsState::addMapping(const ButtonMapping& mapping)
{
    Publication publication(*this);
    QList<ButtonMapping> list = mappings();
    // A mapping with the same trigger is left in place; updateMapping() is the one that replaces.
    list.append(mapping);
    sortMappings(list);
    setMappings(list);
}

// Tells whether an automatic action must be stored because an inherited one would otherwise show
// through. It relies on the merged list holding inherited mappings before the edited scheme's own.
// `edited` must be the list as stored, since its mappings are counted against the merged ones.
bool ButtonsSettingsState::keepsDefaultMapping(const QList<ButtonMapping>& edited,
                                               const ButtonMapping& mapping) const
{
    const auto shares = [&](const ButtonMapping& other) { return sharesTrigger(other, mapping); };
    const qsizetype own = std::count_if(edited.begin(), edited.end(), shares);
    QList<ButtonMapping> effective;
    for (const ButtonMapping& other : effectiveScheme().buttons->mappings.value_or(QList<ButtonMapping>()))
        if (shares(other))
            effective.append(other);
    // Equal counts mean nothing is inherited for this trigger. The check also keeps the index
    // below from going negative: with 3 effective and 1 own, entry 3 - 1 - 1 = 1 is the last
    // inherited one.
    if (effective.size() <= own)
        return false;
    // The last inherited mapping of the trigger, before the edited scheme's own.
    const ButtonMapping& inherited = effective[effective.size() - own - 1];
    return inherited.action && !inherited.action->isSimpleAction(MappingAction::SimpleAction::auto_);
}

void ButtonsSettingsState::updateMapping(const ButtonMapping& mapping)
{
    Publication publication(*this);
    const QList<ButtonMapping> edited = mappings();
    QList<ButtonMapping> list;
    list.reserve(edited.size() + 1);
    // Drops every mapping with this trigger, so duplicates collapse into at most one.
    for (const ButtonMapping& other : edited)
        if (!sharesTrigger(other, mapping))
            list.append(other);
    const bool isDefault =
        mapping.action && mapping.action->isSimpleAction(MappingAction::SimpleAction::auto_);
    // The default is normally expressed by absence. If an application's only mapping is set to
    // auto_ and nothing is inherited, the list becomes empty and setMappings() may remove the
    // whole scheme.
    if (!isDefault || keepsDefaultMapping(edited, mapping))
        list.append(mapping);
    sortMappings(list);
    setMappings(list);
}

// Click debouncing

void ButtonsSettingsState::editClickDebouncing(
    const std::function<void(SchemeButtons::ClickDebouncing&)>& edit)
{
    Publication publication(*this);
    Scheme scheme = editedScheme();
    SchemeButtons& buttons = scheme.buttons.edit();
    // A later record replaces an inherited one whole, so an application's first change starts
    // from what it inherits: its time-out, buttons and reset choice stay as they were.
    if (!buttons.clickDebouncing.isPresent())
        buttons.clickDebouncing = effectiveScheme().buttons->clickDebouncing;
    // The record is written back whole, so the callback should touch only the field it means to
    // change.
    edit(buttons.clickDebouncing.edit());
    writeEdited(scheme);
}

bool ButtonsSettingsState::isClickDebouncingEnabled() const
{
    return clickDebouncingTimeout() > 0;
}

void ButtonsSettingsState::setClickDebouncingEnabled(bool enabled)
{
    // There is no separate on/off field. Switching off stores 0 and keeps the buttons and reset
    // choice, but the old time-out is lost: switching on again gives 50.
    setClickDebouncingTimeout(enabled ? 50 : 0);
}

qint64 ButtonsSettingsState::clickDebouncingTimeout() const
{
    return effectiveScheme().buttons->clickDebouncing->timeout.value_or(0);
}

void ButtonsSettingsState::setClickDebouncingTimeout(qint64 milliseconds)
{
    // The number is stored as given. Zero is valid here and means off, although the formatter
    // refuses it.
    editClickDebouncing(
        [&](SchemeButtons::ClickDebouncing& debouncing) { debouncing.timeout = milliseconds; });
}

qint64 ButtonsSettingsState::timeoutForSliderValue(double value)
{
    // std::round rounds halves away from zero.
    if (value <= 10)
        return qint64(std::round(value));
    // Dividing first makes the step 10: 237 gives 23.7, then 24, then 240. Likewise 14 gives 10
    // and 15 gives 20.
    return qint64(std::round(value / 10)) * 10;
}

void ButtonsSettingsState::setClickDebouncingTimeoutFromSlider(double value)
{
    // Converting NaN or infinity to an integer is undefined, so such a position is ignored.
    if (!std::isfinite(value))
        return;
    setClickDebouncingTimeout(timeoutForSliderValue(value));
}

bool ButtonsSettingsState::resetTimerOnMouseUp() const
{
    return effectiveScheme().buttons->clickDebouncing->resetTimerOnMouseUp.value_or(false);
}

void ButtonsSettingsState::setResetTimerOnMouseUp(bool on)
{
    editClickDebouncing(
        [&](SchemeButtons::ClickDebouncing& debouncing) { debouncing.resetTimerOnMouseUp = on; });
}

bool ButtonsSettingsState::isDebouncedButton(qint64 button) const
{
    // Held in a local because `buttons` refers into it; a reference into a temporary scheme would
    // dangle.
    const Scheme effective = effectiveScheme();
    const auto& buttons = effective.buttons->clickDebouncing->buttons;
    return button >= 0 && buttons && buttons->contains(quint32(button));
}

void ButtonsSettingsState::setDebouncedButton(qint64 button, bool on)
{
    // Buttons are stored as quint32, and a number outside that range would wrap onto another
    // button.
    if (button < 0 || button > std::numeric_limits<quint32>::max())
        return;
    editClickDebouncing([&](SchemeButtons::ClickDebouncing& debouncing) {
        QList<quint32> buttons = debouncing.buttons.value_or(QList<quint32>());
        // Switching on twice adds the number twice; removeAll() takes out every copy, so one
        // switch-off is enough.
        if (on)
            buttons.append(quint32(button));
        else
            buttons.removeAll(quint32(button));
        debouncing.buttons = buttons;
    });
}

// Universal back and forward

bool ButtonsSettingsState::isUniversalBackForwardEnabled() const
{
    const Scheme effective = effectiveScheme();
    const auto& setting = effective.buttons->universalBackForward;
    return setting && *setting != SchemeButtons::UniversalBackForward::none;
}

void ButtonsSettingsState::setUniversalBackForwardEnabled(bool enabled)
{
    Publication publication(*this);
    Scheme scheme = editedScheme();
    // Off is stored as an explicit `none`, not as an absent field, so setMappings() still counts
    // the scheme as holding something.
    scheme.buttons.edit().universalBackForward =
        enabled ? SchemeButtons::UniversalBackForward::both : SchemeButtons::UniversalBackForward::none;
    writeEdited(scheme);
}

// Tracking speed: always the selection's own scheme.

double ButtonsSettingsState::trackingSpeed() const
{
    return PointerSettingsState::speedOf(m_schemeState->mergedScheme(std::nullopt));
}

void ButtonsSettingsState::setTrackingSpeed(double value)
{
    Publication publication(*this);
    PointerSettingsState::writeValue(*m_schemeState, std::nullopt, PointerSettingsState::Field::speed,
                                     trackingSpeed(), value);
}

void ButtonsSettingsState::resetTracking()
{
    // However many signals the revert causes before it returns, the guard folds them into one.
    Publication publication(*this);
    PointerSettingsState::revertToSystemDefaults(*m_schemeState, *m_devices, std::nullopt);
}

ClickDebouncingTimeoutFormatter* ButtonsSettingsState::clickDebouncingTimeoutFormatter(QObject* parent)
{
    // The formatter takes the default locale at this moment; a later change of the default does
    // not reach it.
    return new ClickDebouncingTimeoutFormatter(parent);
}
