#pragma once

#include <QFormLayout>

class QLabel;
class QWidget;

// Rows whose controls line up in one column: every labelled row puts its label in the label
// column and the leading edge of its control at the start of the control column, whatever the
// label's length; a row without a label spans both columns and sits in their centre, unless
// it asks for the whole width (word-wrapped texts that follow the form's width).
class ControlAlignment : public QFormLayout {
    Q_OBJECT
public:
    explicit ControlAlignment(QWidget* parent = nullptr);

    // A label and its control, the control at its own size from the control column's edge.
    QLabel* addControlRow(const QString& label, QWidget* control);
    // A row without a label: centred across both columns, or as wide as the form.
    void addSpanningRow(QWidget* widget, bool fullWidth = false);
};
