/*
 * Draws the sidebar's rows and turns clicks into page changes. An item keeps no selected flag: a
 * click sets the page in the shared SettingsState, whose navigationChanged signal makes every item
 * repaint, and isSelected compares the state with the item's own page during painting. The
 * highlight therefore also follows page changes that did not start with a click.
 */
#include "settings/window/Sidebar.h"

#include "ui/kit/IconCatalogue.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

SidebarItem::SidebarItem(SettingsState& state, SettingsState::Navigation id, std::optional<QString> imageName,
                         const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_state(&state), m_id(id), m_imageName(std::move(imageName))
{
    setText(text);
    setFixedHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_state, &SettingsState::navigationChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [this] {
        QPointer<SettingsState> state(m_state);
        const SettingsState::Navigation page = m_id;
        // The posted call uses only the copied page and the guarded state, not the item, which may
        // be gone by the time it runs.
        QMetaObject::invokeMethod(
            m_state,
            [state, page] {
                if (state)
                    state->setNavigation(page);
            },
            Qt::QueuedConnection);
    });
}

bool SidebarItem::isSelected() const
{
    return m_state->hasNavigation() && m_state->navigation() == m_id;
}

QSize SidebarItem::sizeHint() const
{
    // The 44 covers the left margin, picture, gap and right margin of paintEvent, 10 + 14 + 6 + 10
    // = 40, and 4 to spare; a title 60 wide gives 104.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 44, 30};
}

void SidebarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    const bool selected = isSelected();
    if (selected) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 5, 5);
        painter.fillPath(shape, accent);
    }
    int x = 10;
    if (m_imageName) {
        // The picture is requested at 28, twice the side it is drawn at.
        const QIcon icon = IconCatalogue::tinted(*m_imageName, selected ? QColor(Qt::white) : accent, 28);
        icon.paint(&painter, QRect(x, (height() - 14) / 2, 14, 14));
        x += 14 + 6;
    }
    painter.setPen(selected ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    painter.drawText(QRect(x, 0, width() - x - 10, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

Sidebar::Sidebar(SettingsState& state, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the titles are translated; the image names are lookup keys and have to stay the same in
    // every language.
    const struct {
        SettingsState::Navigation page;
        const char* image;
        QString text;
    } rows[] = {
        {SettingsState::Navigation::scrolling, "Scrolling", tr("Scrolling")},
        {SettingsState::Navigation::pointer, "Pointer", tr("Pointer")},
        {SettingsState::Navigation::buttons, "Buttons", tr("Buttons")},
        {SettingsState::Navigation::general, "General", tr("General")},
    };
    for (const auto& row : rows) {
        auto* item = new SidebarItem(state, row.page, QString::fromLatin1(row.image), row.text, this);
        m_items.append(item);
        layout->addWidget(item);
    }
    // The stretch takes the height left over, which keeps the rows together at the top.
    layout->addStretch(1);
}
