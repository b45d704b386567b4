/*
 * Builds a sheet for choosing the action to map: two quick entries in its title row and, below,
 * scrolling sections that hold either a grid of cells or a strip of gesture tiles. The rows come
 * from buildActionSections(); rebuild() matches them by id with the widgets already there, updates
 * those in place and drops the rest. Each choice ends in choose(), which writes the binding and
 * accepts the sheet, some by way of a keystroke sheet or a file panel first. Changes to custom
 * gestures go to the preferences store first, then reloadCustomGestures() reads them back and
 * rebuilds.
 */
#include "editors/picker/ActionSelectionView.h"

#include "config/preferences/PreferenceKeys.h"
#include "editors/actions/ActionCell.h"
#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/PageKit.h"
#include "editors/picker/CustomGestureEditorView.h"
#include "editors/gestures/CustomGestureManager.h"
#include "editors/picker/DuplicateGestureNamePrompt.h"
#include "editors/gestures/GesturePreviews.h"
#include "editors/gestures/MouseDraggableHScrollView.h"
#include "editors/keyboard/KeyCombinationSheets.h"
#include "platform/alerts/OpenPanels.h"
#include "platform/systemlog/SystemLog.h"
#include "ui/kit/IconCatalogue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using namespace EditorPainting;
using SimpleAction = MappingAction::SimpleAction;
using Kind = MappingAction::Kind;

// Two actions count as the same when their kind and the payload of that kind agree; it decides
// which cell, tile or quick entry is drawn selected.
bool isActionSelected(const MappingAction& itemAction, const MappingAction& selected)
{
    if (itemAction.kind() != selected.kind())
        return false;
    // Only the fields that belong to the kind are compared, as the kinds were found equal above. A
    // kind without a case here is never shown as selected.
    switch (itemAction.kind()) {
    case Kind::simpleAction:
        return itemAction.simpleActionValue() == selected.simpleActionValue();
    case Kind::customGesture:
    case Kind::openFileOrApp:
        return itemAction.text() == selected.text();
    case Kind::keystroke:
        // The same key with other modifiers is another keystroke, so both must agree.
        return itemAction.keyCode() == selected.keyCode() &&
               itemAction.modifierFlags() == selected.modifierFlags();
    default:
        return false;
    }
}

// A fresh random UUID in upper case and without braces, so a duplicated gesture is stored under an
// id of its own.
QString newGestureId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

namespace {

constexpr int kHorizontalPadding = 16;
constexpr int kGridSpacing = 10;

// The catalogue's cells in as many columns of at least 110 as the width allows, spacing 10,
// each cell centred in its column.
class ActionGrid final : public QWidget {
public:
    explicit ActionGrid(QWidget* parent) : QWidget(parent)
    {
        // Height-for-width makes the layout ask heightForWidth() for the room the rows need; a
        // narrower grid has fewer columns and so grows taller.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // Takes the cells in the order they are to be laid out. place() is called directly because a
    // new set of cells may leave the grid's size as it was, and then no resize event would come to
    // place them.
    void setCells(QList<ActionCell*> cells)
    {
        m_cells = std::move(cells);
        updateGeometry();
        place();
    }
    const QList<ActionCell*>& cells() const { return m_cells; }

    static int columns(int width)
    {
        // n columns need n cells and n - 1 gaps, so one gap is added to the width before dividing
        // by cell plus gap. With cells 110 wide, 600 gives 610 / 120 = 5 columns and 589 gives 4.
        // At least one column is kept, as the callers divide by the result.
        return std::max(1, (width + kGridSpacing) / (ActionCell::cellSize.width() + kGridSpacing));
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const int n = columns(width);
        // Rounds up so that a last, partly filled row counts: 11 cells in 5 columns give 15 / 5 =
        // 3 rows.
        const int rows = static_cast<int>((m_cells.size() + n - 1) / n);
        // There is one gap fewer than there are rows. Without the test for no rows an empty grid
        // would come out at minus one gap.
        return rows == 0 ? 0 : rows * ActionCell::cellSize.height() + (rows - 1) * kGridSpacing;
    }
    // The 600 is only a width to start from; the real height follows from heightForWidth() once
    // the layout has set the width.
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    QSize minimumSizeHint() const override { return {ActionCell::cellSize.width(), 0}; }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }

private:
    void place()
    {
        // Must count columns as heightForWidth() does, or the rows placed would not match the
        // height the layout reserved.
        const int n = columns(width());
        // The width left after the gaps is shared out evenly as a fraction. At 600 with 5 columns,
        // (600 - 40) / 5 = 112, so a cell 110 wide sits 1 in from its column's edge and the second
        // cell starts at 122 + 1 = 123.
        const double column = (width() - (n - 1) * kGridSpacing) / static_cast<double>(n);
        for (qsizetype i = 0; i < m_cells.size(); ++i) {
            const int row = static_cast<int>(i / n);
            const int col = static_cast<int>(i % n);
            const double x = col * (column + kGridSpacing) + (column - ActionCell::cellSize.width()) / 2;
            m_cells[i]->move(static_cast<int>(x), row * (ActionCell::cellSize.height() + kGridSpacing));
            // A child made after its parent is on screen stays hidden until shown, which is the
            // case for cells added by a later rebuild.
            m_cells[i]->show();
        }
    }

