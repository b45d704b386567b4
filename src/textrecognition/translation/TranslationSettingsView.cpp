/*
 * Builds the form's widgets once in the constructor, then keeps them in step with m_state through
 * refresh. User input goes from a widget's signal to a slot of the state, and when the state emits
 * changed, refresh copies its values back into the widgets. The constructor makes the connections
 * first, then reloads the state and fills the form. Many widgets are created without a parent and
 * get one from the layout that takes them in, so the helpers that need a palette colour are handed
 * this view instead.
 */
#include "textrecognition/translation/TranslationSettingsView.h"

#include "ui/kit/IconCatalogue.h"
#include "textrecognition/translation/TranslationViewParts.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace TranslationViewParts;

namespace {

// The small capitals label above a field.
QLabel* fieldLabel(const QString& text, QWidget& owner)
{
    // The caller passes text that is already translated, and the capitals are made here, so
    // translations can keep their normal case.
    return label(text.toUpper(), 10, QFont::DemiBold, secondary(owner));
}

// Starts out empty because refresh supplies the text. Wrapping makes its height depend on the text
// and the width, which is one way the form's height can change.
QLabel* hint(QWidget& owner)
{
    QLabel* result = label(QString(), 10, QFont::Normal, secondary(owner));
    result->setWordWrap(true);
    return result;
}

QLineEdit* monospacedField()
{
    auto* field = new QLineEdit;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    field->setFont(font);
    return field;
}

QLabel* symbolLabel(const QString& symbol, const QColor& color, int size)
{
    auto* result = new QLabel;
    // The icon is requested at twice the size it is shown at, 20 for a size of 10, which leaves
    // detail for high-density screens.
    result->setPixmap(IconCatalogue::tinted(symbol, color, size * 2).pixmap(size, size));
    return result;
}

}  // namespace

TranslationSettingsView::TranslationSettingsView(TranslationSettingsState::Services services, QWidget* parent)
    : QWidget(parent), m_state(services)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    // Header.
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* badge = new SymbolBadge;
    badge->setSymbol(QStringLiteral("gearshape.fill"), accent(*this));
    header->addWidget(badge);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(label(tr("Translation settings"), 13, QFont::DemiBold, primary(*this)));
    titles->addWidget(label(tr("Choose a provider for translation"), 11, QFont::Normal, secondary(*this)));
    header->addLayout(titles);
    header->addStretch();
    column->addLayout(header);

    // Provider.
    auto* providerBlock = new QVBoxLayout;
    providerBlock->setSpacing(6);
    providerBlock->addWidget(fieldLabel(tr("Provider"), *this));
    m_picker = new QComboBox;
    // The provider's value travels as the item's data, so choosing and finding an entry go by
    // provider and not by position in the list.
    for (TranslationProvider provider : TranslationProviders::all())
        m_picker->addItem(TranslationProviders::displayName(provider), int(provider));
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    providerBlock->addWidget(m_picker, 0, Qt::AlignLeft);
    column->addLayout(providerBlock);

    m_systemNote = label(QString(), 11, QFont::Normal, secondary(*this));
    m_systemNote->setWordWrap(true);
    column->addWidget(m_systemNote);

    // Key.
    m_keyBlock = new QWidget;
    auto* keyColumn = new QVBoxLayout(m_keyBlock);
    keyColumn->setContentsMargins(0, 0, 0, 0);
    keyColumn->setSpacing(6);
    auto* keyRow = new QHBoxLayout;
    keyRow->setSpacing(6);
    keyRow->addWidget(fieldLabel(tr("API key"), *this));
    m_savedBadge = new QWidget;
    auto* savedRow = new QHBoxLayout(m_savedBadge);
    savedRow->setContentsMargins(0, 0, 0, 0);
    savedRow->setSpacing(3);
    savedRow->addWidget(symbolLabel(QStringLiteral("checkmark.seal.fill"), green(), 10));
    savedRow->addWidget(label(tr("Saved"), 10, QFont::Medium, green()));
    keyRow->addWidget(m_savedBadge);
    keyRow->addStretch();
    m_remove = linkButton(tr("Remove"), 10, red());
    keyRow->addWidget(m_remove);
    m_showKey = symbolButton(QStringLiteral("eye"), 11, secondary(*this), 16, tr("Show key"));
    keyRow->addWidget(m_showKey);
    keyColumn->addLayout(keyRow);
    m_keyField = monospacedField();
    keyColumn->addWidget(m_keyField);
    m_keyHint = hint(*this);
    keyColumn->addWidget(m_keyHint);
    column->addWidget(m_keyBlock);

    // Model.
    m_modelBlock = new QWidget;
    auto* modelColumn = new QVBoxLayout(m_modelBlock);
    modelColumn->setContentsMargins(0, 0, 0, 0);
    modelColumn->setSpacing(6);
    auto* modelRow = new QHBoxLayout;
    modelRow->setSpacing(6);
    modelRow->addWidget(fieldLabel(tr("Model ID"), *this));
    modelRow->addStretch();
    m_reset = linkButton(tr("Reset"), 10, accent(*this));
    m_reset->setToolTip(tr("Use the built-in default model"));
    modelRow->addWidget(m_reset);
    modelColumn->addLayout(modelRow);
    m_modelField = monospacedField();
    modelColumn->addWidget(m_modelField);
    m_modelHint = hint(*this);
    modelColumn->addWidget(m_modelHint);
    column->addWidget(m_modelBlock);

    // The keyring refused the key.
    m_warning = new QWidget;
    auto* warningRow = new QHBoxLayout(m_warning);
    warningRow->setContentsMargins(0, 0, 0, 0);
    warningRow->setSpacing(4);
    warningRow->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), orange(), 11));
    warningRow->addWidget(label(tr("Couldn't save to the keyring"), 11, QFont::Medium, orange()));
    warningRow->addStretch();
    column->addWidget(m_warning);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_done = new QPushButton(tr("Done"));
    // Escape presses Done, so it takes the same path as a click.
    m_done->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addWidget(m_done);
    m_save = new QPushButton(tr("Save"));
    m_save->setDefault(true);
    m_save->setAutoDefault(true);
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    // activated fires when the user picks an entry and not on setCurrentIndex, so refresh can move
    // the selection without selecting the provider again.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_state.selectProvider(TranslationProvider(m_picker->itemData(index).toInt()));
    });
    // textEdited, unlike textChanged, stays silent on setText. This keeps refresh from feeding its
    // own writes back into the state as if the user had typed them.
    connect(m_keyField, &QLineEdit::textEdited, &m_state, &TranslationSettingsState::setAPIKey);
    connect(m_modelField, &QLineEdit::textEdited, &m_state, &TranslationSettingsState::setModelID);
    // click does nothing on a disabled button, so Return in a field saves only while refresh has
    // left Save enabled.
    connect(m_keyField, &QLineEdit::returnPressed, m_save, &QPushButton::click);
    connect(m_modelField, &QLineEdit::returnPressed, m_save, &QPushButton::click);
    connect(m_remove, &QToolButton::clicked, &m_state, &TranslationSettingsState::removeKey);
    connect(m_showKey, &QToolButton::clicked, &m_state, &TranslationSettingsState::toggleShowKey);
    connect(m_reset, &QToolButton::clicked, &m_state, &TranslationSettingsState::resetModel);
    connect(m_save, &QPushButton::clicked, &m_state, &TranslationSettingsState::save);
    connect(m_done, &QPushButton::clicked, &m_state, &TranslationSettingsState::done);
    connect(&m_state, &TranslationSettingsState::changed, this, &TranslationSettingsView::refresh);
    connect(&m_state, &TranslationSettingsState::finished, this, &TranslationSettingsView::finished);

    // Comes after the connections so that a change signalled during the reload reaches refresh.
    // The direct call then fills the form even if the reload signals nothing.
    m_state.reload();
    refresh();
}

