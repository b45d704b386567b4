/*
 * Builds the two bars in which the user picks a tool, a colour and a width or text size, and keeps
 * them in step with the shared editing state. Clicks and slider moves write to the state, whose
 * change signals then restyle the controls from what it holds, so bars that share a state show the
 * same choice. Undo, redo, save and copy go to the window instead, and its signals drive the look
 * of the history buttons. When the state moves a slider, the slider's signals are blocked so that
 * the value is not written back.
 */
#include "screenshots/editor/EditorToolbars.h"

#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/EditorGeometry.h"
#include "screenshots/editor/ScreenshotEditingWindow.h"
#include "screenshots/editor/TileButton.h"
#include "ui/kit/IconCatalogue.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSlider>

namespace {

const QColor kPurple(175, 82, 222);
const QColor kBlue(0, 122, 255);
const QColor kGreen(52, 199, 89);

// Works on its own copy of the colour, so the shared constants keep their full opacity.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

QLabel* whiteLabel(const QString& text, int pixelSize, QWidget* parent, bool medium = false)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    if (medium)
        font.setWeight(QFont::Medium);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

QString toolSymbol(AnnotationTool tool)
{
    switch (tool) {
    case AnnotationTool::freehand:
        return QStringLiteral("pencil.line");
    case AnnotationTool::arrow:
        return QStringLiteral("arrow.up.forward");
    case AnnotationTool::rectangle:
        return QStringLiteral("square");
    case AnnotationTool::ellipse:
        return QStringLiteral("circle");
    case AnnotationTool::text:
        return QStringLiteral("t.square.fill");
    case AnnotationTool::ocr:
        return QStringLiteral("text.viewfinder");
    }
    // Reached only with a value outside the cases above. The switch has no default, so a compiler
    // can warn when a tool is added without a symbol.
    return {};
}

ScreenshotEditingTopToolbar::ScreenshotEditingTopToolbar(ScreenshotEditingState& state,
                                                         ScreenshotEditingWindow& window, QWidget* parent)
    : QWidget(parent), m_state(state), m_window(window)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    // The buttons are appended in the order of this list, but toolButton and refreshTools find
    // them by the tool's numeric value. The enum must therefore count from 0 in the same order.
    for (AnnotationTool tool : kAllAnnotationTools) {
        auto* button = new TileButton(toolSymbol(tool), QSize(40, 40), 20, this);
        connect(button, &QAbstractButton::clicked, this, [this, tool] {
            // A click on the tool that is already selected deselects it. The button's look is not
            // touched here; it follows from selectedToolChanged.
            m_state.setSelectedTool(m_state.selectedTool() == tool ? std::nullopt : std::optional(tool));
        });
        m_tools.append(button);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    m_undo = new TileButton(QStringLiteral("arrow.uturn.backward"), QSize(40, 40), 18, this);
    m_redo = new TileButton(QStringLiteral("arrow.uturn.forward"), QSize(40, 40), 18, this);
    layout->addWidget(m_undo);
    layout->addWidget(m_redo);
    connect(m_undo, &QAbstractButton::clicked, &m_window, &ScreenshotEditingWindow::undo);
    connect(m_redo, &QAbstractButton::clicked, &m_window, &ScreenshotEditingWindow::redo);
    connect(&m_window, &ScreenshotEditingWindow::canUndoChanged, this,
            &ScreenshotEditingTopToolbar::refreshHistory);
    connect(&m_window, &ScreenshotEditingWindow::canRedoChanged, this,
            &ScreenshotEditingTopToolbar::refreshHistory);
    connect(&m_state, &ScreenshotEditingState::selectedToolChanged, this,
            &ScreenshotEditingTopToolbar::refreshTools);
    // The signals report changes only, so the first look is set by hand, after all the buttons
    // exist.
    refreshTools();
    refreshHistory();
}

TileButton* ScreenshotEditingTopToolbar::toolButton(AnnotationTool tool) const
{
    // Gives null for a tool without a button, where the indexing in refreshTools requires one.
    return m_tools.value(qsizetype(tool));
}

void ScreenshotEditingTopToolbar::refreshTools()
{
    for (AnnotationTool tool : kAllAnnotationTools) {
        TileButton* button = m_tools[qsizetype(tool)];
        if (m_state.selectedTool() == tool)
            button->setLook(Qt::white, Qt::black);
        else
            button->setLook(withOpacity(Qt::black, 0.7), Qt::white);
    }
}

void ScreenshotEditingTopToolbar::refreshHistory()
{
    const auto look = [](TileButton* button, bool enabled) {
        button->setEnabled(enabled);
        if (enabled)
            button->setLook(withOpacity(kBlue, 0.7), Qt::white);
        else
            button->setLook(withOpacity(Qt::black, 0.3), Qt::gray);
    };
    // Asks the window for both values on either signal, so the two buttons cannot show states from
    // different moments.
    look(m_undo, m_window.canUndo());
    look(m_redo, m_window.canRedo());
}

// A swatch without a colour of its own draws the colour wheel and stands for the custom colour.
ColorSwatch::ColorSwatch(std::optional<QColor> color, QWidget* parent)
    : QAbstractButton(parent), m_color(color)
{
    setFixedSize(29, 29);
    setCursor(Qt::PointingHandCursor);
    // Choosing a colour leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void ColorSwatch::setChosen(bool chosen)
{
    m_chosen = chosen;
    update();
}

// Seen only on the wheel, as paintEvent ignores it for a swatch with a fixed colour.
void ColorSwatch::setOverlay(std::optional<QColor> overlay)
{
    m_overlay = overlay;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle is inset by 2 because the ring for the chosen swatch is 2 wide and centred on its
    // edge, so it reaches 1 beyond the circle.
    const QRectF circle(2, 2, 25, 25);
    if (m_color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_color);
        painter.drawEllipse(circle);
    } else {
        QPainterPath clip;
        clip.addEllipse(circle);
        // The clip must be gone before the ring is drawn, or the ring's outer half would be cut
        // off; restore below sees to that.
        painter.save();
        painter.setClipPath(clip);
        const qreal ratio = devicePixelRatioF();
        const QPixmap wheel =
            IconCatalogue::icon(QStringLiteral("color-wheel")).pixmap(QSize(25, 25) * ratio);
        painter.drawPixmap(circle, wheel, QRectF(wheel.rect()));
        if (m_overlay)
            painter.fillPath(clip, withOpacity(*m_overlay, 0.7));
        painter.restore();
    }
    if (m_chosen) {
        painter.setPen(QPen(kPurple, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
    }
}

WidthPreview::WidthPreview(QWidget* parent) : QWidget(parent) {}

void WidthPreview::setDiameter(double diameter)
{
    m_diameter = diameter;
    // One extra on each side leaves room for the outline: a diameter of 5.2 gives a widget of 6 +
    // 2 = 8.
    setFixedSize(int(std::ceil(diameter)) + 2, int(std::ceil(diameter)) + 2);
    update();
}

void WidthPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(1, 1, m_diameter, m_diameter);
    painter.setPen(QPen(withOpacity(kPurple, 0.5), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
}

QColorDialog& sharedColorPanel()
{
    // One panel serves every caller. It has no parent, so closing an editor does not destroy it,
    // and should it be deleted elsewhere the QPointer turns null and the next call makes a new
    // one.
    static QPointer<QColorDialog> panel;
    if (!panel) {
        panel = new QColorDialog();
        // There is nothing to confirm: openColorPanel takes over each colour as it is picked.
        panel->setOption(QColorDialog::NoButtons);
        panel->setOption(QColorDialog::ShowAlphaChannel, false);
        panel->setModal(false);
        panel->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *panel;
}

// Creates the controls first, then connects them, and calls refresh last, since refresh uses
// almost all of them. currentViewSize may be empty; the width preview then assumes a scale of 1.
ScreenshotEditingBottomToolbar::ScreenshotEditingBottomToolbar(ScreenshotEditingState& state,
                                                               ScreenshotEditingWindow& window,
                                                               std::function<QSizeF()> currentViewSize,
                                                               QWidget* parent)
    : QWidget(parent), m_state(state), m_window(window), m_currentViewSize(std::move(currentViewSize))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);

    auto* colours = new QHBoxLayout;
    colours->setSpacing(8);
    for (AnnotationColor color : kAllAnnotationColors) {
        auto* swatch = new ColorSwatch(annotationDisplayColor(color), this);
        swatch->setAccessibleName(annotationColorRawValue(color));
        connect(swatch, &QAbstractButton::clicked, this, [this, color] {
            // The custom colour has to be cleared as well, because refresh rings a named colour
            // only while no custom one is set.
            m_state.setSelectedColor(color);
            m_state.setCustomColor(std::nullopt);
        });
        // As with the tools, the position in this list must equal the colour's numeric value, by
        // which swatch and refresh look it up.
        m_swatches.append(swatch);
        colours->addWidget(swatch);
    }
    m_custom = new ColorSwatch(std::nullopt, this);
    m_custom->setAccessibleName(QStringLiteral("custom"));
    connect(m_custom, &QAbstractButton::clicked, this, &ScreenshotEditingBottomToolbar::openColorPanel);
    colours->addWidget(m_custom);
    layout->addLayout(colours);
    layout->addStretch(1);

    // The settings sit in a widget of their own so that refresh can hide them all at once.
    m_settings = new QWidget(this);
    auto* settings = new QHBoxLayout(m_settings);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->setSpacing(12);
    m_settingsLabel = whiteLabel(tr("Width:"), 14, m_settings);
    settings->addWidget(m_settingsLabel);
    m_widthSlider = new QSlider(Qt::Horizontal, m_settings);
    // QSlider knows whole numbers only, so a line width is counted in steps of 1 / kWidthSteps
    // above 1. Position 0 is a width of 1 and the last position a width of 10.
    m_widthSlider->setRange(0, 9 * kWidthSteps);
    m_widthSlider->setFixedWidth(150);
    settings->addWidget(m_widthSlider);
    m_sizeSlider = new QSlider(Qt::Horizontal, m_settings);
    m_sizeSlider->setRange(12, 50);
    m_sizeSlider->setSingleStep(1);
    m_sizeSlider->setFixedWidth(150);
    settings->addWidget(m_sizeSlider);
    m_sizeValue = whiteLabel(QString(), 14, m_settings, true);
    // The fixed width keeps the row from shifting as the number changes.
    m_sizeValue->setFixedWidth(30);
    m_sizeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settings->addWidget(m_sizeValue);
    m_previewBox = new QWidget(m_settings);
    // The preview changes size with the line width; the fixed box keeps its neighbours in place.
    m_previewBox->setFixedWidth(50);
    auto* previewLayout = new QHBoxLayout(m_previewBox);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    m_preview = new WidthPreview(m_previewBox);
    previewLayout->addWidget(m_preview);
    previewLayout->addStretch(1);
    settings->addWidget(m_previewBox);
    for (QSlider* slider : {m_widthSlider, m_sizeSlider}) {
        slider->setStyleSheet(
            QStringLiteral("QSlider::groove:horizontal { height: 4px; background: rgba(255,255,255,90); "
                           "border-radius: 2px; }"
                           "QSlider::sub-page:horizontal { background: white; border-radius: 2px; }"
                           "QSlider::handle:horizontal { background: white; width: 16px; margin: -6px 0; "
                           "border-radius: 8px; }"));
    }
    layout->addWidget(m_settings);
    layout->addStretch(1);

    m_save = new TileButton(QStringLiteral("square.and.arrow.down"), QSize(40, 40), 16, this);
    m_save->setLabel(tr("Save"));
    m_save->setLook(kGreen, Qt::white);
    m_copy = new TileButton(QStringLiteral("doc.on.clipboard"), QSize(40, 40), 16, this);
    m_copy->setLabel(tr("Copy"));
    m_copy->setLook(kBlue, Qt::white);
    layout->addWidget(m_save);
    layout->addWidget(m_copy);
    connect(m_save, &QAbstractButton::clicked, &m_window, &ScreenshotEditingWindow::save);
    connect(m_copy, &QAbstractButton::clicked, this, [this] {
        // When the copy reports failure the window stays open with its edits.
        if (m_window.copyToClipboard())
            m_window.close();
    });

    connect(m_widthSlider, &QSlider::valueChanged, this,
            [this](int value) { m_state.setLineWidth(1.0 + double(value) / kWidthSteps); });
    connect(m_sizeSlider, &QSlider::valueChanged, this, [this](int value) { m_state.setTextSize(value); });
    // One refresh answers all five signals by rereading the whole state, so the order in which
    // they arrive does not matter.
    for (auto signal :
         {&ScreenshotEditingState::selectedToolChanged, &ScreenshotEditingState::selectedColorChanged,
          &ScreenshotEditingState::customColorChanged, &ScreenshotEditingState::lineWidthChanged,
          &ScreenshotEditingState::textSizeChanged})
        connect(&m_state, signal, this, &ScreenshotEditingBottomToolbar::refresh);
    refresh();
}

ColorSwatch* ScreenshotEditingBottomToolbar::swatch(AnnotationColor color) const
{
    return m_swatches.value(qsizetype(color));
}

void ScreenshotEditingBottomToolbar::refresh()
{
    // At most one swatch is ringed: a named colour counts only without a custom one, and the wheel
    // only with it.
    for (AnnotationColor color : kAllAnnotationColors)
        m_swatches[qsizetype(color)]->setChosen(m_state.selectedColor() == color && !m_state.customColor());
    m_custom->setChosen(m_state.customColor().has_value());
    m_custom->setOverlay(m_state.customColor());

    const std::optional<AnnotationTool> tool = m_state.selectedTool();
    m_settings->setVisible(tool && *tool != AnnotationTool::ocr);
    // Comparing an empty optional gives false, so without a tool the width controls are the ones
    // prepared; they are not seen, as the whole group is hidden.
    const bool text = tool == AnnotationTool::text;
    m_settingsLabel->setText(text ? tr("Size:") : tr("Width:"));
    m_widthSlider->setVisible(!text);
    m_previewBox->setVisible(!text);
    m_sizeSlider->setVisible(text);
    m_sizeValue->setVisible(text);
    {
        // Without the blockers setValue would send the slider's rounded or limited value back to
        // the state: a text size of 60 would come back as 50, the end of the range. They last
        // until the closing brace.
        const QSignalBlocker blockWidth(m_widthSlider);
        const QSignalBlocker blockSize(m_sizeSlider);
        // The inverse of the width slider's handler: a width of 3.5 becomes 2.5 * kWidthSteps,
        // rounded to the nearest step.
        m_widthSlider->setValue(int(std::lround((m_state.lineWidth() - 1.0) * kWidthSteps)));
        m_sizeSlider->setValue(m_state.textSize());
    }
    m_sizeValue->setText(QString::number(m_state.textSize()));
    // A default QSizeF is not positive, and displayScale answers that with 1.
    const double scale = displayScale(m_currentViewSize ? m_currentViewSize() : QSizeF(),
                                      imagePixelSize(m_window.screenshotImage()));
    // The dot follows the scale at which the image is shown. At scale 0.5 a width of 4 gives 0.5 *
    // 4 * 2.5 = 5, while a width of 2 would give 2.5 and is raised to 4 to stay visible.
    m_preview->setDiameter(std::max(4.0, scale * m_state.lineWidth() * 2.5));
}

// Opens the shared panel and passes its colours to the state until the panel is finished. The
// connections belong to the state rather than to this bar, so they go on working after the bar is
// gone and end with the state at the latest.
void ScreenshotEditingBottomToolbar::openColorPanel()
{
    QColorDialog& panel = sharedColorPanel();
    // Set before this opening's connection is made, so the starting colour does not come back
    // through it as a new choice.
    if (m_state.customColor())
        panel.setCurrentColor(*m_state.customColor());
    // Observed until the panel is hidden; each opening sets up its own observation.
    QPointer<ScreenshotEditingBottomToolbar> self(this);
    ScreenshotEditingState* state = &m_state;
    // The handle exists only once connect has returned, yet the lambda below needs it; the shared
    // pointer is captured first and filled in by the assignment.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(&panel, &QColorDialog::currentColorChanged, state,
                          [state](const QColor& color) { state->setCustomColor(color); });
    auto hidden = std::make_shared<QMetaObject::Connection>();
    *hidden = connect(&panel, &QDialog::finished, state, [connection, hidden] {
        QObject::disconnect(*connection);
        // This handler removes itself as well, or each opening would leave one more behind on the
        // shared panel.
        QObject::disconnect(*hidden);
    });
    panel.show();
    // The panel may already be open behind another window, where show alone would not bring it
    // forward.
    panel.raise();
    panel.activateWindow();
}