    // In layout order. The list only refers to the cells; fillGrid() creates them and retires
    // them.
    QList<ActionCell*> m_cells;
};

// The round symbol button that closes a sheet.
class ActionSelectionViewSymbolButton final : public QAbstractButton {
public:
    ActionSelectionViewSymbolButton(QString symbol, QSize size, QWidget* parent)
        : QAbstractButton(parent), m_symbol(std::move(symbol))
    {
        setFixedSize(size);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Dimmed while pressed, the only feedback the button draws.
        painter.setOpacity(isDown() ? 0.6 : 1.0);
        paintIcon(painter, QRectF(rect()), m_symbol, secondary(palette()));
    }

private:
    QString m_symbol;
};

// The button for the header of the "other" section; makeSectionHeader() connects its click.
QToolButton* makeCreateCustomButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    // The name is relied on twice: the style sheet below selects by it, and rebuild() finds the
    // button in the header by it.
    button->setObjectName(QStringLiteral("createCustom"));
    button->setText(ActionSelectionView::tr("Create Custom"));
    button->setIcon(QIcon(
        tintedIcon(QStringLiteral("plus.circle.fill"), parent->palette().color(QPalette::WindowText), 26)));
    button->setIconSize(QSize(13, 13));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(systemFont(12));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QToolButton#createCustom { border: none; border-radius: 6px; padding: 5px 10px;"
                       " background: rgba(128, 128, 128, 0.12); }"));
    return button;
}

QToolButton* makeGestureMenuButton(QWidget* parent, QMenu* menu)
{
    auto* button = new QToolButton(parent);
    // As with the create button, both the style sheet and rebuild() look the button up by this
    // name.
    button->setObjectName(QStringLiteral("gestureMenu"));
    button->setIcon(QIcon(tintedIcon(QStringLiteral("ellipsis.circle"), secondary(parent->palette()), 36)));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    // A press opens the menu at once; the button has no action of its own. The style sheet below
    // removes the arrow that Qt would draw for a button with a menu.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(
        QStringLiteral("QToolButton#gestureMenu::menu-indicator { image: none; width: 0; }"));
    // setMenu() does not take ownership; the menu belongs to the header it was created under.
    button->setMenu(menu);
    return button;
}

}  // namespace

// The widgets of one section, kept from one rebuild to the next so that cells and tiles are
// updated, not made anew. A section has either a grid or a strip, never both; the create button,
// the menu button and the menu are set only along with the strip. The pointers do not own: the
// widgets go with their container.
struct ActionSelectionView::Section {
    QString id;
    QString title;
    QWidget* container = nullptr;
    QWidget* header = nullptr;
    ActionGrid* grid = nullptr;
    MouseDraggableHScrollView* strip = nullptr;
    QWidget* tilesRow = nullptr;
    // Filled for grid sections only, by item id.
    QHash<QString, ActionCell*> cells;
    // Filled for the strip only, by item id.
    QHash<QString, GestureCell*> tiles;
    // The ids from left to right, since the hash above has no order of its own.
    QList<QString> tileOrder;
    QToolButton* createCustom = nullptr;
    QToolButton* menuButton = nullptr;
    QMenu* menu = nullptr;
};

