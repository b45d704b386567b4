#pragma once

#include "config/schemes/ButtonMapping.h"
#include "settings/buttons/ActionSheet.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class Preferences;
class QAbstractButton;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QPropertyAnimation;
class QPushButton;

// The "use from global" badge of an inherited row: caption text in grey on a rounded grey
// plate with a grey outline.
class UseFromGlobalBadge : public QLabel {
    Q_OBJECT
public:
    explicit UseFromGlobalBadge(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One row of a mapping list, 30 pixels high: the trigger, and at the trailing edge either the
// badge of an inherited mapping or the action text, with "Edit" and delete shown while the
// pointer is over a row of the edited scheme's own. The row writes nothing: it reports through
// its callbacks, at most one call per click.
//
// - "Edit" opens the action sheet when the host takes action changes, else calls onEdit.
// - A change of action reaches onActionChange once, when the sheet has closed, and only when
//   the chosen action differs from the row's.
// - The buttons fade in and out over 0.2 s and take no clicks while faded out.
class ButtonMappingListItem : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onEdit;
        std::function<void()> onDelete;
        std::function<void(const MappingAction&)> onActionChange;
        // An inherited row offers to make the mapping the application's own when given.
        std::function<void()> onOverride;
    };

    ButtonMappingListItem(const Preferences& preferences, ActionSheetFactory actionSheet,
                          QWidget* parent = nullptr);
    ButtonMappingListItem(const ButtonMapping& mapping, bool isCustom, bool isFromGlobal, Callbacks callbacks,
                          const Preferences& preferences, ActionSheetFactory actionSheet,
                          QWidget* parent = nullptr);

    ~ButtonMappingListItem() override;

    // Shows another mapping in the same row widget (a list refresh reuses rows by position).
    void setMapping(const ButtonMapping& mapping, bool isCustom, bool isFromGlobal, Callbacks callbacks);

    const ButtonMapping& mapping() const { return m_mapping; }
    bool isHovered() const { return m_hover; }
    // The row's controls: whether they show (faded in or fading in) and take clicks.
    bool areControlsShown() const;
    // Edit and delete are made the first time they show; null until then.
    QPushButton* editButton() const { return m_edit; }
    QAbstractButton* deleteButton() const { return m_delete; }
    QLabel* actionText() const { return m_actionText; }
    // Made for the first inherited mapping the row shows; null until then.
    UseFromGlobalBadge* badge() const { return m_badge; }
    bool showsBadge() const { return m_badge && !m_badge->isHidden(); }
    // Made for the first inherited mapping the host lets override; null until then.
    QPushButton* overrideButton() const { return m_override; }
    QWidget* trigger() const { return m_trigger; }
    QPropertyAnimation* fade() const { return m_fade; }
    QDialog* actionSheet() const { return m_sheet; }

    // What "Edit" runs.
    void beginActionSelection();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A row hidden (or covered by the sheet it opened) gets no leave event: its controls go
    // away with it.
    void hideEvent(QHideEvent* event) override;

private:
    void setHover(bool hover);
    void updateControlsVisibility();
    void ensureControls();
    void finishActionSelection();

    const Preferences* m_preferences;
    ActionSheetFactory m_actionSheetFactory;
    ButtonMapping m_mapping;
    bool m_isCustom = false;
    bool m_isFromGlobal = false;
    Callbacks m_callbacks;
    bool m_hover = false;
    MappingAction m_selectedAction;
    MappingAction m_originalAction;
    std::function<void(const MappingAction&)> m_reportChange;

    QWidget* m_trigger = nullptr;
    QHBoxLayout* m_trailing;
    QWidget* m_controls = nullptr;
    QGraphicsOpacityEffect* m_opacity = nullptr;
    QPropertyAnimation* m_fade = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_override = nullptr;
    QAbstractButton* m_delete = nullptr;
    QLabel* m_actionText;
    UseFromGlobalBadge* m_badge = nullptr;
    QPointer<QDialog> m_sheet;
};
