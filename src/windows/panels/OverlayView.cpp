#include "windows/panels/OverlayView.h"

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
    connect(&model, &OverlayPanelViewModel::changed, this, qOverload<>(&QWidget::update));
    connect(&model, &OverlayPanelViewModel::selectedIndexChanged, this, &OverlayView::selectionChanged);
}

void OverlayView::settle()
{
    m_from.clear();
    m_progress = 1;
    m_shownSelection = m_model.selectedIndex();
    update();
}

OverlayView::CardPose OverlayView::pose(int index) const
{
    const CardPose to = targetPose(index, m_shownSelection);
    if (m_progress >= 1 || index >= m_from.size())
        return to;
    const CardPose& from = m_from[index];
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
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return depth(a, selected, count) < depth(b, selected, count); });
    if (selected >= 0 && selected < count)
        order.append(selected);
    return order;
}

void OverlayView::selectionChanged()
{
    QList<CardPose> from;
    for (int i = 0; i < cardCount(); ++i)
        from.append(pose(i));
    m_from = std::move(from);
    m_shownSelection = m_model.selectedIndex();
    m_progress = 0;
    m_animator.animate(&m_progress, 0, 1, m_selectionCurve, [this](double progress) {
        m_progress = progress;
        update();
    });
    update();
}