// Builds the fixed frame of the sheet and leaves the sections to rebuild(), which must come last
// because it uses the layout, the scroll area and the quick entries set up here.
ActionSelectionView::ActionSelectionView(QWidget* presenter, Binding<MappingAction> selectedAction,
                                         bool hideGestureSection, bool gesturesOnly,
                                         const ActionSelectionServices& services)
    : Sheet(presenter, sheetSize), m_selectedAction(std::move(selectedAction)),
      m_hideGestureSection(hideGestureSection), m_gesturesOnly(gesturesOnly), m_services(services),
      m_customGestures(CustomGestureManager(services.preferences).customGestures())
{
    setWindowTitle(tr("Select Action"));
    QVBoxLayout* column = sheetBackgroundColumn(this);
    QWidget* background = column->parentWidget();

    auto* header = new QWidget(background);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 14, 16, 14);
    auto* title = new QLabel(tr("Select Action"), header);
    title->setFont(systemFont(13, QFont::DemiBold));
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(12);
    const MappingAction selected = m_selectedAction.value();
    const auto quickItem = [](SimpleAction action, const QString& title, const char* icon) {
        return ActionItem{.id = QStringLiteral("simpleAction.") + QString(MappingAction::rawValue(action)),
                          .action = MappingAction(action),
                          .iconName = QString::fromLatin1(icon),
                          .title = title};
    };
    // Without the gesture section there is no Default entry, and its pointer stays null; rebuild()
    // tests for that.
    if (!m_hideGestureSection) {
        const ActionItem item = quickItem(SimpleAction::auto_, tr("Default"), "Default action");
        m_defaultEntry = new ActionButton(
            item, isActionSelected(item.action, selected), [this, action = item.action] { choose(action); },
            header);
        quick->addWidget(m_defaultEntry);
    }
    // When only gestures may be chosen, Disable is left out in the same way.
    if (!m_gesturesOnly) {
        const ActionItem item = quickItem(SimpleAction::none, tr("Disable"), "No action");
        m_disableEntry = new ActionButton(
            item, isActionSelected(item.action, selected), [this, action = item.action] { choose(action); },
            header);
        quick->addWidget(m_disableEntry);
    }
    headerRow->addLayout(quick);
    m_closeButton =
        new ActionSelectionViewSymbolButton(QStringLiteral("xmark.circle.fill"), QSize(22, 22), header);
    m_closeButton->setToolTip(tr("Close"));
    // Closing rejects the sheet without calling choose(), so the binding keeps the action it had.
    connect(m_closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
    headerRow->addWidget(m_closeButton);
    column->addWidget(header);
    setSheetHeader(*this, header);

    column->addWidget(sheetDivider(background, 0.3));

    m_content = new QWidget;
    m_sectionsLayout = new QVBoxLayout(m_content);
    m_sectionsLayout->setContentsMargins(0, 12, 0, 12);
    m_sectionsLayout->setSpacing(20);
    // The stretch takes up the height the sections leave free, which keeps them at the top.
    // rebuild() inserts the sections before it.
    m_sectionsLayout->addStretch(1);
    m_scroll = transparentScrollArea(background, m_content);
    column->addWidget(m_scroll, 1);
    // The pinned header depends on the scroll position, so it is worked out again on each move of
    // the bar.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ActionSelectionView::updatePinnedHeader);
    rebuild();
}

ActionSelectionView::~ActionSelectionView() = default;

ActionSelectionView* ActionSelectionView::presentOver(QWidget* presenter,
                                                      Binding<MappingAction> selectedAction,
                                                      bool hideGestureSection, bool gesturesOnly,
                                                      const ActionSelectionServices& services)
{
    auto* view = new ActionSelectionView(presenter, std::move(selectedAction), hideGestureSection,
                                         gesturesOnly, services);
    view->Sheet::present();
    return view;
}

// Makes a title row, for a section itself in rebuild() and for its pinned copy in
// updatePinnedHeader(). It may read only the id and the title, as the pinned copy passes a section
// without actions.
QWidget* ActionSelectionView::makeSectionHeader(const ActionSection& section, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kHorizontalPadding, 0, kHorizontalPadding, 6);
    row->setSpacing(10);
    auto* title = new QLabel(section.title, header);
    title->setObjectName(QStringLiteral("sectionTitle"));
    title->setFont(systemFont(13, QFont::DemiBold));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, secondary(palette));
    title->setPalette(palette);
    row->addWidget(title);
    // Only the gesture section has the create button and the menu. The pinned copy gets a button
    // and a menu of its own, since a widget can be in only one place.
    if (section.id == QLatin1String("other")) {
        row->addStretch(1);
        QToolButton* create = makeCreateCustomButton(header);
        // No gesture is handed over, unlike the menu's edit entries, which pass the one to change.
        connect(create, &QToolButton::clicked, this, [this] { showGestureEditor(std::nullopt); });
        row->addWidget(create);
        auto* menu = new QMenu(header);
        rebuildGestureMenu(menu);
        row->addWidget(makeGestureMenuButton(header, menu));
    } else {
        row->addStretch(1);
    }
    return header;
}

