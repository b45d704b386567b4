#pragma once

#include "config/schemes/CustomGesture.h"
#include "ui/kit/Sheet.h"
#include "editors/picker/ActionSelectionView.h"
#include "editors/gestures/EditableGesturePreview.h"

#include <QPointer>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

// The sheet that creates or edits a custom gesture (520 × 800): name, description, the action
// of each of the five directions and whether the indicator shows at once. Each direction is
// chosen in the action chooser without gestures; the chooser's working value is written back
// when it closes, however it was closed ("Disable" clears the direction). Save hands the
// gesture, unchecked, to `onSave` and closes; any other way of closing discards the changes.
// The editor never reads or writes the store itself.
class CustomGestureEditorView : public Sheet {
    Q_OBJECT
public:
    static constexpr QSize sheetSize{520, 800};

    CustomGestureEditorView(QWidget* presenter, std::optional<CustomGestureConfig> gesture,
                            const ActionSelectionServices& services,
                            std::function<void(const CustomGestureConfig&)> onSave);

    const QString& gestureId() const { return m_gestureId; }
    std::optional<MappingAction> action(GestureDirection direction) const;
    std::optional<GestureDirection> editingDirection() const { return m_editingDirection; }
    const MappingAction& pickerSelectedAction() const { return m_pickerSelectedAction; }

    QLineEdit* nameField() const { return m_name; }
    QPlainTextEdit* descriptionField() const { return m_description; }
    QCheckBox* indicatorSwitch() const { return m_indicator; }
    EditableGesturePreview* preview() const { return m_preview; }
    QAbstractButton* saveButton() const { return m_save; }
    QAbstractButton* closeButton() const { return m_close; }
    QLabel* titleLabel() const { return m_title; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The direction's chooser while it is open.
    ActionSelectionView* chooser() const { return m_chooser; }

    // Opens the chooser for one direction, as a click on its cell does.
    void chooseDirection(GestureDirection direction);
    // The gesture as Save hands it over.
    CustomGestureConfig gesture() const;

private:
    void setAction(GestureDirection direction, std::optional<MappingAction> action);
    void refreshPreview();

    ActionSelectionServices m_services;
    std::function<void(const CustomGestureConfig&)> m_onSave;
    QString m_gestureId;
    std::optional<MappingAction> m_click, m_top, m_bottom, m_left, m_right;
    std::optional<GestureDirection> m_editingDirection;
    MappingAction m_pickerSelectedAction{MappingAction::SimpleAction::none};

    QLabel* m_title = nullptr;
    QAbstractButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_description = nullptr;
    EditableGesturePreview* m_preview = nullptr;
    QCheckBox* m_indicator = nullptr;
    QAbstractButton* m_save = nullptr;
    QPointer<ActionSelectionView> m_chooser;
};
