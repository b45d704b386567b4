/*
 * Translates the window-switching actions' calls into calls on the two panels. Stack rows and
 * window entries are copied field by field into the panels' own records, in the same order, so a
 * selected index or row number means the same on both sides. The number that showStackSelector
 * returns must accompany later calls to updateRowImage, since the selector uses it to tell
 * showings apart.
 */
#include "windows/panels/WindowPanelsBridge.h"

#include <utility>

WindowPanelsBridge::WindowPanelsBridge(StackSelectorPanel& selector, BrowserOverlayPanel& browser,
                                       std::function<QImage(pid_t)> iconOf)
    : m_selector(selector), m_browser(browser), m_iconOf(std::move(iconOf))
{}

quint64 WindowPanelsBridge::showStackSelector(const QList<Row>& rows, int selectedIndex, QPointF point)
{
    QList<StackSelectorRow> out;
    out.reserve(rows.size());
    for (const Row& row : rows)
        out.append({row.icon, row.name, row.windowImage});
    return m_selector.show(std::move(out), selectedIndex, point);
}

void WindowPanelsBridge::updateRowImage(quint64 showing, int row, const QImage& image)
{
    m_selector.updateRowImage(showing, row, image);
}

void WindowPanelsBridge::dismissStackSelector(const QRectF& towards)
{
    m_selector.dismiss(towards);
}

PanelWindow WindowPanelsBridge::panelWindow(const WindowEntry& entry, QImage icon)
{
    PanelWindow out;
    out.id = entry.windowID;
    // An entry without a title gets an empty one, for which the card's label falls back to the
    // owner's name.
    out.title = entry.title.value_or(QString());
    out.ownerName = entry.ownerName;
    out.ownerIcon = std::move(icon);
    out.frame = entry.bounds;
    out.minimized = entry.isMinimized;
    // The groups are matched by name, so the two enums need not share an order or values; a new
    // group needs a case here.
    switch (entry.group) {
    case BrowseGroup::minimized:
        out.group = PanelWindow::Group::Minimized;
        break;
    case BrowseGroup::currentDesktop:
        out.group = PanelWindow::Group::CurrentDesktop;
        break;
    case BrowseGroup::otherDesktop:
        out.group = PanelWindow::Group::OtherDesktop;
        break;
    }
    return out;
}

void WindowPanelsBridge::showBrowseOverlay(const QList<WindowEntry>& entries, int selectedIndex,
                                           QPointF point)
{
    QList<PanelWindow> out;
    out.reserve(entries.size());
    // The icon is looked up once per window, so two windows of one process ask twice; without a
    // lookup function the icon is null.
    for (const WindowEntry& entry : entries)
        out.append(panelWindow(entry, m_iconOf ? m_iconOf(entry.pid) : QImage()));
    m_browser.show(std::move(out), selectedIndex, point);
}

void WindowPanelsBridge::dismissBrowseOverlay(std::optional<QRectF> towards)
{
    m_browser.dismiss(towards);
}
