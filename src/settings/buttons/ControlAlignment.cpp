#include "settings/buttons/ControlAlignment.h"

#include <QHBoxLayout>
#include <QLabel>

ControlAlignment::ControlAlignment(QWidget* parent) : QFormLayout(parent)
{
    setRowWrapPolicy(QFormLayout::DontWrapRows);
    setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    setLabelAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    setFormAlignment(Qt::AlignLeading | Qt::AlignTop);
}

QLabel* ControlAlignment::addControlRow(const QString& label, QWidget* control)
{
    auto* title = new QLabel(label);
    addRow(title, control);
    return title;
}

void ControlAlignment::addSpanningRow(QWidget* widget, bool fullWidth)
{
    if (fullWidth) {
        addRow(widget);
        return;
    }
    // A spanning field stretches to the form's width; a stretch on either side keeps the
    // widget at its own size in the middle.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(widget);
    row->addStretch(1);
    addRow(row);
}
