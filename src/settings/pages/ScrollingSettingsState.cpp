/*
 * Translates between the scrolling page's plain numbers and the optional, per-direction fields of
 * a scheme. Getters read the merged scheme and supply a default where nothing is set, while
 * setters change one side of a field in the scheme open for editing and hand the whole scheme
 * back. The chosen direction is the only value kept here, and almost every getter and setter
 * depends on it. There is no stored mode: it is derived from the kind of distance, so writing a
 * distance can also change the mode.
 */
#include "settings/pages/ScrollingSettingsState.h"

#include <QCoreApplication>

#include "ui/state/DecimalRounding.h"
#include "ui/state/SchemeState.h"

#include <cmath>

namespace {

using Scrolling = Scheme::Scrolling;
using Distance = Scrolling::Distance;

constexpr double kDefaultAcceleration = 2.0;
constexpr double kDefaultLines = 3;
constexpr double kDefaultPixels = 36;

// Picks one half of a pair by reference, so write() can assign to it; the const overload below
// serves reading.
template <class T>
std::optional<T>& side(Scrolling::Bidirectional<T>& pair, Scrolling::BidirectionalDirection direction)
{
    return direction == Scrolling::BidirectionalDirection::vertical ? pair.vertical : pair.horizontal;
}

template <class T>
const std::optional<T>& side(const Scrolling::Bidirectional<T>& pair,
                             Scrolling::BidirectionalDirection direction)
{
    return direction == Scrolling::BidirectionalDirection::vertical ? pair.vertical : pair.horizontal;
}

}  // namespace

// Fixed, untranslated names that modeFromRawValue() can turn back into modes. Text for the user
// comes from title().
QString ScrollingSettingsState::rawValue(ScrollingMode mode)
{
    switch (mode) {
    case ScrollingMode::accelerated:
        return QStringLiteral("Accelerated");
    case ScrollingMode::byLines:
        return QStringLiteral("Steady");
    case ScrollingMode::byPixels:
        return QStringLiteral("By Pixels");
    }
    return {};
}

// Uses the page's translation context, so these texts are looked up together with the page's own.
QString ScrollingSettingsState::title(ScrollingMode mode)
{
    switch (mode) {
    case ScrollingMode::accelerated:
        return QCoreApplication::translate("ScrollingSettings", "Accelerated");
    case ScrollingMode::byLines:
        return QCoreApplication::translate("ScrollingSettings", "Steady");
    case ScrollingMode::byPixels:
        return QCoreApplication::translate("ScrollingSettings", "By Pixels");
    }
    return {};
}

// The match is exact and case-sensitive; unknown text gives no mode.
std::optional<ScrollingSettingsState::ScrollingMode>
ScrollingSettingsState::modeFromRawValue(QStringView text)
{
    for (ScrollingMode mode : allModes)
        if (text == rawValue(mode))
            return mode;
    return std::nullopt;
}

ScrollingSettingsState::ScrollingSettingsState(SchemeState& schemeState, QObject* parent)
    : QObject(parent), m_schemeState(&schemeState)
{
    // Scheme changes are passed on as this object's own signal, so a listener needs only one
    // connection.
    connect(m_schemeState, &SchemeState::changed, this, &ScrollingSettingsState::changed);
}

// Nothing in the scheme changes here, but the getters now answer for the other side, so listeners
// have to read again. Setting the same direction is silent.
void ScrollingSettingsState::setDirection(Direction direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    emit changed();
}

Scheme::Scrolling ScrollingSettingsState::effectiveScrolling() const
{
    return *m_schemeState->mergedCurrentScheme().scrolling;
}

// Looks up one side of any two-sided field, named by a member pointer such as &Scrolling::speed.
// The result is empty when the merged scheme has no value there, and is returned by value because
// side() refers into the local copy.
template <class T>
std::optional<T>
ScrollingSettingsState::effective(ImplicitOptional<Scrolling::Bidirectional<T>> Scrolling::*field,
                                  Direction direction) const
{
    const Scrolling scrolling = effectiveScrolling();
    return side(*(scrolling.*field), direction);
}

