#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

// A plain button of the editor's bars and text boxes: a symbol (and an optional label) on a
// rounded tile, with no platform chrome.
class TileButton : public QAbstractButton {
    Q_OBJECT
public:
    TileButton(const QString& symbol, QSize size, double symbolSize, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    void setLook(QColor tile, QColor symbolColor);
    void setLabel(const QString& label);
    QString symbol() const { return m_symbol; }
    QColor tileColor() const { return m_tile; }
    QColor symbolColor() const { return m_symbolColor; }
    void setCornerRadius(double radius)
    {
        m_radius = radius;
        update();
    }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The label's font, as measured and as drawn.
    QFont labelFont() const;

    QString m_symbol;
    QSize m_size;
    double m_symbolSize;
    QColor m_tile = QColor(0, 0, 0, 178);
    QColor m_symbolColor = Qt::white;
    QString m_label;
    double m_radius = 5;
};
