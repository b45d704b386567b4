/*
 * Fills the menu popup from two preferences and announces its opening and closing. Preference
 * changes, clicks on the switch and a showing that must return to the first section all lead to
 * rebuild(), which works out the wanted section and replaces the grid only when it differs from
 * the one recorded in m_contentSegment. ScreenshotMenuView wraps that view and turns its own show
 * and hide events into notifications.
 */
#include "screenshots/gallery/ScreenshotMenuView.h"

#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QString menuSegmentLabel(MenuSegment segment)
{
    // Plain literals rather than tr(), so menuSegmentFrom can match a label in any interface
    // language; the buttons translate their own text.
    return segment == MenuSegment::screenshots ? QStringLiteral("Screenshots") : QStringLiteral("Clipboard");
}

std::optional<MenuSegment> menuSegmentFrom(const QString& label)
{
    for (MenuSegment segment : {MenuSegment::screenshots, MenuSegment::clipboard}) {
        if (menuSegmentLabel(segment) == label)
            return segment;
    }
    return std::nullopt;
}

CombinedMenuGalleryView::CombinedMenuGalleryView(GalleryServices& services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->setAlignment(Qt::AlignTop);

    m_switch = new QWidget(this);
    auto* row = new QHBoxLayout(m_switch);
    row->setContentsMargins(12, 8, 12, 4);
    row->setSpacing(0);
    m_buttons = new QButtonGroup(m_switch);
    m_buttons->setExclusive(true);
    for (MenuSegment segment : {MenuSegment::screenshots, MenuSegment::clipboard}) {
        auto* button = new QPushButton(
            segment == MenuSegment::screenshots ? tr("Screenshots") : tr("Clipboard"), m_switch);
        button->setCheckable(true);
        button->setFlat(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The enum value serves as the button's id: the click handler casts it back, and rebuild()
        // finds the button by it.
        m_buttons->addButton(button, int(segment));
        row->addWidget(button);
    }
    // idClicked comes from clicks, not from setChecked(), so checking a button in rebuild()
    // doesn't lead back into selectSegment().
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) { selectSegment(MenuSegment(id)); });
    m_column->addWidget(m_switch);

    // A change of either preference redraws the view; the store may report it from any thread.
    QPointer<CombinedMenuGalleryView> self(this);
    // Queued on the application object, so the rebuild runs on the main thread; self is tested
    // there because the view may be destroyed before the call runs.
    const auto changed = [self](const bool&, const bool&) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self)
                    self->rebuild();
            },
            Qt::QueuedConnection);
    };
    m_screenshotsPreference =
        services.preferences.observe<bool>(PreferenceKeys::enableScreenshotManagement, changed);
    m_clipboardPreference =
        services.preferences.observe<bool>(PreferenceKeys::enableClipboardHistory, changed);
    rebuild();
}

QList<MenuSegment> CombinedMenuGalleryView::availableSegments() const
{
    QList<MenuSegment> out;
    if (m_services.preferences.value(PreferenceKeys::enableScreenshotManagement))
        out.append(MenuSegment::screenshots);
    if (m_services.preferences.value(PreferenceKeys::enableClipboardHistory))
        out.append(MenuSegment::clipboard);
    return out;
}

bool CombinedMenuGalleryView::switchShown() const
{
    // isHidden() reads the switch's own flag, so the answer also holds while the popup is closed,
    // when isVisible() would be false.
    return !m_switch->isHidden();
}

void CombinedMenuGalleryView::selectSegment(MenuSegment segment)
{
    // Stored even when the segment is not on offer: with only the clipboard enabled, choosing
    // screenshots still shows the clipboard.
    m_selected = segment;
    rebuild();
}

void CombinedMenuGalleryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QList<MenuSegment> available = availableSegments();
    if (!available.isEmpty() && m_selected != available.front())
        selectSegment(available.front());
}

void CombinedMenuGalleryView::rebuild()
{
    const QList<MenuSegment> available = availableSegments();
    const bool both = available.size() == 2;
    m_switch->setVisible(both);
    std::optional<MenuSegment> shown;
    if (both)
        shown = m_selected;
    else if (!available.isEmpty())
        shown = available.front();
    if (shown)
        m_buttons->button(int(*shown))->setChecked(true);
    // m_contentMade tells the first call from a finished one that had no section, as
    // m_contentSegment is empty in both. If screenshots are shown and the clipboard preference is
    // turned off, the call ends here and the grid keeps its model.
    if (m_contentMade && shown == m_contentSegment)
        return;
    // A new section gets a new grid and with it a new model.
    delete m_content;
    m_content = nullptr;
    m_contentMade = true;
    m_contentSegment = shown;
    if (!shown)
        return;
    if (*shown == MenuSegment::screenshots)
        m_content = new ScreenshotMenuGalleryView(m_services, this);
    else if (m_services.clipboardGrid)
        m_content = m_services.clipboardGrid();
    if (m_content) {
        // Makes this view the owner, so the delete above also covers a grid that came from
        // clipboardGrid.
        m_content->setParent(this);
        m_column->addWidget(m_content, 1);
        m_content->show();
    }
}

ScreenshotMenuView::ScreenshotMenuView(GalleryServices& services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_combined = new CombinedMenuGalleryView(services, this);
    column->addWidget(m_combined);
    setFixedSize(500, 350);
}

void ScreenshotMenuView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Posts an opening only after a closing, even if Qt delivers several show events in a row.
    if (m_open)
        return;
    m_open = true;
    m_services.notifications.post(Notifications::galleryMenuDidOpen());
}

void ScreenshotMenuView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_open)
        return;
    m_open = false;
    m_services.notifications.post(Notifications::galleryMenuDidClose());
}
