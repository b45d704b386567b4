#pragma once

#include "ui/kit/TintedBlur.h"

#include <QColor>
#include <QLabel>
#include <QToolButton>

// Small pieces the translate popover and its settings share. Sizes are device-independent
// pixels.
namespace TranslationViewParts {

// The palette's text colour at `opacity`.
QColor primary(const QWidget& widget, double opacity = 1.0);
QColor secondary(const QWidget& widget);
QColor accent(const QWidget& widget);
QColor orange();
QColor green();
QColor red();

// A label of the system font at `pixelSize` and `weight` in `color`.
QLabel* label(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
              QWidget* parent = nullptr);
// A flat button showing only a symbol, its whole square clickable.
QToolButton* symbolButton(const QString& symbol, int symbolSize, const QColor& color, int frame,
                          const QString& toolTip, QWidget* parent = nullptr);
// A flat text button (the "Remove", "Reset" and "Show more" links).
QToolButton* linkButton(const QString& text, int pixelSize, const QColor& color, QWidget* parent = nullptr);

}  // namespace TranslationViewParts

// A 32 × 32 circle in a colour at 0.15 with a symbol of that colour centred on it.
class SymbolBadge : public QWidget {
    Q_OBJECT
public:
    explicit SymbolBadge(QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, const QColor& color);
    QString symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QColor m_color;
};

// The rounded background of the popover's sections: the tinted material with a hairline
// border inside it.
class SectionFrame : public TintedBlur {
    Q_OBJECT
public:
    explicit SectionFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A capsule that opens a menu: an optional leading symbol or text, a title and a chevron.
class CapsuleChip : public QToolButton {
    Q_OBJECT
public:
    CapsuleChip(double fillOpacity, double borderOpacity, int horizontalPadding, int spacing,
                QWidget* parent = nullptr);
    void setContent(const QString& leading, const QString& leadingSymbol, const QString& title);
    QString title() const { return m_title; }
    QString leading() const { return m_leading; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fillOpacity;
    double m_borderOpacity;
    int m_padding;
    int m_spacing;
    QString m_leading;
    QString m_leadingSymbol;
    QString m_title;
};
