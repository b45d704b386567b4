/*
 * Builds the dialogs that assign a key combination, alone or together with an action. The base
 * sheet owns the recorder, the row button that toggles it and the Save and Cancel buttons;
 * subclasses store the combination through bindings and decide when it can be saved. A recorded
 * key goes to the subclass's record(), then refresh() rereads the stored values for the row text
 * and the Save button. Since refresh() relies on subclass overrides, it is called at the end of
 * each subclass constructor, not in the base one.
 */
#include "editors/keyboard/KeyCombinationSheets.h"

#include "config/preferences/ActionDisplayText.h"
#include "editors/keyboard/KeyCombinationRecorder.h"
#include "platform/events/InputEvent.h"
#include "ui/kit/ActionCellPainting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace EditorPainting;

SheetRowButton::SheetRowButton(QWidget* parent) : QAbstractButton(parent)
{
    // Without focus, the row cannot be pressed with Space, which thus stays free to be recorded.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SheetRowButton::setContent(const QString& text, bool secondaryText, const QString& symbol,
                                const QColor& symbolColor)
{
    setText(text);
    m_secondaryText = secondaryText;
    m_symbol = symbol;
    m_symbolColor = symbolColor;
    update();
}

QSize SheetRowButton::sizeHint() const
{
    // The height is one text line plus 10 above and below: a font height of 17 gives 37. The width
    // is just a starting value, as the size policy lets the row expand.
    return {200, QFontMetrics(font()).height() + 2 * 10};
}

void SheetRowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(controlBackground(palette()));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
    const QRectF inner = QRectF(rect()).adjusted(12, 0, -12, 0);
    const double symbol = 16;
    painter.setPen(m_secondaryText ? secondary(palette()) : palette().color(QPalette::WindowText));
    painter.setFont(font());
    // The text leaves room for the symbol and a gap of 8. In a row 200 wide, inner runs from 12 to
    // 188, the text gets 176 - 16 - 8 = 152 and ends at 164, and the symbol takes 172 to 188.
    // Longer text is elided at the same width.
    painter.drawText(
        inner.adjusted(0, 0, -symbol - 8, 0), Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(inner.width() - symbol - 8)));
    paintIcon(painter, QRectF(inner.right() - symbol, inner.center().y() - symbol / 2, symbol, symbol),
              m_symbol, m_symbolColor);
}

namespace {

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(systemFont(12));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondary(palette));
    label->setPalette(palette);
    return label;
}

bool hasAnyModifier(quint64 flags)
{
    return (flags & EventFlags::modifierMask) != 0;
}

}  // namespace

