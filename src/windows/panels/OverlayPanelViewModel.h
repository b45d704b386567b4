/*
 * Keeps the motion of a panel as an array of numbers indexed by an enum, with named getters and
 * properties reading the same slots. Animations write through setValue() under the slot's address
 * as key, and views listen to one shared signal for repainting plus a separate one for the
 * selection.
 */
#pragma once

#include <QObject>

#include <array>

// What both window panels publish to their views: the selection, the appearance and the
// dismissal. Offsets are in points with y downward.
class OverlayPanelViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(double appearScale READ appearScale NOTIFY changed)
    Q_PROPERTY(double appearOpacity READ appearOpacity NOTIFY changed)
    Q_PROPERTY(double dismissOffsetX READ dismissOffsetX NOTIFY changed)
    Q_PROPERTY(double dismissOffsetY READ dismissOffsetY NOTIFY changed)
    Q_PROPERTY(double dismissScaleX READ dismissScaleX NOTIFY changed)
    Q_PROPERTY(double dismissScaleY READ dismissScaleY NOTIFY changed)
    Q_PROPERTY(double dismissOpacity READ dismissOpacity NOTIFY changed)
    Q_PROPERTY(double nonSelectedDismissOpacity READ nonSelectedDismissOpacity NOTIFY changed)
    Q_PROPERTY(double contentOffsetX READ contentOffsetX NOTIFY changed)
    Q_PROPERTY(double contentOffsetY READ contentOffsetY NOTIFY changed)

public:
    // Each enumerator is an index into m_values, so a new one also needs a larger array and a
    // starting value at the same position in resetMotion().
    enum class Value {
        AppearScale,
        AppearOpacity,
        DismissOffsetX,
        DismissOffsetY,
        DismissScaleX,
        DismissScaleY,
        DismissOpacity,
        NonSelectedDismissOpacity,
        ContentOffsetX,
        ContentOffsetY,
    };

    double value(Value which) const { return m_values[std::size_t(which)]; }
    // Writing the value already held emits nothing, so an animation step without effect causes no
    // repaint.
    void setValue(Value which, double value);
    // The address animations of one value are known by.
    const void* key(Value which) const { return &m_values[std::size_t(which)]; }

    int selectedIndex() const { return m_selectedIndex; }
    // Emits selectedIndexChanged before changed, so a directly connected view has taken its cards'
    // starting poses before the general update. The index is stored without a range check.
    void setSelectedIndex(int index);

    double appearScale() const { return value(Value::AppearScale); }
    double appearOpacity() const { return value(Value::AppearOpacity); }
    double dismissOffsetX() const { return value(Value::DismissOffsetX); }
    double dismissOffsetY() const { return value(Value::DismissOffsetY); }
    double dismissScaleX() const { return value(Value::DismissScaleX); }
    double dismissScaleY() const { return value(Value::DismissScaleY); }
    double dismissOpacity() const { return value(Value::DismissOpacity); }
    double nonSelectedDismissOpacity() const { return value(Value::NonSelectedDismissOpacity); }
    double contentOffsetX() const { return value(Value::ContentOffsetX); }
    double contentOffsetY() const { return value(Value::ContentOffsetY); }

    // The values a showing starts from: hidden and shrunk to `appearScale`, nothing dismissed.
    // The content offset stays.
    void resetMotion();

signals:
    // Emitted for a changed value, a changed selection and every reset; it does not tell which
    // value moved.
    void changed();
    void selectedIndexChanged();

protected:
    OverlayPanelViewModel(double initialAppearScale, QObject* parent);

private:
    double m_initialAppearScale;
    // Stored inside the object, so the addresses key() hands out stay the same for the model's
    // whole life.
    std::array<double, 10> m_values{};
    int m_selectedIndex = 0;
};
