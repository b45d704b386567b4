#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QSlider;
class ScreenshotEditingState;
class ScreenshotEditingWindow;
class TileButton;

// The symbol of each tool's button.
QString toolSymbol(AnnotationTool tool);

// The top bar: one button per tool (a click on the selected tool leaves none selected), then
// undo and redo, enabled while the window's history has a step to take.
class ScreenshotEditingTopToolbar : public QWidget {
    Q_OBJECT
public:
    ScreenshotEditingTopToolbar(ScreenshotEditingState& state, ScreenshotEditingWindow& window,
                                QWidget* parent = nullptr);

    TileButton* toolButton(AnnotationTool tool) const;
    TileButton* undoButton() const { return m_undo; }
    TileButton* redoButton() const { return m_redo; }

private:
    void refreshTools();
    void refreshHistory();

    ScreenshotEditingState& m_state;
    ScreenshotEditingWindow& m_window;
    QList<TileButton*> m_tools;
    TileButton* m_undo = nullptr;
    TileButton* m_redo = nullptr;
};

// A colour swatch: a filled circle with a purple ring while chosen; the custom swatch shows the
// colour wheel with the custom colour over it.
class ColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    // No colour: the custom swatch.
    ColorSwatch(std::optional<QColor> color, QWidget* parent = nullptr);
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    void setOverlay(std::optional<QColor> overlay);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_color;
    std::optional<QColor> m_overlay;
    bool m_chosen = false;
};

// The width preview: a white circle as wide as the stroke will show, at least 4 points.
class WidthPreview : public QWidget {
    Q_OBJECT
public:
    explicit WidthPreview(QWidget* parent = nullptr);
    void setDiameter(double diameter);
    double diameter() const { return m_diameter; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_diameter = 4;
};

// The bottom bar: the five colours and the custom colour, the width or text size of the
// selected tool (none for the area tool or no tool), Save and Copy (which closes the window
// once the copy has started).
class ScreenshotEditingBottomToolbar : public QWidget {
    Q_OBJECT
public:
    // The slider's integer steps per unit of width: QSlider has only whole values.
    static constexpr int kWidthSteps = 100;

    ScreenshotEditingBottomToolbar(ScreenshotEditingState& state, ScreenshotEditingWindow& window,
                                   std::function<QSizeF()> currentViewSize, QWidget* parent = nullptr);

    ColorSwatch* swatch(AnnotationColor color) const;
    ColorSwatch* customSwatch() const { return m_custom; }
    QWidget* settingsGroup() const { return m_settings; }
    QLabel* settingsLabel() const { return m_settingsLabel; }
    QSlider* widthSlider() const { return m_widthSlider; }
    QSlider* sizeSlider() const { return m_sizeSlider; }
    QLabel* sizeValue() const { return m_sizeValue; }
    WidthPreview* widthPreview() const { return m_preview; }
    TileButton* saveButton() const { return m_save; }
    TileButton* copyButton() const { return m_copy; }
    // Opens the shared colour panel (a non-modal colour dialog).
    void openColorPanel();
    // Follows the area's size (the width preview's scale).
    void refresh();

private:
    ScreenshotEditingState& m_state;
    ScreenshotEditingWindow& m_window;
    std::function<QSizeF()> m_currentViewSize;
    QList<ColorSwatch*> m_swatches;
    ColorSwatch* m_custom = nullptr;
    QWidget* m_settings = nullptr;
    QLabel* m_settingsLabel = nullptr;
    QSlider* m_widthSlider = nullptr;
    QSlider* m_sizeSlider = nullptr;
    QLabel* m_sizeValue = nullptr;
    WidthPreview* m_preview = nullptr;
    QWidget* m_previewBox = nullptr;
    TileButton* m_save = nullptr;
    TileButton* m_copy = nullptr;
};

// The one colour dialog of all editors, made on first use: no buttons, reporting each change
// as the user moves.
class QColorDialog;
QColorDialog& sharedColorPanel();
