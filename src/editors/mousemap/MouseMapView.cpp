/*
 * Builds the map's child widgets once and then keeps them in step with the settings. Each rebuild
 * reads pictures, mappings and locations through MouseMapOperations, has MouseMapGeometry compute
 * the layout, and pushes content and positions into the widgets. Signals reach the rebuild through
 * a coalescing refresh, while a resize calls it directly. Taps go the other way: the operations
 * record what should open, and presentSheets() then opens it. The sheets call back into the
 * operations, so they must not outlive them.
 */
#include "editors/mousemap/MouseMapView.h"

#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "editors/ButtonsSettingsState.h"
#include "ui/kit/Sheet.h"
#include "editors/mousemap/ConnectionLinesView.h"
#include "editors/mousemap/MouseMapCards.h"
#include "editors/mousemap/MouseMapStyle.h"
#include "editors/mousemap/PulsingWave.h"
#include "ui/kit/PageControls.h"
#include "ui/state/DeviceState.h"
#include "ui/kit/ExposedDrawing.h"
#include "ui/kit/IconCatalogue.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// The device's picture, stretched over the frame the map gives it; nothing when the name
// has no picture.
class MousePicture : public QWidget {
public:
    explicit MousePicture(QWidget* parent) : QWidget(parent)
    {
        // Lets clicks pass through the picture instead of being taken by it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const QString& name() const { return m_name; }
    void setName(const QString& name)
    {
        // Each rebuild calls this, usually with the same name; returning early spares a repaint of
        // the whole picture.
        if (name == m_name)
            return;
        m_name = name;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Stretched to the layer once per name and size, then laid down pixel for pixel: the
        // hot-spots' rings repaint parts of the picture many times a second, and a scaled
        // drawing costs each of those repaints a smooth transformation.
        const QSize pixels = size() * devicePixelRatioF();
        // Compared in device pixels: a 320 × 200 widget at ratio 2 needs a 640 × 400 picture.
        // Moving to a screen with another ratio therefore prepares the picture anew.
        if (m_pictureName != m_name || m_picture.size() != pixels) {
            m_picture = MouseMapStyle::iconPixmap(m_name, std::nullopt, pixels);
            // The icon may come back in another size than the one asked for, and the drawing below
            // relies on an exact fit.
            if (!m_picture.isNull() && m_picture.size() != pixels)
                m_picture = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_pictureName = m_name;
        }
        if (m_picture.isNull())
            return;
        // Makes the 640 × 400 pixels of that example cover 320 × 200 widget units instead of being
        // drawn at double size.
        m_picture.setDevicePixelRatio(devicePixelRatioF());
        QPainter painter(this);
        drawPixmapExposed(painter, event->region(), QPoint(0, 0), m_picture);
    }

private:
    QString m_name;
    QPixmap m_picture;
    QString m_pictureName;
};

// Places a layer by its centre given in the map area's coordinates; the area starts below the
// top padding, and the layers may reach into the padding (a card grows while hovered).
void placeByCentre(QWidget* widget, QPointF centre)
{
    // A 130 × 130 widget centred at (434, 286) is moved to (369, 229): 8 is added to y, then half
    // the size is taken off both. The widget must already have its final size, or it ends up off
    // centre.
    const QPointF inMap = centre + QPointF(0, MouseMapView::kVerticalPadding);
    widget->move((inMap - QPointF(widget->width() / 2.0, widget->height() / 2.0)).toPoint());
}

}  // namespace

// Creation order sets the stacking, as Qt puts later siblings on top: picture, lines, hot-spots,
// then cards. The area has to exist before the children that take it as their parent.
MouseMapView::MouseMapView(Services services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_operations(services.state, services.deviceState, services.configuration),
      m_refresh(new CoalescedRefresh([this] { rebuild(); }, this)), m_area(new QWidget(this)),
      m_picture(new MousePicture(m_area)), m_lines(new ConnectionLinesView(10, 3, 1, m_area))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kAreaHeight + 2 * kVerticalPadding);
    for (const MouseButton button : MouseMapGeometry::kHotSpotOrder) {
        auto* spot = new PulsingWaveButton(button, services.scheduler, services.windowServer, m_area);
        connect(spot, &QAbstractButton::clicked, this, [this, button] { tap(button); });
        m_hotSpots[std::size_t(button)] = spot;
    }
    for (const MouseButton button : MouseMapGeometry::kCardOrder) {
        // The left button's entry in m_cards stays null, which rebuild() checks for. Its card
        // reports modifier flags to tapSlot(), because a plain tap on the left button is ignored
        // by the operations.
        if (button == MouseButton::leftClickButton) {
            m_leftCard = new LeftClickModifierCard(
                services.actionSelection.preferences.preferences(), [this](quint64 flags) { tapSlot(flags); },
                m_area);
            continue;
        }
        auto* card = new MouseButtonInfoCard(services.actionSelection.preferences.preferences(), m_area);
        connect(card, &QAbstractButton::clicked, this, [this, button] { tap(button); });
        m_cards[std::size_t(button)] = card;
    }

    connect(&services.state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    connect(&services.deviceState, &DeviceState::currentDeviceChanged, m_refresh, &CoalescedRefresh::request);
    connect(&services.deviceState, &DeviceState::isDefaultMouseSelectedChanged, m_refresh,
            &CoalescedRefresh::request);
    // The widgets have no content or position yet; this asks for the rebuild that gives them both,
    // should no resize come first.
    m_refresh->request();
}

