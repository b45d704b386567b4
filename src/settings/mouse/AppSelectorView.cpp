/*
 * Builds and shows a column of application buttons in which the user picks the application to
 * configure. selectorApps() merges running and installed applications into three sorted groups,
 * and the view turns that list into buttons. Clicks travel through the binding, and refresh() then
 * reads the binding and the configuration back to set each button's marks. The list and the
 * buttons are matched by index, so whatever replaces the one must keep the other in step.
 * Rebuilding the rows and repainting the marks are separate paths, since marks change far more
 * cheaply than rows.
 */
#include "settings/mouse/AppSelectorView.h"

#include "config/schemes/Scheme.h"
#include "config/state/ConfigurationState.h"
#include "platform/applications/InstalledApplications.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/WindowVisibleTimer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Decides by two different rules. For the default mouse the matcher itself must be exactly the
// plain mouse category, so one that also names a vendor fails. For a concrete device the matcher
// is run against it, and no current device gives false.
bool fitsSelection(const DeviceMatcher& matcher, const DeviceState& deviceState)
{
    if (deviceState.isDefaultMouseSelected())
        return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
               !matcher.vendorID && !matcher.productID;
    const DevicePtr& device = deviceState.currentDevice();
    return device && matcher.matches(device->pointerDevice());
}

// The name's sort key: its code points after canonical composition.
QList<uint> nameKey(const QString& name)
{
    // Composition gives a letter with its accent the same key whether it was stored as one code
    // point or two. UCS-4 keeps characters beyond the 16-bit range in code point order, which
    // comparing surrogate pairs would not.
    return name.normalized(QString::NormalizationForm_C).toUcs4();
}

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

QSet<QString> appsWithMappings(const QList<Scheme>& schemes, const DeviceState& deviceState)
{
    QSet<QString> apps;
    for (const Scheme& scheme : schemes) {
        const std::optional<QList<Scheme::If>>& conditions = scheme.conditions();
        // An empty list is skipped here too, which is what makes front() below valid.
        if (!conditions || conditions->size() != 1)
            continue;
        const Scheme::If& condition = conditions->front();
        if (!condition.app || !condition.device)
            continue;
        if (!scheme.buttons.isPresent() || !scheme.buttons->mappings || scheme.buttons->mappings->isEmpty())
            continue;
        if (fitsSelection(*condition.device, deviceState))
            apps.insert(*condition.app);
    }
    return apps;
}

void sortAppsByName(QList<InstalledApp>& apps)
{
    // Each key is computed once here instead of in every comparison. The applications are moved
    // out, so the elements left in apps hold nothing useful until the list is cleared and refilled
    // below.
    QList<std::pair<QList<uint>, InstalledApp>> keyed;
    keyed.reserve(apps.size());
    for (InstalledApp& app : apps)
        keyed.append({nameKey(app.bundleName), std::move(app)});
    // Upper case Z (90) sorts before lower case a (97), and a name that is a prefix of another
    // comes first, as "Mail" before "Mail 2".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end());
    });
    apps.clear();
    for (auto& [key, app] : keyed)
        apps.append(std::move(app));
}

QList<InstalledApp> selectorApps(const AppSelectorSources& sources)
{
    const QSet<QString> mapped =
        appsWithMappings(sources.configuration.configuration().schemes, sources.deviceState);

    // Several processes may share one identifier, so duplicates are dropped. A list rather than a
    // set keeps the order of discovery, which the stable sort later preserves among equal names.
    QStringList runningIdentifiers;
    for (const WorkspaceApplication& app : sources.workspaceApplications.runningApplications()) {
        if (!app.regular)
            continue;
        const std::optional<QString> identifier = sources.runningApplications.applicationIdentifier(app.pid);
        if (identifier && !identifier->isEmpty() && !runningIdentifiers.contains(*identifier))
            runningIdentifiers.append(*identifier);
    }

    // Shared by both passes below. The running pass goes first, so an application that is both
    // running and installed is taken there and skipped in the installed pass.
    QSet<QString> seen;
    QList<InstalledApp> mappedApps;
    QList<InstalledApp> runningApps;
    QList<InstalledApp> installedApps;
    // Mappings outrank the group the caller asks for: a running application with mappings goes to
    // mappedApps. The identifier is recorded and looked up before the application is moved away.
    const auto place = [&](InstalledApp app, QList<InstalledApp>& otherwise) {
        if (seen.contains(app.bundleIdentifier))
            return;
        seen.insert(app.bundleIdentifier);
        (mapped.contains(app.bundleIdentifier) ? mappedApps : otherwise).append(std::move(app));
    };

    // Without the installed applications nothing can be described, so the result is empty even
    // when running identifiers were found. An application with mappings that neither pass yields
    // is not listed either.
    if (const InstalledApplications* applications = sources.schemeState.installedApplications()) {
        const QString& language = sources.schemeState.language();
        for (const QString& identifier : runningIdentifiers)
            if (std::optional<InstalledApp> app =
                    InstalledApp::fromIdentifier(*applications, identifier, language))
                place(std::move(*app), runningApps);
        for (const DesktopApplication& application : applications->applications(language))
            place(InstalledApp::fromApplication(application), installedApps);
    }

    sortAppsByName(mappedApps);
    sortAppsByName(runningApps);
    sortAppsByName(installedApps);
    return mappedApps + runningApps + installedApps;
}

