/*
 * Paints a model's cards in a frameless window that takes neither focus nor input, and moves them
 * between selections. Model changes ask for a repaint; a new selection also freezes the cards'
 * current poses and animates a progress from 0 to 1, which pose() uses to blend towards the new
 * ones. While the window is shaped, paint() also runs into a recording, from which the window's
 * mask is made.
 */
#include "windows/panels/OverlayView.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>

OverlayView::OverlayView(OverlayPanelViewModel& model, PanelAnimator& animator, AnimationCurve selectionCurve)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
      m_model(model), m_animator(animator), m_selectionCurve(selectionCurve),
      m_shownSelection(model.selectedIndex())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    connect(&model, &OverlayPanelViewModel::changed, this, &OverlayView::contentChanged);
    connect(&model, &OverlayPanelViewModel::selectedIndexChanged, this, &OverlayView::selectionChanged);
}

void OverlayView::settle()
{
    // Without starting poses and with progress at 1, pose() returns the resting pose.
    m_from.clear();
    m_progress = 1;
    m_shownSelection = m_model.selectedIndex();
    contentChanged();
}

void OverlayView::setShaped(bool shaped)
{
    m_shaped = shaped;
    if (shaped)
        updateShape();
    else
        clearMask();
    update();
}

void OverlayView::updateShape()
{
    if (!m_shaped)
        return;
    // A recording pass: a shaped window paints only inside its shape, so the shape cannot come
    // from its own painting.
    QPicture recording;
    QPainter painter(&recording);
    m_drawn.clear();
    m_recording = true;
    paint(painter);
    m_recording = false;
    painter.end();
    const QRegion shape = m_drawn.mask();
    // Skips setting the mask again when the outline is unchanged, as with a change of opacity
    // alone.
    if (shape != mask())
        setMask(shape);
}

void OverlayView::contentChanged()
{
    update();
    // While shaped, the first change queues one shape update and later ones find the flag set, so
    // ten changes in a turn cost one recording.
    if (!m_shaped || m_shapePending)
        return;
    // Once for all the changes of this turn of the event loop.
    m_shapePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_shapePending = false;
            updateShape();
        },
        Qt::QueuedConnection);
}

void OverlayView::drawn(const QPainter& painter, const QPainterPath& shape)
{
    // Nearly invisible drawing stays out of the mask: opacity 0.02 is left out, 0.03 is added.
    if (m_recording && painter.opacity() > 0.02)
        m_drawn.add(painter, shape);
}

void OverlayView::drawnRoundedRect(const QPainter& painter, const QRectF& rect, double radius)
{
    if (!m_recording)
        return;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    drawn(painter, path);
}

void OverlayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
}

OverlayView::CardPose OverlayView::pose(int index) const
{
    const CardPose to = targetPose(index, m_shownSelection);
    // A finished movement rests on the target, and a card added since the selection changed has no
    // starting pose to blend from.
    if (m_progress >= 1 || index >= m_from.size())
        return to;
    const CardPose& from = m_from[index];
    // Halfway from scale 1 to 0.8 this gives 1 + (0.8 - 1) * 0.5 = 0.9.
    const auto mix = [this](double a, double b) { return a + (b - a) * m_progress; };
    return {mix(from.offsetY, to.offsetY), mix(from.scale, to.scale), mix(from.opacity, to.opacity)};
}

QList<int> OverlayView::drawingOrder(double (*depth)(int, int, int)) const
{
    const int count = cardCount();
    const int selected = m_model.selectedIndex();
    QList<int> order;
    for (int i = 0; i < count; ++i) {
        if (i != selected)
            order.append(i);
    }
    // Lower depths are drawn first and end up underneath; the stable sort leaves cards of equal
    // depth in index order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return depth(a, selected, count) < depth(b, selected, count); });
    // Drawn last, the selected card lies over the others; an index out of range adds none.
    if (selected >= 0 && selected < count)
        order.append(selected);
    return order;
}

void OverlayView::selectionChanged()
{
    // Taken before the members below change, because pose() reads all three; a selection made
    // mid-movement thus continues from where the cards are.
    QList<CardPose> from;
    for (int i = 0; i < cardCount(); ++i)
        from.append(pose(i));
    m_from = std::move(from);
    m_shownSelection = m_model.selectedIndex();
    m_progress = 0;
    m_animator.animate(&m_progress, 0, 1, m_selectionCurve, [this](double progress) {
        m_progress = progress;
        contentChanged();
    });
    contentChanged();
}
