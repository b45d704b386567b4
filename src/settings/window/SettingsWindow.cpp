/*
 * Builds the settings window and swaps its page as the shared state changes. Settings::follow
 * replaces the whole DetailView on each navigation change, while DetailView::follow replaces only
 * the part under the indicator when a device selection appears or goes. Both constructors connect
 * follow to the state's signal and then call it once themselves, to show the state that is already
 * set. Old widgets are deleted at once and their pointers cleared before new ones are made.
 */
#include "settings/window/SettingsWindow.h"

#include "ui/state/SchemeState.h"
#include "ui/kit/PageKit.h"
#include "settings/window/Sidebar.h"
#include "ui/kit/TintedBlur.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

DetailView::DetailView(bool schemeSpecific, std::function<QWidget*()> content, SchemeState& schemeState,
                       std::function<QWidget*()> schemeIndicator, QWidget* parent)
    : QWidget(parent), m_schemeSpecific(schemeSpecific), m_makeContent(std::move(content)),
      m_schemeState(&schemeState)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_schemeSpecific && schemeIndicator) {
        m_indicator = schemeIndicator();
        layout->addWidget(m_indicator);
    }
    connect(m_schemeState, &SchemeState::changed, this, &DetailView::follow);
    follow();
}

void DetailView::follow()
{
    const bool selection = !m_schemeSpecific || m_schemeState->hasDeviceSelection();
    // The state can change without gaining or losing a selection, for example from one device to
    // another; the content is kept then. m_shownSelection starts empty, so the first call builds
    // in either case. On a page that is not scheme-specific, selection stays true and the content
    // is built once.
    if (m_shownSelection == selection)
        return;
    m_shownSelection = selection;
    delete m_content;
    m_content = nullptr;
    delete m_noDevice;
    m_noDevice = nullptr;
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    if (!selection) {
        m_noDevice = new QLabel(tr("No device selected."), this);
        m_noDevice->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_noDevice, 1);
        return;
    }
    m_content = m_makeContent ? m_makeContent() : nullptr;
    // A missing builder, or one that returns null, gives an empty widget, so the layout and
    // setParent below have something to work on.
    if (!m_content)
        m_content = new QWidget;
    m_content->setParent(this);
    layout->addWidget(m_content, 1);
}

Settings::Settings(Services services, QWidget* parent) : QWidget(parent), m_services(std::move(services))
{
    setMinimumSize(600, 600);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    TintedBlur* background = TintedBlur::standard(VisualEffectMaterial::Sidebar, this);
    m_column = background;
    m_column->setFixedWidth(200);
    auto* columnLayout = new QVBoxLayout(m_column);
    columnLayout->setContentsMargins(5, 5, 5, 5);
    m_sidebar = new Sidebar(m_services.state, m_column);
    columnLayout->addWidget(m_sidebar);
    row->addWidget(m_column);
    m_detailArea = new QWidget(this);
    auto* detailLayout = new QVBoxLayout(m_detailArea);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_detailArea, 1);
    connect(&m_services.state, &SettingsState::navigationChanged, this, &Settings::follow);
    follow();
}

void Settings::follow()
{
    delete m_detail;
    m_detail = nullptr;
    if (!m_services.state.hasNavigation())
        return;
    // DetailView calls this in its constructor and does not keep it, so each device page gets a
    // fresh indicator and the captured this is not used later.
    const auto indicator = [this] {
        const std::function<QWidget*()>& application = m_services.pages.applicationIndicator;
        return new SchemeIndicator(m_services.deviceIndicatorState, m_services.picker,
                                   application ? application() : nullptr);
    };
    const SettingsPages& pages = m_services.pages;
    switch (m_services.state.navigation()) {
    case SettingsState::Navigation::scrolling:
        m_detail = new DetailView(true, pages.scrollingPage, m_services.schemeState, indicator);
        break;
    case SettingsState::Navigation::pointer:
        m_detail = new DetailView(true, pages.pointerPage, m_services.schemeState, indicator);
        break;
    case SettingsState::Navigation::buttons:
        m_detail = new DetailView(true, pages.buttonsPage, m_services.schemeState, indicator);
        break;
    case SettingsState::Navigation::general: {
        GeneralSettings::Services general = m_services.general;
        // The builder holds its own copy of the services. The page gets no indicator and, with
        // schemeSpecific false, shows even when no device is selected.
        m_detail =
            new DetailView(false, [general] { return FormViewModifier::apply(new GeneralSettings(general)); },
                           m_services.schemeState, {});
        break;
    }
    }
    // The page was made without a parent; adding it to this layout makes m_detailArea its owner.
    m_detailArea->layout()->addWidget(m_detail);
}

SettingsWindow::SettingsWindow(const QString& appName, Settings::Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("%1 Settings").arg(appName));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(850, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_settings = new Settings(std::move(services), this);
    layout->addWidget(m_settings);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Centres by half the window's size: an available area of 1920 x 1040 at the origin has
        // its centre at (959, 519), so the window goes to (534, 219).
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void SettingsWindow::showAndActivate()
{
    // Clears only the minimized flag, so the window's other state flags are kept.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
