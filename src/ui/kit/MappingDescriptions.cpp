/*
 * Shows a button mapping as two small widgets: a row of labels for its trigger and one dimmed
 * label for its action. Both take their texts once, at construction, so a changed mapping needs
 * new widgets.
 */
#include "ui/kit/MappingDescriptions.h"

#include "config/preferences/ActionDisplayText.h"
#include "ui/kit/PageKit.h"

#include <QHBoxLayout>

ButtonMappingButtonDescription::ButtonMappingButtonDescription(const ButtonMapping& mapping, bool showPartial,
                                                               std::function<QWidget*()> fallback,
                                                               QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    const QStringList texts = mappingTriggerTexts(mapping, showPartial);
    if (texts.isEmpty()) {
        // The fallback runs only when there is no trigger text, and adding its widget to the
        // layout makes this widget its parent.
        if (fallback)
            layout->addWidget(fallback(), 0, Qt::AlignVCenter);
        else
            layout->addWidget(new QLabel(tr("Not specified"), this), 0, Qt::AlignVCenter);
        return;
    }
    for (const QString& text : texts) {
        auto* label = new QLabel(text, this);
        // Marks the trigger labels for texts(), which thereby leaves out "Not specified" and a
        // label supplied by the fallback.
        label->setProperty("triggerText", true);
        layout->addWidget(label, 0, Qt::AlignVCenter);
    }
}

QStringList ButtonMappingButtonDescription::texts() const
{
    QStringList texts;
    // Direct children come in the order they were created, which is the order of the triggers.
    for (const QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->property("triggerText").toBool())
            texts << label->text();
    return texts;
}

ButtonMappingActionDescription::ButtonMappingActionDescription(const ButtonMapping::Action& action,
                                                               const Preferences& preferences,
                                                               QWidget* parent)
    : QLabel(action.description(preferences), parent)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColor(palette));
    setPalette(palette);
}