// Gives each custom gesture an edit and a delete entry. clear() deletes the menu's old actions and
// with them their connections, so the function can be run on the same menu again and again.
void ActionSelectionView::rebuildGestureMenu(QMenu* menu)
{
    menu->clear();
    for (const CustomGestureConfig& gesture : m_customGestures) {
        // The edit entry holds its own copy of the gesture, and the delete entry below just the
        // id, so neither refers to the list, which a reload replaces.
        connect(menu->addAction(IconCatalogue::icon(QStringLiteral("pencil")),
                                tr("Edit \"%1\"").arg(gesture.name())),
                &QAction::triggered, this, [this, gesture] { showGestureEditor(gesture); });
        // Menus have no destructive role here: the trash symbol marks the entry.
        connect(menu->addAction(IconCatalogue::icon(QStringLiteral("trash")),
                                tr("Delete \"%1\"").arg(gesture.name())),
                &QAction::triggered, this, [this, id = gesture.id()] { deleteGesture(id); });
    }
}

// Brings the sheet in line with the selected action and the custom gestures. Sections are matched
// by id and moved from the old list to the new one; what stays behind in the old list is no longer
// wanted and is removed.
void ActionSelectionView::rebuild()
{
    const MappingAction selected = m_selectedAction.value();
    const QList<ActionSection> sections =
        buildActionSections(m_hideGestureSection, m_gesturesOnly, m_customGestures, selected,
                            m_services.preferences.preferences());
    if (m_defaultEntry)
        m_defaultEntry->setSelected(isActionSelected(m_defaultEntry->item().action, selected));
    if (m_disableEntry)
        m_disableEntry->setSelected(isActionSelected(m_disableEntry->item().action, selected));

    std::vector<std::unique_ptr<Section>> next;
    for (const ActionSection& source : sections) {
        // An empty section gets no header. If it was there before, it is not carried over and is
        // removed below with the stale ones.
        if (source.actions.isEmpty())
            continue;
        std::unique_ptr<Section> section;
        for (auto& existing : m_sections) {
            // A section already taken over leaves a null pointer behind in the old list, so the
            // pointer is tested before its id is read.
            if (existing && existing->id == source.id) {
                section = std::move(existing);
                break;
            }
        }
        // Only a new section builds its container, header and body; one that was carried over has
        // just its title and contents brought up to date below.
        if (!section) {
            section = std::make_unique<Section>();
            section->id = source.id;
            section->container = new QWidget(m_content);
            auto* layout = new QVBoxLayout(section->container);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            section->header = makeSectionHeader(source, section->container);
            layout->addWidget(section->header);
            if (source.id == QLatin1String("other")) {
                section->createCustom =
                    section->header->findChild<QToolButton*>(QStringLiteral("createCustom"));
                // The header for "other" always has both buttons, so the menu can be read from the
                // one found without a test for null.
                section->menuButton = section->header->findChild<QToolButton*>(QStringLiteral("gestureMenu"));
                section->menu = section->menuButton->menu();
                section->tilesRow = new QWidget;
                auto* row = new QHBoxLayout(section->tilesRow);
                row->setContentsMargins(kHorizontalPadding + 2, 4, kHorizontalPadding + 2, 4);
                row->setSpacing(12);
                // Holds the row at exactly the size its tiles ask for, so that more tiles make it
                // longer and the strip scrolls, where otherwise they could be squeezed.
                row->setSizeConstraint(QLayout::SetFixedSize);
                section->strip = new MouseDraggableHScrollView(section->tilesRow, section->container);
                section->strip->setFixedHeight(272);
                layout->addWidget(section->strip);
            } else {
                section->grid = new ActionGrid(section->container);
                auto* padded = new QHBoxLayout;
                padded->setContentsMargins(kHorizontalPadding, 0, kHorizontalPadding, 0);
                padded->addWidget(section->grid);
                layout->addLayout(padded);
            }
        }
        section->title = source.title;
        if (auto* title = section->header->findChild<QLabel*>(QStringLiteral("sectionTitle")))
            title->setText(source.title);
        // The grid pointer tells the two kinds of section apart: a section without one has the
        // strip.
        if (section->grid)
            fillGrid(*section, source);
        else
            fillStrip(*section, source);
        next.push_back(std::move(section));
    }
    for (auto& stale : m_sections) {
        // Whatever was not moved out is stale. It is hidden at once, because deleteLater() acts
        // only when control is back in the event loop.
        if (stale) {
            stale->container->hide();
            stale->container->deleteLater();
        }
    }
    // Dropping the old list frees the remaining Section records only; their widgets were handed to
    // deleteLater() above.
    m_sections = std::move(next);
    // The stretch stays last.
    for (const auto& section : m_sections)
        m_sectionsLayout->removeWidget(section->container);
    // All containers were taken out first, so inserting at 0, 1, 2 and so on gives the order of
    // the catalogue, whatever the order was before, and pushes the stretch to the end.
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        m_sectionsLayout->insertWidget(static_cast<int>(i), m_sections[i]->container);
        m_sections[i]->container->show();
    }
    // Sections may have come, gone or moved under an unchanged scroll position.
    updatePinnedHeader();
}

