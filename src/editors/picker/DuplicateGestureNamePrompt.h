#pragma once

#include "ui/kit/Sheet.h"

#include <functional>

class QLineEdit;
class QPushButton;

// Asks for the name of a gesture's copy, starting from a suggestion. Duplicate (or Return)
// passes the name trimmed of white space at both ends, never a blank one; Cancel (or Escape)
// cancels. Closing the prompt is the caller's work; closing it any other way calls neither.
class DuplicateGestureNamePrompt : public Sheet {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 380;

    DuplicateGestureNamePrompt(QWidget* presenter, const QString& name,
                               std::function<void(const QString&)> onConfirm, std::function<void()> onCancel);

    QString name() const;
    // Passes the trimmed name on, unless it is blank.
    void confirm();

    QLineEdit* nameField() const { return m_field; }
    QPushButton* duplicateButton() const { return m_duplicate; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(const QString&)> m_onConfirm;
    std::function<void()> m_onCancel;
    QLineEdit* m_field;
    QPushButton* m_duplicate;
    QPushButton* m_cancel;
};