// The sheets' callbacks use m_operations, which is destroyed before QWidget's destructor deletes
// child widgets. Deleting them here lets a closing sheet still find it alive; the guarded pointers
// are null if a sheet has already gone.
MouseMapView::~MouseMapView()
{
    if (m_modifierSheet)
        delete m_modifierSheet.data();
    if (m_actionSheet)
        delete m_actionSheet.data();
}

QSize MouseMapView::sizeHint() const
{
    return {700, kAreaHeight + 2 * kVerticalPadding};
}

void MouseMapView::resizeEvent(QResizeEvent*)
{
    // The area covers the padding too, and must be resized first because rebuild() takes the map's
    // width from it.
    m_area->setGeometry(rect());
    rebuild();
}

void MouseMapView::rebuild()
{
    // A rebuild entered from within another, for instance through a resize it causes, is put off
    // to a later turn rather than nested, so the outer one finishes with a consistent layout.
    if (m_rebuilding) {
        m_refresh->request();
        return;
    }
    m_rebuilding = true;
    ++m_rebuildCount;
    // The height is the constant 520, not the area widget's 536, so the layout knows nothing of
    // the padding; it is added when widgets are placed.
    const QSizeF area(m_area->width(), kAreaHeight);
    const QString name = m_operations.pictureName();
    const MouseMapGeometry::Layout layout = MouseMapGeometry::layout(
        area, QSizeF(IconCatalogue::naturalSize(name)), m_operations.buttonLocations());

    static_cast<MousePicture*>(m_picture)->setName(name);
    // The frame can have fractional edges; toAlignedRect() grows it to whole units so that no part
    // is cut off.
    m_picture->setGeometry(layout.picture.translated(0, kVerticalPadding).toAlignedRect());
    m_lines->setGeometry(0, kVerticalPadding, m_area->width(), kAreaHeight);
    // The points need no shift, because the lines widget itself starts below the padding.
    m_lines->setPolylines(layout.connectionPolylines());
    for (const MouseButton button : kAllMouseButtons)
        placeByCentre(m_hotSpots[std::size_t(button)], layout.hotSpot(button));

    // Content goes in before the card is placed, as placing reads the card's size. Reading the
    // slots may create the edited scheme and publish a change, which only queues another refresh.
    m_leftCard->setSlots(m_operations.leftClickSlots());
    placeByCentre(m_leftCard, layout.cardCentre(MouseButton::leftClickButton));
    for (const MouseButton button : kAllMouseButtons) {
        MouseButtonInfoCard* card = m_cards[std::size_t(button)];
        if (!card)
            continue;
        card->setContent(m_operations.displayedMapping(button), m_operations.isUsingGlobal(button));
        placeByCentre(card, layout.cardCentre(button));
    }
    m_rebuilding = false;
}

// The operations must run first: presentSheets() looks only at the state they leave behind.
void MouseMapView::tap(MouseButton button)
{
    m_operations.handleButtonTap(button);
    presentSheets();
}

void MouseMapView::tapSlot(quint64 modifierFlags)
{
    m_operations.editLeftClickMapping(modifierFlags);
    presentSheets();
}

void MouseMapView::presentSheets()
{
    // An open sheet keeps a second one from being opened over it.
    if (m_operations.selectedButton && !m_modifierSheet) {
        const ModifierMappingSheetFactory* factory = m_services.modifierMappingSheet;
        if (!factory || !*factory) {
            DebugLog::log(DebugLogCategory::ui,
                          QStringLiteral("Modifier mapping sheet unavailable: none is registered"));
            // Forgets the button, or the next tap, even one meant for the action choice, would try
            // this sheet again and log once more.
            m_operations.selectedButton.reset();
        } else {
            const MouseButton button = *m_operations.selectedButton;
            const auto close = [this] {
                m_operations.selectedButton.reset();
                // Null while the factory is still running and after the sheet is deleted, so the
                // callback may be called at either time.
                if (m_modifierSheet)
                    m_modifierSheet->close();
            };
            m_modifierSheet = (*factory)(button, close, this);
            if (m_modifierSheet) {
                // Also covers a sheet dismissed without using the callback; otherwise the button
                // would stay selected and its sheet would reopen on the next tap.
                connect(m_modifierSheet, &QDialog::finished, this,
                        [this] { m_operations.selectedButton.reset(); });
                m_modifierSheet->present();
            } else {
                m_operations.selectedButton.reset();
            }
        }
    }
    if (m_operations.showActionSelection && !m_actionSheet)
        openActionSelection();
}

void MouseMapView::openActionSelection()
{
    // Both functions go to the operations when called, so the sheet sees the pending mapping as it
    // is then and a choice is written straight away. The tap must have filled that mapping
    // beforehand.
    const Binding<MappingAction> selected{
        [this] { return m_operations.selectedAction(); },
        [this](const MappingAction& action) { m_operations.applySelectedAction(action); }};
    m_actionSheet = ActionSelectionView::presentOver(
        this, selected, false, m_operations.presentingForLeftClickModifier, m_services.actionSelection);
    // A dismissal writes nothing; a choice has closed the choice already.
    connect(m_actionSheet, &QDialog::finished, this, [this] { m_operations.showActionSelection = false; });
}