// Works on copies from the outside in, scheme, scrolling, pair, and then puts them back from the
// inside out. Setting horizontal speed therefore leaves vertical speed and all other fields as
// they were. An empty value clears the side.
template <class T>
void ScrollingSettingsState::write(ImplicitOptional<Scrolling::Bidirectional<T>> Scrolling::*field,
                                   std::optional<T> value, Direction direction)
{
    Scheme scheme = m_schemeState->currentSchemeForEditing();
    Scrolling scrolling = *scheme.scrolling;
    Scrolling::Bidirectional<T> pair = *(scrolling.*field);
    side(pair, direction) = std::move(value);
    // An unset value into an absent field leaves it absent rather than writing a null.
    if (!pair.vertical && !pair.horizontal && !(scrolling.*field).isPresent())
        return;
    (scrolling.*field).setWrappedValue(std::move(pair));
    scheme.scrolling.setWrappedValue(std::move(scrolling));
    m_schemeState->updateCurrentScheme(scheme);
}

// Rounds to the given number of decimals and writes for the current direction: 1.234 with 2 places
// is stored as 1.23. A number that cannot be rounded to a Decimal leaves the scheme untouched.
void ScrollingSettingsState::writeDecimal(
    ImplicitOptional<Scrolling::Bidirectional<Decimal>> Scrolling::*field, double value, int places)
{
    std::optional<Decimal> rounded = roundedDecimal(value, places);
    if (!rounded)
        return;
    write(field, std::move(rounded), m_direction);
}

bool ScrollingSettingsState::reverse() const
{
    return effective(&Scrolling::reverse, m_direction).value_or(false);
}

void ScrollingSettingsState::setReverse(bool reverse)
{
    write(&Scrolling::reverse, std::optional<bool>(reverse), m_direction);
}

// Unlike reverse(), this counts as on when nothing is set.
bool ScrollingSettingsState::smooth() const
{
    return effective(&Scrolling::smooth, m_direction).value_or(true);
}

void ScrollingSettingsState::setSmooth(bool smooth)
{
    write(&Scrolling::smooth, std::optional<bool>(smooth), m_direction);
}

void ScrollingSettingsState::setSmoothDuration(double value)
{
    writeDecimal(&Scrolling::smoothDuration, value, 2);
}

void ScrollingSettingsState::setSmoothStep(double value)
{
    writeDecimal(&Scrolling::smoothStep, value, 1);
}

void ScrollingSettingsState::setSmoothSpeed(double value)
{
    writeDecimal(&Scrolling::smoothSpeed, value, 2);
}

// An unset distance and an explicit automatic one both mean accelerated scrolling.
ScrollingSettingsState::ScrollingMode ScrollingSettingsState::scrollingMode() const
{
    const std::optional<Distance> distance = effective(&Scrolling::distance, m_direction);
    if (!distance)
        return ScrollingMode::accelerated;
    switch (distance->kind()) {
    case Distance::Kind::line:
        return ScrollingMode::byLines;
    case Distance::Kind::pixel:
        return ScrollingMode::byPixels;
    case Distance::Kind::auto_:
        break;
    }
    return ScrollingMode::accelerated;
}

// Starts the mode from fixed values, even if it was already the current one: 3 lines or 36 pixels,
// the same numbers the distance getters fall back on, with acceleration 2 and speed 0.
void ScrollingSettingsState::setScrollingMode(ScrollingMode mode)
{
    Distance distance = Distance::auto_();
    if (mode == ScrollingMode::byLines)
        distance = Distance::line(3);
    else if (mode == ScrollingMode::byPixels)
        distance = Distance::pixel(Decimal(36));
    write(&Scrolling::distance, std::optional<Distance>(distance), m_direction);
    write(&Scrolling::acceleration, std::optional<Decimal>(Decimal(2)), m_direction);
    write(&Scrolling::speed, std::optional<Decimal>(Decimal(0)), m_direction);
}