// Matches the section's cells with the source's items by id. Each cell still wanted is taken out
// of the old hash and updated, so what is left in the hash afterwards belongs to items that are
// gone. Ids have to be distinct within a section for this to work.
void ActionSelectionView::fillGrid(Section& section, const ActionSection& source)
{
    const MappingAction selected = m_selectedAction.value();
    QHash<QString, ActionCell*> kept;
    QList<ActionCell*> ordered;
    for (const ActionItem& item : source.actions) {
        const bool isSelected = isActionSelected(item.action, selected);
        // The item is captured by value, because the cell calls this long after the source list
        // has gone.
        auto tap = [this, item] { chooseItem(item); };
        // take() returns null for an id without a cell, and a new cell is then made.
        ActionCell* cell = section.cells.take(item.id);
        if (cell)
            cell->update(item, isSelected, std::move(tap));
        else
            cell = new ActionCell(item, isSelected, std::move(tap), {}, section.grid);
        kept.insert(item.id, cell);
        ordered.append(cell);
    }
    for (ActionCell* stale : std::as_const(section.cells)) {
        stale->hide();
        stale->deleteLater();
    }
    section.cells = std::move(kept);
    // The grid drops its pointers to stale cells here, before the event loop gets to delete them.
    section.grid->setCells(ordered);
}

