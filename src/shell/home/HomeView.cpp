/*
 * Draws the home window from HomeViewState: a widget stack whose bottom page is the grid and whose
 * further pages mirror the state's navigation path. Clicks call methods on the state, and its
 * signals come back to followBanners, followNavigation and the grid's device list, so a page opens
 * or closes only by way of the state. placeOverlays floats the banners and corner menus over the
 * grid outside its layout, and has to run again whenever the page's size or a banner changes.
 */
#include "shell/home/HomeView.h"

#include "ui/kit/GradientBackgroundModifier.h"
#include "shell/SoftwareUpdateState.h"
#include "ui/kit/HomeBanners.h"
#include "config/state/ConfigurationState.h"
#include "shell/home/LanguageSelectorView.h"
#include "ui/kit/WindowVisibleTimer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr std::chrono::milliseconds kOtherVendorCheckInterval{2000};

// Places the overlays whenever the grid page changes size.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> resized)
        : QObject(parent), m_resized(std::move(resized))
    {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt posts LayoutRequest when a layout is invalidated, for example by a child's new size
        // hint, so the overlays also move when the page keeps its size.
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            m_resized();
        // The filter only listens; false lets the page handle the event as usual.
        return false;
    }

private:
    std::function<void()> m_resized;
};

}  // namespace

// Adopts the content by reparenting it and puts an empty widget in place of a null one, so
// content() is never null. The back control only emits backRequested; taking the page off the
// stack is left to whoever listens.
HomePage::HomePage(const QString& title, QWidget* content, QWidget* parent)
    : QWidget(parent), m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    auto* back = new QToolButton(this);
    back->setText(QStringLiteral("‹ ") + tr("Back"));
    back->setAutoRaise(true);
    back->setToolTip(tr("Back"));
    m_back = back;
    bar->addWidget(back);
    m_title = new QLabel(title, this);
    QFont font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    bar->addWidget(m_title, 1, Qt::AlignCenter);
    // Balances the back control so the title sits in the middle.
    bar->addSpacing(back->sizeHint().width());
    layout->addLayout(bar);
    if (!m_content)
        m_content = new QWidget(this);
    m_content->setParent(this);
    layout->addWidget(m_content, 1);
    connect(back, &QToolButton::clicked, this, &HomePage::backRequested);
}

QString HomePage::title() const
{
    return m_title->text();
}

