#pragma once

#include "config/schemes/KeyboardShortcut.h"
#include "ui/kit/Binding.h"
#include "ui/kit/Sheet.h"

#include <QAbstractButton>

#include <functional>

class KeyCombinationRecorder;
class Preferences;
class QLabel;
class QPushButton;

// The framed row of a sheet that shows a value and opens something: a text, a spacer and a
// symbol on the control background, corners of radius 8.
class SheetRowButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SheetRowButton(QWidget* parent = nullptr);
    void setContent(const QString& text, bool secondaryText, const QString& symbol,
                    const QColor& symbolColor);
    QString shownText() const { return text(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_secondaryText = false;
    QString m_symbol;
    QColor m_symbolColor;
};

// Opens the action chooser over `presenter`, bound to `action`; the chooser hides gestures.
using ActionChooser = std::function<void(QWidget* presenter, Binding<MappingAction> action)>;

// What both key-combination sheets share: the title, the key-combination section with its
// recorder, the buttons row. Return and Escape do nothing special (they are recorded while
// recording); the sheet stops recording when it goes away. A combination counts as given once
// one has been recorded, or when the sheet opened with anything but key code 0 without flags,
// so the A key (code 0) can be recorded like any other.
class KeyCombinationSheet : public Sheet {
    Q_OBJECT
public:
    KeyCombinationRecorder* recorder() const { return m_recorder; }
    SheetRowButton* combinationButton() const { return m_combinationButton; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* titleLabel() const { return m_title; }
    bool hasCombination() const { return m_hasCombination; }

protected:
    KeyCombinationSheet(QWidget* presenter, QSize size, const QString& title, quint16 keyCode, quint64 flags);

    // Adds a section under the key combination, before the buttons.
    void addSection(const QString& caption, QWidget* content);
    virtual quint16 keyCode() const = 0;
    virtual quint64 modifierFlags() const = 0;
    virtual void record(quint16 keyCode, quint64 flags) = 0;
    virtual bool canSave() const = 0;
    virtual void save() = 0;
    void refresh();

    void hideEvent(QHideEvent* event) override;

private:
    KeyCombinationRecorder* m_recorder;
    QLabel* m_title;
    SheetRowButton* m_combinationButton;
    QPushButton* m_cancel;
    QPushButton* m_save;
    class QVBoxLayout* m_sections;
    bool m_hasCombination;
};

// Records the combination of a keystroke action: 500 × 250.
class KeystrokeAssignmentSheet : public KeyCombinationSheet {
    Q_OBJECT
public:
    KeystrokeAssignmentSheet(QWidget* presenter, Binding<quint16> keyCode, Binding<quint64> modifierFlags,
                             std::function<void(quint16 keyCode, quint64 modifierFlags)> onSave);

protected:
    quint16 keyCode() const override { return m_keyCode.value(); }
    quint64 modifierFlags() const override { return m_modifierFlags.value(); }
    void record(quint16 keyCode, quint64 flags) override;
    bool canSave() const override;
    void save() override;

private:
    Binding<quint16> m_keyCode;
    Binding<quint64> m_modifierFlags;
    std::function<void(quint16, quint64)> m_onSave;
};

// Composes a global keyboard shortcut, its combination and its action: 500 × 300. Save needs
// a combination with at least one of Super, Shift, Alt and Ctrl.
class KeyboardShortcutEditSheet : public KeyCombinationSheet {
    Q_OBJECT
public:
    enum class EditMode { create, edit };

    KeyboardShortcutEditSheet(QWidget* presenter, Binding<KeyboardShortcut> shortcut, EditMode mode,
                              std::function<void(const KeyboardShortcut&)> onSave,
                              const Preferences& preferences, ActionChooser chooseAction);

    SheetRowButton* actionButton() const { return m_actionButton; }
    // Rereads the action after the chooser wrote it.
    void refreshAction();

protected:
    quint16 keyCode() const override { return m_shortcut.value().keyCode; }
    quint64 modifierFlags() const override { return m_shortcut.value().modifierFlags; }
    void record(quint16 keyCode, quint64 flags) override;
    bool canSave() const override;
    void save() override;

private:
    Binding<KeyboardShortcut> m_shortcut;
    std::function<void(const KeyboardShortcut&)> m_onSave;
    const Preferences* m_preferences;
    ActionChooser m_chooseAction;
    SheetRowButton* m_actionButton;
};