// Does for the gesture tiles what fillGrid() does for cells, but first has to look up each
// gesture's name, description and five actions, which the item does not carry.
void ActionSelectionView::fillStrip(Section& section, const ActionSection& source)
{
    const MappingAction selected = m_selectedAction.value();
    // One read of the store for the whole strip.
    const QList<CustomGestureConfig> stored = CustomGestureManager(m_services.preferences).customGestures();
    // For a custom gesture the action's text is its id. The result is a copy, or empty when the
    // store has no such gesture.
    const auto findStored = [&stored](const QString& id) -> std::optional<CustomGestureConfig> {
        for (const CustomGestureConfig& gesture : stored) {
            if (gesture.id() == id)
                return gesture;
        }
        return std::nullopt;
    };
    auto* row = static_cast<QHBoxLayout*>(section.tilesRow->layout());
    QHash<QString, GestureCell*> kept;
    QList<QString> order;
    for (const ActionItem& item : source.actions) {
        std::optional<GestureInfo> info;
        bool isCustom = false;
        // A custom gesture is described by the store and a simple action by its built-in
        // definition. Only one found in the store is marked custom.
        if (item.action.kind() == Kind::customGesture) {
            if (const std::optional<CustomGestureConfig> gesture = findStored(item.action.text())) {
                info = GestureInfo{gesture->name(),       gesture->description(),  gesture->clickAction(),
                                   gesture->topAction(),  gesture->bottomAction(), gesture->leftAction(),
                                   gesture->rightAction()};
                isCustom = true;
            }
        } else if (item.action.isSimpleAction()) {
            if (const std::optional<BuiltInGestureDefinition> gesture =
                    builtInGestureDefinition(item.action.simpleActionValue())) {
                info = GestureInfo{gesture->name(),       gesture->description(),  gesture->clickAction(),
                                   gesture->topAction(),  gesture->bottomAction(), gesture->leftAction(),
                                   gesture->rightAction()};
            }
        }
        // An item that cannot be described gets no tile; a tile it had before stays in the old
        // hash and is removed below as stale.
        if (!info)
            continue;
        GestureCell::Callbacks callbacks;
        callbacks.onTap = [this, action = item.action] { choose(action); };
        callbacks.onDuplicate = [this, info = *info] { showDuplicatePrompt(info); };
        // Built-in gestures can be chosen and duplicated; editing and deleting are offered for
        // stored ones alone.
        if (isCustom) {
            const QString id = item.action.text();
            // The gesture is read again when the user clicks, so the editor starts from what is
            // stored then and not from what was stored when the tile was filled.
            callbacks.onEdit = [this, id] {
                // Only a gesture the store still holds.
                if (std::optional<CustomGestureConfig> gesture =
                        CustomGestureManager(m_services.preferences).findCustomGesture(id))
                    showGestureEditor(std::move(gesture));
            };
            callbacks.onDelete = [this, id] { deleteGesture(id); };
        }
        const bool isSelected = isActionSelected(item.action, selected);
        GestureCell* tile = section.tiles.take(item.id);
        if (tile)
            tile->update(*info, isSelected, std::move(callbacks), isCustom, !m_gesturesOnly);
        else
            tile = new GestureCell(*info, isSelected, std::move(callbacks), isCustom, !m_gesturesOnly,
                                   m_services.preferences.preferences(), section.tilesRow);
        kept.insert(item.id, tile);
        order.append(item.id);
    }
    for (GestureCell* stale : std::as_const(section.tiles)) {
        row->removeWidget(stale);
        stale->hide();
        stale->deleteLater();
    }
    // The hash must be replaced before the loops below, which look the tiles up in it.
    section.tiles = std::move(kept);
    section.tileOrder = order;
    for (const QString& id : order)
        row->removeWidget(section.tiles.value(id));
    // Every tile was taken out of the row above, which does nothing for one just made, and is now
    // added back, so the row follows the source's order.
    for (const QString& id : order) {
        row->addWidget(section.tiles.value(id));
        section.tiles.value(id)->show();
    }
    // Fits the row to its tiles now, after some were added or removed.
    section.tilesRow->adjustSize();
    // The menu lists the same custom gestures and has to change along with the tiles.
    if (section.menu)
        rebuildGestureMenu(section.menu);
}

// Keeps the title of the section being scrolled through in view, by laying a copy of its header
// over the top of the scroll area.
void ActionSelectionView::updatePinnedHeader()
{
    const int top = m_scroll->verticalScrollBar()->value();
    const Section* under = nullptr;
    for (const auto& section : m_sections) {
        const QRect area = section->container->geometry();
        // A section counts once its top has passed the edge and until its last line has. One 300
        // high at 12 covers 12 to 311: at 12 its own header is still fully in view, from 13 to 311
        // the copy is shown, and at 312, in the gap before the next section, there is none.
        if (area.top() < top && area.bottom() >= top) {
            under = section.get();
            break;
        }
    }
    if (!under) {
        // Hidden but not deleted, so scrolling back into the same section finds it ready.
        if (m_pinnedHeader)
            m_pinnedHeader->hide();
        return;
    }
    // The copy is made anew only when another section comes under the edge, not on each scroll
    // step.
    if (!m_pinnedHeader || m_pinnedSectionId != under->id) {
        delete m_pinnedHeader;
        ActionSection source{under->id, under->title, {}};
        m_pinnedHeader = makeSectionHeader(source, m_scroll);
        // An opaque background, as the section's contents scroll by beneath the copy.
        m_pinnedHeader->setAutoFillBackground(true);
        m_pinnedSectionId = under->id;
    }
    // The viewport's width leaves the vertical scroll bar uncovered.
    m_pinnedHeader->setGeometry(0, 0, m_scroll->viewport()->width(), m_pinnedHeader->sizeHint().height() + 6);
    m_pinnedHeader->show();
    m_pinnedHeader->raise();
}