// Keeps the address of services.pages and references to the state, the scheduler and the window
// server, so all four must outlive the view.
HomeView::HomeView(Services services, QWidget* parent)
    : QWidget(parent), m_state(services.state), m_pages(&services.pages), m_stack(new QStackedWidget(this)),
      m_scheduler(services.scheduler), m_windowServer(services.windowServer)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    setMinimumSize(400, 300);

    // The grid page.
    m_gridPage = new GradientBackgroundModifier(0.3);
    auto* gridLayout = new QVBoxLayout(m_gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_grid = new DeviceSelectionView(
        {.openDevice = [this](const DevicePtr& device) { m_state.openDevice(device); },
         .openDefaultMouse = [this] { m_state.openDefaultMouse(); },
         .openKeyboard = [this] { m_state.openKeyboard(); }},
        m_gridPage);
    gridLayout->addWidget(m_grid);
    m_stack->addWidget(m_gridPage);

    // The banners, then the file row.
    m_banners = new QWidget(m_gridPage);
    m_bannerLayout = new QVBoxLayout(m_banners);
    m_bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_bannerLayout->setSpacing(0);
    const QString appName = m_state.services().appName;
    m_permissionBanner = new AccessibilityPermissionBanner(
        appName, [this] { m_state.requestAccessibilityPermission(); }, m_banners);
    m_updateBanner = new HomeBanner(
        HomeBanner::systemBlue(), QStringLiteral("arrow.down.circle.fill"), QString(), tr("Install Update"),
        [this] { m_state.installUpdate(); }, m_banners);
    m_outOfDateBanner = new HomeBanner(
        HomeBanner::systemRed(), QStringLiteral("exclamationmark.triangle.fill"), QString(), tr("Update"),
        [this] { m_state.openProductSite(); }, m_banners);
    m_otherVendorBanner = new HomeBanner(
        HomeBanner::systemRed(), QStringLiteral("exclamationmark.triangle.fill"), m_state.otherVendorText(),
        tr("How to Stop It"), [this] { m_state.showOtherVendorPrompt(); }, m_banners);
    m_configurationBanner = new HomeBanner(
        HomeBanner::systemRed(), QStringLiteral("exclamationmark.triangle.fill"), QString(),
        ConfigurationState::reloadButtonTitle(), [this] { m_state.reloadConfiguration(); }, m_banners);
    m_configurationBanner->setTextWraps();
    m_helperBanner = new HomeBanner(
        HomeBanner::systemOrange(), QStringLiteral("exclamationmark.triangle.fill"), QString(),
        HomeViewState::helperSetupButtonTitle(), [this] { m_state.runHelperSetup(); }, m_banners);
    m_helperBanner->setTextWraps();
    // The order from top to bottom; hidden banners take no room. The casts give the list one
    // element type, which the loop needs because the permission banner is of another class than
    // the rest.
    for (QWidget* banner :
         {static_cast<QWidget*>(m_configurationBanner), static_cast<QWidget*>(m_permissionBanner),
          static_cast<QWidget*>(m_helperBanner),
          static_cast<QWidget*>(m_updateBanner), static_cast<QWidget*>(m_outOfDateBanner),
          static_cast<QWidget*>(m_otherVendorBanner)})
        m_bannerLayout->addWidget(banner);
    // The file row shares the banners' layout on purpose: its top edge marks where the visible
    // banners end, and placeOverlays reads it.
    auto* fileRow = new QHBoxLayout;
    m_fileRow = fileRow;
    fileRow->setContentsMargins(16, 16, 16, 16);
    fileRow->setSpacing(8);
    fileRow->addStretch(1);
    SettingsFileChooser chooser =
        services.fileChooser ? services.fileChooser : SettingsFileChooser(chooseSettingsFile);
    m_export = new ExportButtonView(services.transfer, chooser, m_banners);
    m_import = new ImportButtonView(services.transfer, chooser, m_banners);
    fileRow->addWidget(m_export);
    fileRow->addWidget(m_import);
    m_bannerLayout->addLayout(fileRow);

    // The corner menus.
    m_corner = new QWidget(m_gridPage);
    auto* cornerRow = new QHBoxLayout(m_corner);
    cornerRow->setContentsMargins(0, 0, 0, 0);
    cornerRow->setSpacing(8);
    m_language =
        new LanguageSelectorView(services.languageManager, services.settingsMenu.preferences, m_corner);
    m_settings = new SettingsButtonView(services.settingsMenu, m_corner);
    cornerRow->addWidget(m_language);
    cornerRow->addWidget(m_settings);

    // The stack sizes the grid page apart from the view, so the page itself is watched besides the
    // view's own resizeEvent.
    m_gridPage->installEventFilter(new ResizeWatcher(this, [this] { placeOverlays(); }));

    connect(&m_state, &HomeViewState::bannersChanged, this, &HomeView::followBanners);
    connect(&m_state, &HomeViewState::navigationChanged, this, &HomeView::followNavigation);
    connect(&m_state, &HomeViewState::devicesChanged, this,
            [this] { m_grid->setDisplayableDevices(m_state.displayableDevices()); });
    // The connections above report later changes only; these three calls draw the state as it
    // already is. They come last because they touch the widgets built above.
    m_grid->setDisplayableDevices(m_state.displayableDevices());
    followBanners();
    followNavigation();
}

// Sets the texts of hidden banners too, which works because the text methods answer in every
// state, some with an empty string. Placement comes last, since both visibility and text can alter
// the height of the stack.
void HomeView::followBanners()
{
    const HomeBanners banners = m_state.banners();
    m_permissionBanner->setVisible(banners.permission);
    m_updateBanner->setVisible(banners.update == HomeBanners::Update::updateAvailable);
    m_updateBanner->setText(m_state.updateAvailableText());
    m_outOfDateBanner->setVisible(banners.update == HomeBanners::Update::outOfDate);
    m_outOfDateBanner->setText(m_state.outOfDateText());
    m_otherVendorBanner->setVisible(banners.otherVendor);
    m_otherVendorBanner->setText(m_state.otherVendorText());
    m_configurationBanner->setVisible(banners.configurationRefused);
    m_configurationBanner->setText(m_state.configurationRefusedText());
    m_helperBanner->setVisible(banners.helperSetup);
    m_helperBanner->setText(m_state.helperSetupText());
    m_helperBanner->button()->setVisible(m_state.helperSetupOffered());
    placeOverlays();
}

