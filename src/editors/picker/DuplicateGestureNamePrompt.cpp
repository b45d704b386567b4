/*
 * Builds a sheet with a heading, one name field and two buttons, and sends each answer through the
 * buttons: Return reaches the default button and Escape clicks Cancel. The field is the only place
 * the name is kept, so each edit decides again whether Duplicate is enabled, and the text is
 * trimmed once more when it is handed over. Both callbacks are optional and run without closing
 * the sheet.
 */
#include "editors/picker/DuplicateGestureNamePrompt.h"

#include "ui/kit/ActionCellPainting.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    // The dimmed colour is worked out from the new label's own palette at creation and then stored
    // in it.
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, EditorPainting::secondary(palette));
    label->setPalette(palette);
    label->setFont(EditorPainting::systemFont(11));
    label->setWordWrap(true);
    return label;
}

}  // namespace

DuplicateGestureNamePrompt::DuplicateGestureNamePrompt(QWidget* presenter, const QString& name,
                                                       std::function<void(const QString&)> onConfirm,
                                                       std::function<void()> onCancel)
    : Sheet(presenter, QSize(sheetWidth, 0)), m_onConfirm(std::move(onConfirm)),
      m_onCancel(std::move(onCancel)), m_field(new QLineEdit(name, this)),
      m_duplicate(new QPushButton(tr("Duplicate"), this)), m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Duplicate Gesture"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(4);
    auto* title = new QLabel(tr("Duplicate Gesture"), this);
    title->setFont(EditorPainting::systemFont(13, QFont::DemiBold));
    heading->addWidget(title);
    heading->addWidget(
        secondaryLabel(tr("Give the new gesture a name. You can edit its actions afterwards."), this));
    layout->addLayout(heading);

    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(4);
    nameBlock->addWidget(secondaryLabel(tr("Name"), this));
    m_field->setPlaceholderText(tr("Enter gesture name"));
    m_field->setClearButtonEnabled(false);
    nameBlock->addWidget(m_field);
    layout->addLayout(nameBlock);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_duplicate);
    layout->addLayout(buttons);

    // Return reaches both the field and the dialog's default button: only the button
    // confirms, so one press confirms once.
    m_cancel->setAutoDefault(false);
    m_duplicate->setAutoDefault(false);
    // With auto-default off on both buttons, moving the focus to Cancel does not make it the
    // target of Return; Duplicate stays the default.
    m_duplicate->setDefault(true);
    connect(m_duplicate, &QPushButton::clicked, this, &DuplicateGestureNamePrompt::confirm);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    // `this->` is needed because the constructor's parameter `name` hides the method, and the
    // parameter is only the initial suggestion.
    const auto refresh = [this] { m_duplicate->setEnabled(!this->name().trimmed().isEmpty()); };
    connect(m_field, &QLineEdit::textChanged, this, refresh);
    // The field got its text before the signal was connected, so the first state has to be set by
    // hand; a blank suggestion starts with Duplicate disabled.
    refresh();
    m_field->setFocus();
}

QString DuplicateGestureNamePrompt::name() const
{
    return m_field->text();
}

void DuplicateGestureNamePrompt::confirm()
{
    // Callers can reach this without the button, so its disabled state is not enough and the blank
    // check is repeated. "  Wave " is passed on as "Wave"; "   " ends here.
    const QString trimmed = name().trimmed();
    if (trimmed.isEmpty())
        return;
    if (m_onConfirm)
        m_onConfirm(trimmed);
}

void DuplicateGestureNamePrompt::keyPressEvent(QKeyEvent* event)
{
    // Going through the button gives Escape the same path as a click on Cancel. The early return
    // keeps the key from the base class, and Escape with a modifier still goes there.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        m_cancel->click();
        return;
    }
    Sheet::keyPressEvent(event);
}