// Sets the form from the state as a whole, without tracking what changed, so it can be run again
// at any time. The system note and the key and model blocks exclude each other: needsKey decides
// which of them is visible.
void TranslationSettingsView::refresh()
{
    const TranslationProvider provider = m_state.provider();
    const bool needsKey = TranslationProviders::needsKey(provider);
    {
        const QSignalBlocker blocker(m_picker);
        // findData gives -1 for a provider that is not in the list, which leaves the picker with
        // no selection.
        m_picker->setCurrentIndex(m_picker->findData(int(provider)));
    }
    m_systemNote->setVisible(!needsKey);
    m_systemNote->setText(m_state.systemNote());
    m_keyBlock->setVisible(needsKey);
    m_modelBlock->setVisible(needsKey);

    // Both conditions are needed: a provider that takes no key must not count as having one
    // stored, whatever the state reports.
    const bool stored = needsKey && m_state.hasAPIKey();
    m_savedBadge->setVisible(stored);
    m_remove->setVisible(stored);
    // The size of 22 matches what symbolButton asked for at creation, twice the 11 pixels shown,
    // so switching between the two symbols keeps their sharpness.
    m_showKey->setIcon(IconCatalogue::tinted(
        m_state.showKey() ? QStringLiteral("eye.slash") : QStringLiteral("eye"), secondary(*this), 22));
    m_showKey->setToolTip(m_state.showKey() ? tr("Hide key") : tr("Show key"));
    m_keyField->setEchoMode(m_state.showKey() ? QLineEdit::Normal : QLineEdit::Password);
    // setText moves the cursor to the end and clears the undo history, so it is skipped when the
    // texts agree. Otherwise, if typing an X into "abcd" after the b led back here, the cursor
    // would jump from position 3 to 5.
    if (m_keyField->text() != m_state.apiKey())
        m_keyField->setText(m_state.apiKey());
    m_keyField->setPlaceholderText(m_state.keyPlaceholder());
    m_keyHint->setText(m_state.keyHint());

    m_reset->setVisible(m_state.canResetModel());
    if (m_modelField->text() != m_state.modelID())
        m_modelField->setText(m_state.modelID());
    // Shows while the model field is empty, so the user sees the provider's default model there.
    m_modelField->setPlaceholderText(TranslationProviders::defaultModel(provider));
    m_modelHint->setText(m_state.modelHint());

    m_warning->setVisible(m_state.saveStatus() == TranslationSettingsState::SaveStatus::failed);
    m_save->setEnabled(m_state.isSaveEnabled());
    // Comes last so that a listener measures the form after the visibility and text changes. It is
    // emitted on each refresh, even if the height stayed the same.
    emit resized();
}
