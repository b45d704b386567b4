#pragma once

#include <QObject>

// The opacities of the indicator's four arrows. Main thread.
class GestureIndicatorViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double topOpacity READ topOpacity NOTIFY changed)
    Q_PROPERTY(double bottomOpacity READ bottomOpacity NOTIFY changed)
    Q_PROPERTY(double leftOpacity READ leftOpacity NOTIFY changed)
    Q_PROPERTY(double rightOpacity READ rightOpacity NOTIFY changed)

public:
    static constexpr double kDimmed = 0.3;

    double topOpacity() const { return m_top; }
    double bottomOpacity() const { return m_bottom; }
    double leftOpacity() const { return m_left; }
    double rightOpacity() const { return m_right; }

    void setAll(double opacity);
    // Lights the arrows toward (dx, dy), y downward: each arrow's opacity grows from 0.3 to 1
    // with the drag's share along it; a zero vector dims them all.
    void highlightDirection(double dx, double dy);

signals:
    void changed();

private:
    double m_top = 0.5;
    double m_bottom = 0.5;
    double m_left = 0.5;
    double m_right = 0.5;
};