void ActionSelectionView::resizeEvent(QResizeEvent* event)
{
    Sheet::resizeEvent(event);
    // A new width changes the number of grid columns and with it the height of the sections, and
    // the pinned header has to take the new width too.
    updatePinnedHeader();
}

// To be called after each change to the store. The cached list is refreshed first, because
// rebuild() and the menus work from it.
void ActionSelectionView::reloadCustomGestures()
{
    m_customGestures = CustomGestureManager(m_services.preferences).customGestures();
    rebuild();
}

KeystrokeAssignmentSheet* ActionSelectionView::keystrokeSheet() const
{
    return m_keystrokeSheet;
}

CustomGestureEditorView* ActionSelectionView::gestureEditor() const
{
    return m_gestureEditor;
}

DuplicateGestureNamePrompt* ActionSelectionView::duplicatePrompt() const
{
    return m_duplicatePrompt;
}

QStringList ActionSelectionView::sectionIds() const
{
    QStringList ids;
    for (const auto& section : m_sections)
        ids.append(section->id);
    return ids;
}

// Finds a grid cell by item id in whichever section has it, or returns null; value() on a hash
// gives null for a missing key.
ActionCell* ActionSelectionView::cell(const QString& itemId) const
{
    for (const auto& section : m_sections) {
        if (ActionCell* found = section->cells.value(itemId))
            return found;
    }
    return nullptr;
}

// In the order shown: section by section, each in its grid's order. The strip has no grid and adds
// nothing.
QList<ActionCell*> ActionSelectionView::cells() const
{
    QList<ActionCell*> all;
    for (const auto& section : m_sections) {
        if (section->grid)
            all.append(section->grid->cells());
    }
    return all;
}

GestureCell* ActionSelectionView::tile(const QString& itemId) const
{
    for (const auto& section : m_sections) {
        if (GestureCell* found = section->tiles.value(itemId))
            return found;
    }
    return nullptr;
}

// Goes through tileOrder, not the hash, so the tiles come as they stand from left to right.
QList<GestureCell*> ActionSelectionView::tiles() const
{
    QList<GestureCell*> all;
    for (const auto& section : m_sections) {
        for (const QString& id : section->tileOrder)
            all.append(section->tiles.value(id));
    }
    return all;
}

// Null when no gesture section is shown, as with the two button lookups below.
MouseDraggableHScrollView* ActionSelectionView::strip() const
{
    for (const auto& section : m_sections) {
        if (section->strip)
            return section->strip;
    }
    return nullptr;
}

QAbstractButton* ActionSelectionView::createCustomButton() const
{
    for (const auto& section : m_sections) {
        if (section->createCustom)
            return section->createCustom;
    }
    return nullptr;
}

QToolButton* ActionSelectionView::gestureMenuButton() const
{
    for (const auto& section : m_sections) {
        if (section->menuButton)
            return section->menuButton;
    }
    return nullptr;
}

// The menu of the section's own header, not that of the pinned copy.
QMenu* ActionSelectionView::gestureMenu() const
{
    QToolButton* button = gestureMenuButton();
    return button ? button->menu() : nullptr;
}

// The one place that writes the binding. It is written before the sheet is accepted, so whoever
// reacts to the closing already reads the new action.
void ActionSelectionView::choose(const MappingAction& action)
{
    m_selectedAction.setValue(action);
    accept();
}

// The two placeholders stand for a value still to be asked for, so they open a further step and
// leave this sheet open; other items are chosen as they are.
void ActionSelectionView::chooseItem(const ActionItem& item)
{
    if (item.isKeystrokePlaceholder)
        showKeystrokeSheet(item.action);
    else if (item.isFilePickerPlaceholder)
        showFilePicker();
    else
        choose(item.action);
}

void ActionSelectionView::showKeystrokeSheet(const MappingAction& placeholder)
{
    // A placeholder that carries a keystroke gives the sheet its key and modifiers to start from.
    // With another kind the two members keep the values they had.
    if (placeholder.kind() == Kind::keystroke) {
        m_keystrokeKeyCode = placeholder.keyCode();
        m_keystrokeFlags = placeholder.modifierFlags();
    }
    m_keystrokeSheet = new KeystrokeAssignmentSheet(
        this, Binding<quint16>::of(m_keystrokeKeyCode), Binding<quint64>::of(m_keystrokeFlags),
        [this](quint16 keyCode, quint64 flags) { choose(MappingAction::keystroke(keyCode, flags)); });
    m_keystrokeSheet->present();
}

