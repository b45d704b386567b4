#pragma once

#include "config/schemes/Scheme.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class SchemeState;

// The scrolling section of the edited scheme, one direction at a time, as plain values: what
// the Scrolling page and the mouse page's scrolling options show and change.
//
// Contract:
// - Reads give the current direction's side of the merged scheme of the selection
//   (SchemeState::mergedCurrentScheme), or the default of an unset value; nothing is cached.
// - Each write is one edit cycle: the scheme for editing (created when missing), the field's
//   current-direction side set, the other side kept, the scheme handed back. Numbers are
//   rounded as each setter says, never clamped; a non-finite number is not written.
// - changed() follows SchemeState::changed() and every change of the direction.
// - Main thread only.
class ScrollingSettingsState : public QObject {
    Q_OBJECT

public:
    using Direction = Scheme::Scrolling::BidirectionalDirection;
    using Modifiers = Scheme::Scrolling::Modifiers;

    // In picker order; the raw values are the pickers' texts.
    enum class ScrollingMode { accelerated, byLines, byPixels };
    static constexpr std::array<ScrollingMode, 3> allModes{ScrollingMode::accelerated, ScrollingMode::byLines,
                                                           ScrollingMode::byPixels};
    static QString rawValue(ScrollingMode mode);
    // The mode's name as the views show it, translated.
    static QString title(ScrollingMode mode);
    static std::optional<ScrollingMode> modeFromRawValue(QStringView text);

    explicit ScrollingSettingsState(SchemeState& schemeState, QObject* parent = nullptr);

    SchemeState& schemeState() const { return *m_schemeState; }

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);

    bool reverse() const;
    void setReverse(bool reverse);
    bool smooth() const;
    void setSmooth(bool smooth);
    void setSmoothDuration(double value);
    void setSmoothStep(double value);
    void setSmoothSpeed(double value);

    ScrollingMode scrollingMode() const;
    void setScrollingMode(ScrollingMode mode);
    double acceleration() const;
    void setAcceleration(double value);
    double speed() const;
    void setSpeed(double value);
    double distanceInLines() const;
    void setDistanceInLines(double value);
    double distanceInPixels() const;
    void setDistanceInPixels(double value);
    Modifiers modifiers() const;
    void setModifiers(const Modifiers& modifiers);

    bool isScrollingDisabled() const;

    void revertToSystemDefaults();
    void copySettingsFromVertical();

signals:
    void changed();

private:
    Scheme::Scrolling effectiveScrolling() const;
    template <class T>
    std::optional<T>
    effective(ImplicitOptional<Scheme::Scrolling::Bidirectional<T>> Scheme::Scrolling::*field,
              Direction direction) const;
    template <class T>
    void write(ImplicitOptional<Scheme::Scrolling::Bidirectional<T>> Scheme::Scrolling::*field,
               std::optional<T> value, Direction direction);
    void writeDecimal(ImplicitOptional<Scheme::Scrolling::Bidirectional<Decimal>> Scheme::Scrolling::*field,
                      double value, int places);

    SchemeState* m_schemeState;
    Direction m_direction = Direction::vertical;
};
