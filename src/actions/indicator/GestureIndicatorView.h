#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

class GestureIndicatorViewModel;

// The four directions of a held gesture around its press point: a backdrop, a ring at the
// centre, an arrow per direction at the model's opacity and, for each direction that has an
// action, that action's icon on a dark disc `iconSpacing` points from the centre.
class GestureIndicatorView : public QWidget {
    Q_OBJECT

public:
    // By direction: top, bottom, left, right. Absent: the direction has no action (no disc);
    // a null image: it has one but no icon is known (the disc alone).
    using Icons = std::array<std::optional<QImage>, 4>;
    static constexpr double kIconSpacing = 52;

    GestureIndicatorView(double side, const GestureIndicatorViewModel& model, Icons icons,
                         QWidget* parent = nullptr);

    double side() const { return m_side; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_side;
    const GestureIndicatorViewModel& m_model;
    Icons m_icons;
};
