/*
 * Turns the presence of a message in the shared editing state into one progress value, from which
 * the toast's position and opacity both follow. A change in the state runs follow, which starts a
 * slide; the animation writes the progress and relayout moves the widget. Measuring in contentSize
 * and drawing in paintEvent use the same paddings and must be changed together. The last text is
 * kept when the message goes, so it stays readable while the toast slides away.
 */
#include "screenshots/editor/EditorToast.h"

#include "screenshots/annotation/ScreenshotEditingState.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kOuterPadding = 20;
constexpr int kSidePadding = 16;
constexpr int kVerticalPadding = 12;
constexpr int kIcon = 16;
constexpr int kSpacing = 8;
constexpr int kShadowSpace = 12;  // room for the shadow around the background
const QColor kSuccess(52, 199, 89);
const QColor kWarning(255, 149, 0);

}  // namespace

EditorToast::EditorToast(ScreenshotEditingState& state, QWidget* area) : QWidget(area), m_state(state)
{
    // Clicks pass through to the editor area underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_animation.setDuration(300);
    m_animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        relayout();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        // The signal also comes at the end of a slide in, when the toast has to stay visible.
        if (!m_shown)
            hide();
    });
    connect(&state, &ScreenshotEditingState::notificationMessageChanged, this, &EditorToast::follow);
    connect(&state, &ScreenshotEditingState::notificationTypeChanged, this, &EditorToast::follow);
    hide();
    // Picks up a message that was set before this toast existed.
    follow();
}

void EditorToast::follow()
{
    const std::optional<QString> message = m_state.notificationMessage();
    m_warning = m_state.notificationType() == ScreenshotEditingState::NotificationType::warning;
    if (message) {
        m_message = *message;
        // Both state signals lead here, so one message may arrive as two calls; the flag keeps the
        // second from restarting the slide.
        if (!m_shown) {
            m_shown = true;
            show();
            raise();
            m_animation.stop();
            // Starting from the current progress lets a toast that is half way out turn back
            // without a jump.
            m_animation.setStartValue(m_progress);
            m_animation.setEndValue(1.0);
            m_animation.start();
        }
    } else if (m_shown) {
        m_shown = false;
        m_animation.stop();
        m_animation.setStartValue(m_progress);
        m_animation.setEndValue(0.0);
        m_animation.start();
    }
    relayout();
    update();
}

void EditorToast::finishAnimation()
{
    // Stopping part way does not emit finished, so the end state and the visibility are set by
    // hand.
    m_animation.stop();
    m_progress = m_shown ? 1 : 0;
    setVisible(m_shown);
    relayout();
}

QSize EditorToast::contentSize(int areaWidth) const
{
    // An area 640 wide leaves 600 for the box and 544 for the text. The floor of 60 keeps the text
    // width positive in a very narrow area.
    const int available = std::max(60, areaWidth - 2 * kOuterPadding);
    const int textWidth = available - 2 * kSidePadding - kIcon - kSpacing;
    QFont textFont = font();
    const QRect text = QFontMetrics(textFont).boundingRect(QRect(0, 0, textWidth, 10000),
                                                           Qt::TextWordWrap | Qt::AlignLeft, m_message);
    // The extra 1 keeps rounding from wrapping the text once more when it is drawn. The icon
    // counts as 2 higher than it is because paintEvent draws it 2 lower than the text.
    return {2 * kSidePadding + kIcon + kSpacing + text.width() + 1,
            2 * kVerticalPadding + std::max(text.height(), kIcon + 2)};
}

void EditorToast::relayout()
{
    if (!parentWidget())
        return;
    const int areaWidth = parentWidget()->width();
    const QSize content = contentSize(areaWidth);
    const QSize outer = content + QSize(2 * kShadowSpace, 2 * kShadowSpace);
    const double hiddenY = -outer.height();
    // The shadow margin is taken off so that the visible box, not the widget, ends up 20 below the
    // top edge. An outer height of 66 moves y from -66 to 8, with -29 at half progress.
    const double shownY = kOuterPadding - kShadowSpace;
    const int y = int(hiddenY + (shownY - hiddenY) * m_progress);
    setGeometry((areaWidth - outer.width()) / 2, y, outer.width(), outer.height());
    // The opacity depends on the progress too, so a mere move also needs a repaint.
    update();
}

void EditorToast::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(std::clamp(m_progress, 0.0, 1.0));
    const QRectF box = QRectF(rect()).adjusted(kShadowSpace, kShadowSpace, -kShadowSpace, -kShadowSpace);
    // A soft shadow: black at 0.2, blurred about 8 points, 4 points down.
    for (int i = 8; i >= 1; --i) {
        // Eight outlines of shrinking size lie over each other, each with alpha 6 (6.375 cut
        // down), so the shadow is densest in the middle and thins out at the rim.
        QPainterPath shadow;
        const QRectF spread = box.translated(0, 4).adjusted(-i / 2.0, -i / 2.0, i / 2.0, i / 2.0);
        shadow.addRoundedRect(spread, 8 + i / 2.0, 8 + i / 2.0);
        painter.fillPath(shadow, QColor(0, 0, 0, int(0.2 * 255 / 8)));
    }
    QPainterPath background;
    background.addRoundedRect(box, 8, 8);
    painter.fillPath(background, TintedBlur::composite(VisualEffectMaterial::Popover,
                                                       VisualEffectBlendingMode::WithinWindow,
                                                       TintedBlur::blurTint(palette()), 0.6, palette()));
    const QString symbol =
        m_warning ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill");
    // The icon is fetched in device pixels and drawn into a 16 point square, which keeps it sharp
    // on scaled screens.
    const qreal ratio = devicePixelRatioF();
    const QPixmap icon = IconCatalogue::tinted(symbol, m_warning ? kWarning : kSuccess, int(kIcon * ratio))
                             .pixmap(QSize(kIcon, kIcon) * ratio);
    const QRectF iconRect(box.left() + kSidePadding, box.top() + kVerticalPadding + 2, kIcon, kIcon);
    painter.drawPixmap(iconRect, icon, QRectF(icon.rect()));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRectF text(iconRect.right() + kSpacing, box.top() + kVerticalPadding,
                      box.right() - kSidePadding - (iconRect.right() + kSpacing),
                      box.height() - 2 * kVerticalPadding);
    painter.drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m_message);
}