double ScrollingSettingsState::acceleration() const
{
    const std::optional<Decimal> value = effective(&Scrolling::acceleration, m_direction);
    return value ? value->toDouble() : kDefaultAcceleration;
}

void ScrollingSettingsState::setAcceleration(double value)
{
    writeDecimal(&Scrolling::acceleration, value, 2);
}

double ScrollingSettingsState::speed() const
{
    const std::optional<Decimal> value = effective(&Scrolling::speed, m_direction);
    return value ? value->toDouble() : 0;
}

void ScrollingSettingsState::setSpeed(double value)
{
    writeDecimal(&Scrolling::speed, value, 2);
}

// Gives 3 when the distance is unset or of another kind, so a pixel distance is never read as
// lines.
double ScrollingSettingsState::distanceInLines() const
{
    const std::optional<Distance> distance = effective(&Scrolling::distance, m_direction);
    return distance && distance->kind() == Distance::Kind::line ? double(distance->lineCount())
                                                                : kDefaultLines;
}

void ScrollingSettingsState::setDistanceInLines(double value)
{
    // Whole numbers of lines; what lies outside the 64-bit range is never offered by a control.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return;
    write(&Scrolling::distance, std::optional<Distance>(Distance::line(qint64(std::trunc(value)))),
          m_direction);
}

double ScrollingSettingsState::distanceInPixels() const
{
    const std::optional<Distance> distance = effective(&Scrolling::distance, m_direction);
    return distance && distance->kind() == Distance::Kind::pixel ? distance->pixelCount().toDouble()
                                                                 : kDefaultPixels;
}

// Keeps one decimal, so 36.26 becomes 36.3, and puts the direction in pixel mode whatever it was
// before.
void ScrollingSettingsState::setDistanceInPixels(double value)
{
    std::optional<Decimal> rounded = roundedDecimal(value, 1);
    if (!rounded)
        return;
    write(&Scrolling::distance, std::optional<Distance>(Distance::pixel(std::move(*rounded))), m_direction);
}

ScrollingSettingsState::Modifiers ScrollingSettingsState::modifiers() const
{
    return effective(&Scrolling::modifiers, m_direction).value_or(Modifiers{});
}

void ScrollingSettingsState::setModifiers(const Modifiers& modifiers)
{
    write(&Scrolling::modifiers, std::optional<Modifiers>(modifiers), m_direction);
}

// Accelerated scrolling stops only when both numbers are zero; acceleration 0 with speed 5 still
// scrolls. Comparing exactly with 0 works because the setters round first: a speed of 0.004 is
// stored as 0.
bool ScrollingSettingsState::isScrollingDisabled() const
{
    switch (scrollingMode()) {
    case ScrollingMode::accelerated:
        return acceleration() == 0 && speed() == 0;
    case ScrollingMode::byLines:
        return distanceInLines() == 0;
    case ScrollingMode::byPixels:
        return distanceInPixels() == 0;
    }
    return false;
}

// The mode has to be set first, because that writes acceleration 2; the next line then replaces it
// with 1. In the other order the 2 would remain.
void ScrollingSettingsState::revertToSystemDefaults()
{
    setScrollingMode(ScrollingMode::accelerated);
    write(&Scrolling::acceleration, std::optional<Decimal>(Decimal(1)), m_direction);
    write(&Scrolling::speed, std::optional<Decimal>(Decimal(0)), m_direction);
}

// Always goes from vertical to horizontal, whichever direction is current. It copies the effective
// values, so settings merged in from elsewhere are written out too, and a value unset for vertical
// is cleared for horizontal. Reversal, smoothing and modifiers are not copied.
void ScrollingSettingsState::copySettingsFromVertical()
{
    write(&Scrolling::distance, effective(&Scrolling::distance, Direction::vertical), Direction::horizontal);
    write(&Scrolling::acceleration, effective(&Scrolling::acceleration, Direction::vertical),
          Direction::horizontal);
    write(&Scrolling::speed, effective(&Scrolling::speed, Direction::vertical), Direction::horizontal);
}
