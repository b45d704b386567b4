/*
 * Builds the keyboard pane: a header with an add button over a list of shortcut rows, in a
 * scrolling form on a gradient. The widgets keep no list of their own: adding and deleting go to
 * KeyboardShortcutsState, whose shortcutsChanged signal makes rebuild() replace the rows. The add
 * sheet edits a draft in m_shortcutToAdd through a Binding, and nothing reaches the state until
 * the sheet calls its save callback.
 */
#include "editors/keyboard/KeyboardView.h"

#include "config/preferences/ActionDisplayText.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "editors/keyboard/KeyCombinationRecorder.h"
#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "ui/kit/PageKit.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace EditorPainting;

namespace {

// A flat button showing one symbol of the icon catalogue.
class SymbolButton final : public QAbstractButton {
public:
    SymbolButton(QString symbol, QColor color, QSize size, QWidget* parent)
        : QAbstractButton(parent), m_symbol(std::move(symbol)), m_color(std::move(color))
    {
        setFixedSize(size);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(isDown() ? 0.6 : 1.0);
        // An invalid colour, such as the {} given for the add button, selects the palette's text
        // colour. It is looked up at each paint, so it follows a palette change.
        paintIcon(painter, QRectF(rect()), m_symbol,
                  m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    }

private:
    QString m_symbol;
    QColor m_color;
};

}  // namespace

// Both texts are worked out once, here, so a changed shortcut needs a new row. The :: before
// actionLabel is required: the member function of that name would otherwise hide the free one.
KeyboardShortcutListItem::KeyboardShortcutListItem(const KeyboardShortcut& shortcut,
                                                   std::function<void()> onDelete,
                                                   const Preferences& preferences, QWidget* parent)
    : QWidget(parent),
      m_combination(new QLabel(keyCombinationText(shortcut.keyCode, shortcut.modifierFlags), this)),
      m_action(new QLabel(::actionLabel(shortcut.action, preferences), this)),
      m_delete(new SymbolButton(QStringLiteral("trash"), QColor(Qt::red), QSize(16, 16), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_combination->setFont(fixed);
    layout->addWidget(m_combination);
    layout->addStretch(1);
    // QLabel draws its text in WindowText, so only that role is replaced, by a secondary colour
    // derived from the same palette.
    QPalette palette = m_action->palette();
    palette.setColor(QPalette::WindowText, secondary(palette));
    m_action->setPalette(palette);
    layout->addWidget(m_action);
    m_delete->setToolTip(tr("Delete"));
    layout->addWidget(m_delete);
    connect(m_delete, &QAbstractButton::clicked, this, [onDelete = std::move(onDelete)] {
        // Calling an empty std::function throws, so a row made without a callback ignores the
        // click.
        if (onDelete)
            onDelete();
    });
}

// Key code 0 without flags is what KeyCombinationSheet takes as no combination given, so a new
// sheet opens with none.
KeyboardShortcut KeyboardShortcutsView::startingShortcut()
{
    return KeyboardShortcut{
        .keyCode = 0, .modifierFlags = 0, .action = MappingAction(MappingAction::SimpleAction::none)};
}

// The state and the preferences are kept by address and must outlive the view. m_list has to stay
// declared before m_listLayout, whose initialiser reads it.
KeyboardShortcutsView::KeyboardShortcutsView(KeyboardShortcutsState& state, const Preferences& preferences,
                                             ActionChooser chooseAction, QWidget* parent)
    : QWidget(parent), m_state(&state), m_preferences(&preferences), m_chooseAction(std::move(chooseAction)),
      m_addButton(new SymbolButton(QStringLiteral("Plus"), {}, QSize(16, 16), this)),
      m_list(new SettingsSection(this)), m_listLayout(static_cast<SettingsSection*>(m_list)->rows())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Keyboard Shortcuts"), this);
    title->setFont(systemFont(13, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    m_addButton->setToolTip(tr("Add Keyboard Shortcut"));
    header->addWidget(m_addButton);
    layout->addLayout(header);
    layout->addWidget(m_list);
    connect(m_addButton, &QAbstractButton::clicked, this, &KeyboardShortcutsView::showAddSheet);
    connect(&state, &KeyboardShortcutsState::shortcutsChanged, this, &KeyboardShortcutsView::rebuild);
    rebuild();
}

QList<KeyboardShortcutListItem*> KeyboardShortcutsView::rows() const
{
    return m_list->findChildren<KeyboardShortcutListItem*>(Qt::FindDirectChildrenOnly);
}

void KeyboardShortcutsView::rebuild()
{
    for (KeyboardShortcutListItem* row : rows())
        delete row;
    const QList<KeyboardShortcut>& shortcuts = m_state->shortcuts();
    // Each delete callback holds its own copy of the shortcut, because the loop variable refers
    // into the state's list, which changes on removal.
    for (const KeyboardShortcut& shortcut : shortcuts) {
        // The row deletes the shortcut it shows: every one with the same combination.
        m_listLayout->addWidget(new KeyboardShortcutListItem(
            shortcut, [this, shortcut] { m_state->removeShortcut(shortcut); }, *m_preferences, m_list));
    }
    m_list->setVisible(!shortcuts.isEmpty());
}

void KeyboardShortcutsView::showAddSheet()
{
    // The draft outlives its sheet, so it is cleared on opening. Until the sheet first writes, the
    // binding reads startingShortcut(); from then on it reads the last value written.
    m_shortcutToAdd.reset();
    Binding<KeyboardShortcut> binding{[this] { return m_shortcutToAdd.value_or(startingShortcut()); },
                                      [this](const KeyboardShortcut& value) { m_shortcutToAdd = value; }};
    // The chooser is copied, not moved, since the next opening needs it again. m_addSheet is a
    // QPointer and becomes null by itself once the sheet is destroyed.
    m_addSheet = new KeyboardShortcutEditSheet(
        this, std::move(binding), KeyboardShortcutEditSheet::EditMode::create,
        [this](const KeyboardShortcut& shortcut) { m_state->addShortcut(shortcut); }, *m_preferences,
        m_chooseAction);
    m_addSheet->present();
}

KeyboardView::KeyboardView(KeyboardShortcutsState& state, const Preferences& preferences,
                           ActionChooser chooseAction, QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(400, 300);
    auto* background = GradientBackgroundModifier::filling(this);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);

    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    m_shortcuts = new KeyboardShortcutsView(state, preferences, std::move(chooseAction), form);
    formLayout->addWidget(m_shortcuts);
    QWidget* scroll = FormViewModifier::apply(form);
    // apply() returns a plain QWidget, so the scroll settings are made only if it is a
    // QScrollArea. The viewport is a widget with a background of its own and must be switched off
    // separately.
    if (auto* area = qobject_cast<QScrollArea*>(scroll)) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
    }
    // The scroll area fills the widget it is given; the gradient under it is to show through.
    form->setAutoFillBackground(false);
    backgroundLayout->addWidget(scroll);
}