void ActionSelectionView::showFilePicker()
{
    // The answer may come after this sheet has been closed and deleted, so the callback holds a
    // guarded pointer and gives up when it is null.
    m_services.openPanels.open(
        windowHandle(), [view = QPointer<ActionSelectionView>(this)](OpenPanelResult result) {
            if (!view)
                return;
            // A failure is logged and the sheet stays open, so the user can try again or choose
            // something else.
            if (!result.ok()) {
                view->m_services.systemLog.write(view->m_services.logSubsystem, QStringLiteral("default"),
                                                 SystemLogLevel::Error,
                                                 QStringLiteral("File picker error: ") + result.message());
                return;
            }
            // A result without a path chooses nothing and also leaves the sheet open.
            if (const std::optional<QString>& path = result.value())
                view->choose(MappingAction::openFileOrApp(*path));
        });
}

// Opens the editor on the given gesture, or on none for a new one. A saved gesture is stored first
// and then read back by the reload, which makes its tile appear or change.
void ActionSelectionView::showGestureEditor(std::optional<CustomGestureConfig> gesture)
{
    m_gestureEditor = new CustomGestureEditorView(
        this, std::move(gesture), m_services, [this](const CustomGestureConfig& saved) {
            CustomGestureManager(m_services.preferences).saveCustomGesture(saved);
            reloadCustomGestures();
        });
    m_gestureEditor->present();
}

void ActionSelectionView::showDuplicatePrompt(const GestureInfo& source)
{
    // Kept in a member until the prompt is answered, since the tile that supplied the source may
    // be updated meanwhile.
    m_duplicateSource = source;
    const QString suggested = tr("%1 Copy").arg(source.name);
    m_duplicatePrompt = new DuplicateGestureNamePrompt(
        this, suggested,
        [this](const QString& name) {
            // The source is cleared after an answer, so a second call would store nothing.
            if (m_duplicateSource) {
                const GestureInfo& from = *m_duplicateSource;
                // The copy gets a new id, the name entered, and the source's description and five
                // actions. It is stored as a custom gesture even when the source is built in.
                CustomGestureManager(m_services.preferences)
                    .saveCustomGesture(CustomGestureConfig(
                        newGestureId(), name, from.description,
                        DirectionalGestureActions{from.clickAction, from.topAction, from.bottomAction,
                                                  from.leftAction, from.rightAction},
                        true));
                reloadCustomGestures();
            }
            if (m_duplicatePrompt)
                m_duplicatePrompt->accept();
            // Must follow the save, as the reference used there points into this member.
            m_duplicateSource.reset();
        },
        [this] {
            if (m_duplicatePrompt)
                m_duplicatePrompt->reject();
            m_duplicateSource.reset();
        });
    m_duplicatePrompt->present();
}

void ActionSelectionView::deleteGesture(const QString& id)
{
    // The id stands in for the name should the gesture not be in the list.
    QString name = id;
    for (const CustomGestureConfig& gesture : std::as_const(m_customGestures)) {
        if (gesture.id() == id)
            name = gesture.name();
    }
    // Asked over the sheet; nothing is deleted unless the user says so.
    delete m_deletePrompt;
    auto* prompt = new QMessageBox(QMessageBox::Warning, tr("Delete Gesture"),
                                   tr("Delete the gesture \"%1\"?").arg(name), QMessageBox::NoButton, this);
    prompt->setInformativeText(tr("This cannot be undone."));
    QPushButton* confirm = prompt->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // Cancel is the default, so pressing Enter does not delete.
    prompt->setDefaultButton(prompt->addButton(QMessageBox::Cancel));
    prompt->setWindowModality(Qt::WindowModal);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    m_deletePrompt = prompt;
    // The clicked button is compared, because finished() reports no standard code for a button
    // added with its own text. Cancel, Escape and closing the box all return early. The id is
    // captured by value, since this runs after deleteGesture() has returned.
    connect(prompt, &QMessageBox::finished, this, [this, prompt, confirm, id] {
        if (prompt->clickedButton() != confirm)
            return;
        CustomGestureManager(m_services.preferences).deleteCustomGesture(id);
        reloadCustomGestures();
    });
    // open() returns at once, unlike exec(); the deletion happens in the handler above.
    prompt->open();
}
