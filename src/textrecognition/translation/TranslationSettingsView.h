#pragma once

#include "textrecognition/translation/TranslationSettingsState.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The translation settings form shown inside the translate popover: the provider picker, the
// key field (which never shows a stored key), the model field, and Done and Save. It follows
// its state and writes only through it.
class TranslationSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit TranslationSettingsView(TranslationSettingsState::Services services, QWidget* parent = nullptr);

    TranslationSettingsState& state() { return m_state; }

    // The parts tests look at and drive.
    QComboBox* providerPicker() const { return m_picker; }
    QLineEdit* keyField() const { return m_keyField; }
    QLineEdit* modelField() const { return m_modelField; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* doneButton() const { return m_done; }
    QToolButton* removeButton() const { return m_remove; }
    QToolButton* resetButton() const { return m_reset; }
    QToolButton* showKeyButton() const { return m_showKey; }
    QWidget* savedBadge() const { return m_savedBadge; }
    QWidget* warning() const { return m_warning; }
    QLabel* systemNote() const { return m_systemNote; }
    QLabel* keyHint() const { return m_keyHint; }
    QLabel* modelHint() const { return m_modelHint; }
    QWidget* keyBlock() const { return m_keyBlock; }
    QWidget* modelBlock() const { return m_modelBlock; }

signals:
    void finished();
    // What the form shows changed, and with it its height.
    void resized();

private:
    void refresh();

    TranslationSettingsState m_state;
    QComboBox* m_picker = nullptr;
    QLabel* m_systemNote = nullptr;
    QWidget* m_keyBlock = nullptr;
    QWidget* m_savedBadge = nullptr;
    QToolButton* m_remove = nullptr;
    QToolButton* m_showKey = nullptr;
    QLineEdit* m_keyField = nullptr;
    QLabel* m_keyHint = nullptr;
    QWidget* m_modelBlock = nullptr;
    QToolButton* m_reset = nullptr;
    QLineEdit* m_modelField = nullptr;
    QLabel* m_modelHint = nullptr;
    QWidget* m_warning = nullptr;
    QPushButton* m_done = nullptr;
    QPushButton* m_save = nullptr;
};