// Key code 0 with no flags means that nothing is assigned yet; either one being nonzero counts as
// a combination. The recorder is a child of the sheet, so its callback does not outlive the sheet
// it captures.
KeyCombinationSheet::KeyCombinationSheet(QWidget* presenter, QSize size, const QString& title,
                                         quint16 keyCode, quint64 flags)
    : Sheet(presenter, size), m_recorder(new KeyCombinationRecorder(
                                  [this](quint16 code, quint64 recordedFlags) {
                                      // Set outright instead of testing the values again, so a
                                      // recorded key counts even if its code and flags are both 0.
                                      m_hasCombination = true;
                                      record(code, recordedFlags);
                                      // The recorder has already signalled its stop, and that
                                      // refresh still showed the previous combination. This second
                                      // one shows the new one.
                                      refresh();
                                  },
                                  this)),
      m_title(new QLabel(title, this)), m_combinationButton(new SheetRowButton(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_save(new QPushButton(tr("Save"), this)),
      m_sections(new QVBoxLayout), m_hasCombination(keyCode != 0 || flags != 0)
{
    setWindowTitle(title);
    // Escape can be part of a combination, so it must not close the sheet.
    setEscapeCloses(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(20);
    m_title->setFont(systemFont(13, QFont::DemiBold));
    m_title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_title);

    auto* combination = new QVBoxLayout;
    combination->setSpacing(12);
    combination->addWidget(captionLabel(tr("Key Combination"), this));
    combination->addWidget(m_combinationButton);
    layout->addLayout(combination);

    m_sections->setSpacing(20);
    // Still empty here: subclasses fill it through addSection(), and the rows then appear between
    // the combination and the stretch above the buttons.
    layout->addLayout(m_sections);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);
    // No key of the keyboard presses these: Return and Escape are left to the recorder.
    for (QPushButton* button : {m_cancel, m_save}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_save->setObjectName(QStringLiteral("prominent"));
    m_save->setStyleSheet(QStringLiteral("QPushButton#prominent { background: palette(highlight); color: "
                                         "palette(highlighted-text); border-radius: 5px; padding: 4px 16px; }"
                                         "QPushButton#prominent:disabled { background: palette(mid); }"));

    // A click during recording ends it without calling record(), so the earlier combination comes
    // back into view.
    connect(m_combinationButton, &QAbstractButton::clicked, m_recorder,
            &KeyCombinationRecorder::toggleRecording);
    connect(m_recorder, &KeyCombinationRecorder::recordingChanged, this, &KeyCombinationSheet::refresh);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, [this] {
        // Checked again at the click, so save() does not depend on the button's enabled state
        // being up to date.
        if (!canSave())
            return;
        // Saving comes before accept(), so the save callback has run by the time the dialog
        // reports its result.
        save();
        accept();
    });
}

void KeyCombinationSheet::addSection(const QString& caption, QWidget* content)
{
    auto* section = new QVBoxLayout;
    section->setSpacing(12);
    section->addWidget(captionLabel(caption, this));
    section->addWidget(content);
    m_sections->addLayout(section);
}

void KeyCombinationSheet::refresh()
{
    if (m_recorder->isRecording()) {
        m_combinationButton->setContent(tr("Press keys..."), true, QStringLiteral("stop.circle.fill"),
                                        Qt::red);
    } else {
        const QString text =
            m_hasCombination ? keyCombinationText(keyCode(), modifierFlags()) : tr("No key combination");
        m_combinationButton->setContent(text, false, QStringLiteral("record.circle"), accent(palette()));
    }
    // Depends on the stored combination, not on the recorder: with a valid one in place, Save
    // stays enabled while new keys are awaited.
    m_save->setEnabled(canSave());
}

void KeyCombinationSheet::hideEvent(QHideEvent* event)
{
    // The recorder's filter covers the whole application. Left on after the sheet is hidden, it
    // would go on swallowing key presses meant for other windows.
    m_recorder->stop();
    Sheet::hideEvent(event);
}

// The base class is initialised before the members, so the bindings are read for it before they
// are moved from. Reading them after the move would not be valid.
KeystrokeAssignmentSheet::KeystrokeAssignmentSheet(QWidget* presenter, Binding<quint16> keyCode,
                                                   Binding<quint64> modifierFlags,
                                                   std::function<void(quint16, quint64)> onSave)
    : KeyCombinationSheet(presenter, QSize(500, 250), tr("Assign Keystroke"), keyCode.value(),
                          modifierFlags.value()),
      m_keyCode(std::move(keyCode)), m_modifierFlags(std::move(modifierFlags)), m_onSave(std::move(onSave))
{
    refresh();
}

void KeystrokeAssignmentSheet::record(quint16 keyCode, quint64 flags)
{
    // Written through the bindings as soon as a key is recorded, not at Save; save() later reads
    // the values back from there.
    m_keyCode.setValue(keyCode);
    m_modifierFlags.setValue(flags);
}

bool KeystrokeAssignmentSheet::canSave() const
{
    // A key without modifiers is enough here, unlike in the shortcut sheet.
    return hasCombination();
}

void KeystrokeAssignmentSheet::save()
{
    if (m_onSave)
        m_onSave(m_keyCode.value(), m_modifierFlags.value());
}

KeyboardShortcutEditSheet::KeyboardShortcutEditSheet(QWidget* presenter, Binding<KeyboardShortcut> shortcut,
                                                     EditMode mode,
                                                     std::function<void(const KeyboardShortcut&)> onSave,
                                                     const Preferences& preferences,
                                                     ActionChooser chooseAction)
    : KeyCombinationSheet(presenter, QSize(500, 300),
                          mode == EditMode::create ? tr("Add Keyboard Shortcut")
                                                   : tr("Edit Keyboard Shortcut"),
                          shortcut.value().keyCode, shortcut.value().modifierFlags),
      m_shortcut(std::move(shortcut)), m_onSave(std::move(onSave)), m_preferences(&preferences),
      m_chooseAction(std::move(chooseAction)), m_actionButton(new SheetRowButton(this))
{
    addSection(tr("Action"), m_actionButton);
    connect(m_actionButton, &QAbstractButton::clicked, this, [this] {
        if (!m_chooseAction)
            return;
        // The chooser changes only the action; the combination stays.
        Binding<MappingAction> action{[this] { return m_shortcut.value().action; },
                                      [this](const MappingAction& chosen) {
                                          // The binding holds the shortcut as a whole, so it is
                                          // read, changed in one field and written back. Starting
                                          // from an empty shortcut would lose the recorded keys.
                                          KeyboardShortcut value = m_shortcut.value();
                                          value.action = chosen;
                                          m_shortcut.setValue(value);
                                          // Updating the action row is enough, since canSave()
                                          // does not look at the action.
                                          refreshAction();
                                      }};
        m_chooseAction(this, std::move(action));
    });
    refreshAction();
    refresh();
}

void KeyboardShortcutEditSheet::refreshAction()
{
    m_actionButton->setContent(actionLabel(m_shortcut.value().action, *m_preferences), false,
                               QStringLiteral("chevron.right"), secondary(palette()));
}

void KeyboardShortcutEditSheet::record(quint16 keyCode, quint64 flags)
{
    // The counterpart of the chooser's setter: both key fields are replaced and the chosen action
    // is kept.
    KeyboardShortcut value = m_shortcut.value();
    value.keyCode = keyCode;
    value.modifierFlags = flags;
    m_shortcut.setValue(value);
}

bool KeyboardShortcutEditSheet::canSave() const
{
    // A shortcut needs a modifier besides its key. F5 alone has flags 0 and leaves Save disabled;
    // Ctrl+F5 sets the control flag and enables it.
    return hasCombination() && hasAnyModifier(m_shortcut.value().modifierFlags);
}

void KeyboardShortcutEditSheet::save()
{
    if (m_onSave)
        m_onSave(m_shortcut.value());
}
