#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// The white button of the banners: white title on white at 0.2, outlined in white at 0.3,
// corner radius 6.
class BannerButton : public QPushButton {
    Q_OBJECT
public:
    explicit BannerButton(const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One banner across the top of the home window: a white symbol, a white text, and a button at
// the right edge, on a colour that fills the full width.
class HomeBanner : public QWidget {
    Q_OBJECT
public:
    HomeBanner(QColor color, const QString& symbol, const QString& text, const QString& buttonTitle,
               std::function<void()> action, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // Lets a long text (one that carries an error's wording, say) wrap onto more lines.
    void setTextWraps();
    BannerButton* button() const { return m_button; }

    static QColor systemBlue() { return QColor(0x00, 0x7A, 0xFF); }
    static QColor systemRed() { return QColor(0xFF, 0x3B, 0x30); }
    static QColor systemOrange() { return QColor(0xFF, 0x95, 0x00); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QLabel* m_text;
    BannerButton* m_button;
};

// The orange banner shown while the program has no access to the input devices: what it
// needs, what to do, and a button that asks the system for the access.
class AccessibilityPermissionBanner : public QWidget {
    Q_OBJECT
public:
    AccessibilityPermissionBanner(const QString& appName, std::function<void()> requestPermission,
                                  QWidget* parent = nullptr);
    BannerButton* button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BannerButton* m_button;
};

// A numbered row of an instruction list: the number in white on an accent-coloured 20-pixel
// circle, then the text, wrapping. Both are shown exactly as given.
class InstructionStep : public QWidget {
    Q_OBJECT
public:
    InstructionStep(const QString& number, const QString& text, QWidget* parent = nullptr);
};