void HomeView::placeOverlays()
{
    const QRect area = m_gridPage->rect();
    // heightForWidth gives -1 when nothing in the layout depends on the width; the size hint's
    // height serves then.
    m_banners->setGeometry(0, 0, area.width(),
                           m_banners->heightForWidth(area.width()) > 0
                               ? m_banners->heightForWidth(area.width())
                               : m_banners->sizeHint().height());
    const QSize corner = m_corner->sizeHint();
    // Keeps 16 pixels to the right and bottom edges: on a page of 800 by 600, a corner of 100 by
    // 30 lands at x 684, y 554.
    m_corner->setGeometry(area.width() - 16 - corner.width(), area.height() - 16 - corner.height(),
                          corner.width(), corner.height());
    // The cards start below the banners, so that the file row under them never lies on a card.
    m_bannerLayout->activate();
    // Valid only after the layout was activated, or the row would still have its old position.
    // With no margins or spacing, the top is the summed height of the visible banners: 80 for two
    // of 40, 0 for none.
    const int bannersHeight = m_fileRow->geometry().top();
    // A new margin invalidates the page's layout, and the LayoutRequest that follows brings
    // ResizeWatcher back here. That second pass finds the margin equal, which ends the cycle.
    if (QLayout* grid = m_gridPage->layout(); grid && grid->contentsMargins().top() != bannersHeight)
        grid->setContentsMargins(0, bannersHeight, 0, 0);
    // The grid, the banners and the corner are siblings, so stacking order decides what covers
    // what; the corner is raised last and wins where it meets the banners.
    m_banners->raise();
    m_corner->raise();
}

void HomeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOverlays();
}

void HomeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The view lives as long as its window: it comes on screen once, later showings of the
    // window bring it back as it was.
    if (!m_appeared) {
        m_appeared = true;
        m_state.openInitialDestination();
    }
    // Outside the block above, so each showing of the window asks again.
    m_state.services().softwareUpdateState.checkForUpdatesInBackgroundIfNeeded();
}

// Gives null when no builder is registered for the item, which HomePage accepts. The builders are
// read at the moment of opening, so one registered after the view was made still counts.
QWidget* HomeView::makePageContent(const DeviceDisplayable& item)
{
    if (const DevicePtr* device = item.device()) {
        if (isTrackpad(**device))
            return m_pages->trackpadView ? m_pages->trackpadView(*device) : nullptr;
        return m_pages->mouseView ? m_pages->mouseView(*device) : nullptr;
    }
    if (item.isDefaultMouse())
        return m_pages->mouseView ? m_pages->mouseView(nullptr) : nullptr;
    return m_pages->keyboardView ? m_pages->keyboardView() : nullptr;
}

// Matches the stack to the path by depth alone. With the grid and two pages, a path of one removes
// one page, and a path of three starts at index 2 and adds one. Existing pages are not compared
// with their items, so this relies on the path changing only at its end, as push and popPage do.
void HomeView::followNavigation()
{
    const QList<DeviceDisplayable>& path = m_state.navigationPath();
    while (m_stack->count() - 1 > path.size()) {
        QWidget* top = m_stack->widget(m_stack->count() - 1);
        m_stack->removeWidget(top);
        // Deleted later because a pop can start from this page's own back button, whose click is
        // still being delivered. removeWidget only takes the page out of the stack and does not
        // delete it.
        top->deleteLater();
    }
    for (qsizetype index = m_stack->count() - 1; index < path.size(); ++index) {
        auto* page = new HomePage(HomeViewState::pageTitle(path[index]), makePageContent(path[index]));
        connect(page, &HomePage::backRequested, &m_state, &HomeViewState::popPage);
        m_stack->addWidget(page);
    }
    // Index 0 is the grid, so an empty path brings it to the front.
    m_stack->setCurrentIndex(m_stack->count() - 1);

    // Other programs that take the devices are looked for (a walk through the running
    // processes) only while the grid, whose banner names them, is in front.
    const bool gridInFront = m_stack->currentWidget() == m_gridPage;
    if (gridInFront && !m_timer) {
        m_timer = new WindowVisibleTimer(
            m_scheduler, m_windowServer, kOtherVendorCheckInterval, [this] { m_state.detectLogitechOptions(); },
            this);
    } else if (!gridInFront && m_timer) {
        delete m_timer;
        m_timer = nullptr;
    }
}

HomePage* HomeView::currentPage() const
{
    // The grid page is not a HomePage, so the cast itself gives null for it.
    return qobject_cast<HomePage*>(m_stack->currentWidget());
}