// The name is not set as the button's text but painted by paintEvent(), so the accessible name has
// to be given separately. The tooltip carries the full name, as the painted one may be cut.
AppIconButton::AppIconButton(QIcon icon, QString name, bool isSelected, bool hasMappings, QWidget* parent)
    : QAbstractButton(parent), m_name(std::move(name)), m_isSelected(isSelected), m_hasMappings(hasMappings)
{
    setIcon(icon);
    setIconSize(QSize(kIconSize, kIconSize));
    setCursor(Qt::PointingHandCursor);
    setToolTip(m_name);
    setAccessibleName(m_name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void AppIconButton::setMarks(bool isSelected, bool hasMappings)
{
    // refresh() calls this for every button, also after each periodic reload, so unchanged marks
    // must not cause a repaint.
    if (isSelected == m_isSelected && hasMappings == m_hasMappings)
        return;
    m_isSelected = isSelected;
    m_hasMappings = hasMappings;
    update();
}

QFont AppIconButton::nameFont() const
{
    QFont font = this->font();
    font.setPixelSize(11);
    return font;
}

QColor AppIconButton::nameColor() const
{
    // Selection wins over mappings: a selected application with mappings is shown in the highlight
    // colour, not in green.
    if (m_isSelected)
        return palette().color(QPalette::Highlight);
    if (m_hasMappings)
        return QColor::fromRgbF(0, 0.5, 0, 1);
    return palette().color(QPalette::WindowText);
}

int AppIconButton::nameWidth() const
{
    // Keeps the width between 40 and 60: a button 30 wide gives 40, one 50 wide gives 50, and one
    // 200 wide gives 60.
    return std::min(kMaximumNameWidth, std::max(width(), kTileSize));
}

QString AppIconButton::shownName() const
{
    return QFontMetrics(nameFont()).elidedText(m_name, Qt::ElideRight, nameWidth());
}

QSize AppIconButton::sizeHint() const
{
    const int nameHeight = QFontMetrics(nameFont()).height();
    return {kMaximumNameWidth, kTileSize + 4 + nameHeight};
}

QSize AppIconButton::minimumSizeHint() const
{
    // The button may shrink to the tile's width; shownName() then cuts the name to 40 pixels.
    return {kTileSize, sizeHint().height()};
}

void AppIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor accent = palette().color(QPalette::Highlight);

    // Dividing by 2.0 keeps the half pixel: a width of 61 puts the tile at 10.5.
    const QRectF tile((width() - kTileSize) / 2.0, 0, kTileSize, kTileSize);
    if (m_isSelected) {
        QColor fill = accent;
        fill.setAlphaF(0.2);
        painter.fillPath(roundedPath(tile, 8), fill);
    }

    // The icon at its size (at most 38 x 38), keeping its proportions, with rounded corners.
    const QSize box = iconSize().boundedTo(QSize(kIconSize, kIconSize));
    const QPixmap pixmap = icon().pixmap(box, devicePixelRatioF());
    if (!pixmap.isNull()) {
        QSizeF size = pixmap.deviceIndependentSize();
        // Small pixmaps are enlarged as well: 20 x 10 in a 38 x 38 box becomes 38 x 19.
        size.scale(box, Qt::KeepAspectRatio);
        const QRectF target(tile.center().x() - size.width() / 2, tile.center().y() - size.height() / 2,
                            size.width(), size.height());
        // The rounded clip is meant for the icon alone; without the restore it would also cut off
        // the outline and the name.
        painter.save();
        painter.setClipPath(roundedPath(target, 6));
        // The source rectangle counts device pixels while the target counts logical ones, so the
        // pixmap's raw size is used here and not its device-independent size.
        painter.drawPixmap(target, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
        painter.restore();
    }

    // Drawn after the icon so that it stays on top. The inset of 1 keeps the 2 wide pen, which is
    // centred on the path, inside the tile.
    if (m_isSelected) {
        painter.setPen(QPen(accent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(roundedPath(tile.adjusted(1, 1, -1, -1), 8));
    }

    painter.setFont(nameFont());
    painter.setPen(nameColor());
    const int nameTop = kTileSize + 4;
    const int textWidth = nameWidth();
    // In the name's own direction: a Latin name in a right-to-left window keeps its cut end
    // on the right.
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(m_name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(QRectF((width() - textWidth) / 2, nameTop, textWidth, height() - nameTop), shownName(),
                     option);
}

AppSelectorView::AppSelectorView(Services services, Binding<std::optional<QString>> selectedApp,
                                 QList<InstalledApp> availableApps, int horizontalPadding, QWidget* parent)
    : QScrollArea(parent), m_services(services), m_selectedApp(std::move(selectedApp)),
      m_availableApps(std::move(availableApps)), m_column(new QWidget), m_layout(new QVBoxLayout(m_column))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    m_layout->setContentsMargins(horizontalPadding, 4, horizontalPadding, 4);
    m_layout->setSpacing(12);
    m_layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QIcon globe = IconCatalogue::icon(QStringLiteral("globe"));
    m_global = new AppIconButton(globe, tr("Global"), false, false, m_column);
    m_global->setIconSize(QSize(32, 32));
    // The view gets no signal from the binding, so the click handler refreshes the marks itself.
    connect(m_global, &QAbstractButton::clicked, this, [this] {
        m_selectedApp.setValue(std::nullopt);
        refresh();
    });
    m_layout->addWidget(m_global);
    // The scroll area takes ownership of the column and turns on its background filling here, so
    // the call that turns it off has to follow.
    setWidget(m_column);
    // The scroll area fills what it holds; the bar lies on the page's background instead.
    m_column->setAutoFillBackground(false);

    // Behind the list: rebuilds while the window is visible.
    m_timer = new WindowVisibleTimer(
        m_services.scheduler, m_services.windowServer, 2s, [this] { loadApps(); }, this);
    m_timer->lower();

    // These signals update only the marks. An application that gains its first mapping turns green
    // at once but moves to the front group only with the next loadApps().
    connect(&m_services.sources.schemeState, &SchemeState::changed, this, &AppSelectorView::refresh);
    connect(&m_services.sources.deviceState, &DeviceState::currentDeviceChanged, this,
            &AppSelectorView::refresh);
    connect(&m_services.sources.deviceState, &DeviceState::isDefaultMouseSelectedChanged, this,
            &AppSelectorView::refresh);
    // The first buttons come from the list passed in, without querying the sources. This also sets
    // the first marks, so m_global must exist by now.
    rebuildButtons();
}

QSet<QString> AppSelectorView::appsWithMappings() const
{
    // The leading colons are needed: the member of the same name hides the free function.
    return ::appsWithMappings(m_services.sources.configuration.configuration().schemes,
                              m_services.sources.deviceState);
}

void AppSelectorView::loadApps()
{
    QList<InstalledApp> apps = selectorApps(m_services.sources);
    // Rows are equal when identifiers and names agree in the same order. Icons are left out, so
    // that a changed icon does not cost a full rebuild.
    const bool sameRows =
        std::equal(apps.begin(), apps.end(), m_availableApps.begin(), m_availableApps.end(),
                   [](const InstalledApp& a, const InstalledApp& b) {
                       return a.bundleIdentifier == b.bundleIdentifier && a.bundleName == b.bundleName;
                   });
    // Stored before either branch, as both rebuildButtons() and the icon loop read the new list.
    // With equal rows each index still belongs to the same button.
    m_availableApps = std::move(apps);
    if (!sameRows) {
        rebuildButtons();
        return;
    }
    // Only icons that changed are set again: each setting lays the column out anew.
    for (qsizetype index = 0; index < m_buttons.size(); ++index) {
        const QIcon& icon = m_availableApps[index].bundleIcon;
        const QIcon shown = m_buttons[index]->icon();
        // Icons loaded anew can have different cache keys, so two icons with the same non-empty
        // name also count as equal, provided both are null or neither is.
        const bool same =
            shown.cacheKey() == icon.cacheKey() ||
            (!icon.name().isEmpty() && shown.name() == icon.name() && shown.isNull() == icon.isNull());
        if (!same)
            m_buttons[index]->setIcon(icon);
    }
    refresh();
}

void AppSelectorView::rebuildButtons()
{
    // Deleting a widget also removes it from its parent and layout, so only the "Global" button
    // remains in the column.
    for (AppIconButton* button : std::as_const(m_buttons))
        delete button;
    m_buttons.clear();
    for (const InstalledApp& app : std::as_const(m_availableApps)) {
        auto* button = new AppIconButton(app.bundleIcon, app.bundleName, false, false, m_column);
        // Copied for the click handler, because loadApps() replaces the list while the button may
        // live on.
        const QString identifier = app.bundleIdentifier;
        connect(button, &QAbstractButton::clicked, this, [this, identifier] {
            m_selectedApp.setValue(identifier);
            refresh();
        });
        m_layout->addWidget(button);
        m_buttons.append(button);
    }
    // The new buttons were created without marks; this sets them.
    refresh();
}

void AppSelectorView::refresh()
{
    const std::optional<QString> selected = m_selectedApp.value();
    const QSet<QString> mapped = appsWithMappings();
    m_global->setMarks(!selected, false);
    for (qsizetype index = 0; index < m_buttons.size(); ++index) {
        const QString& identifier = m_availableApps[index].bundleIdentifier;
        // An empty selection equals no identifier, so then only "Global" is marked. A selected
        // application missing from the list leaves every button unselected.
        m_buttons[index]->setMarks(selected == identifier, mapped.contains(identifier));
    }
}
