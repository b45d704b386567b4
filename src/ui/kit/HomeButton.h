#pragma once

#include <QIcon>
#include <QToolButton>

class QPropertyAnimation;

// The look of the home window's corner and file buttons: a symbol and a title on a rounded
// material background tinted with "BlurTint" at 0.6, with a soft shadow, grown to 1.05 times
// while the pointer is over it (ease-in-out over 0.2 s). With a menu set, a press opens it.
class HomeButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE setScale)
public:
    struct Look {
        QIcon icon;
        int iconSize = 18;  // the symbol's frame, square
        int spacing = 6;    // between symbol and title
        int horizontalPadding = 12;
    };

    HomeButton(Look look, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    double scale() const { return m_scale; }
    void setScale(double scale);
    bool isHovered() const { return m_hovered; }
    // What the pointer entering (true) or leaving does; the animation runs on the event loop.
    void setHovered(bool hovered);
    QPropertyAnimation* hoverAnimation() const { return m_animation; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize contentSize() const;

    Look m_look;
    QString m_title;
    double m_scale = 1.0;
    bool m_hovered = false;
    QPropertyAnimation* m_animation;
};

// The home window's fonts: the system font at a pixel size and weight.
QFont homeFont(int pixelSize, QFont::Weight weight);
