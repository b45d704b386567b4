#pragma once

#include "config/schemes/ButtonMapping.h"
#include "input/devices/KnownDevices.h"
#include "settings/buttons/ButtonsPageServices.h"

#include "ui/kit/Sheet.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class CoalescedRefresh;
class Preferences;
class QLabel;
class QPushButton;
class QAbstractButton;

// One modifier combination of a mouse button: the button alone, or with one modifier key held.
struct ModifierCombination {
    QString id;
    QString name;
    bool command = false;
    bool option = false;
    bool control = false;
    bool shift = false;

    // The event flags of the switches that are on (the masks of ButtonMapping::modifierFlags).
    quint64 flags() const;
    // "none", "cmd", "option", "control", "shift", in this order.
    static QList<ModifierCombination> all();
};

// One combination's row: the button and combination in a 180-pixel column, and the action
// button that opens the action sheet. A row that is not allowed (the left button alone) is
// drawn faded and its button is disabled.
class ModifierCombinationRow : public QWidget {
    Q_OBJECT
public:
    ModifierCombinationRow(const ModifierCombination& combination, MouseButton button,
                           const Preferences& preferences, QWidget* parent = nullptr);

    // Shows the combination's mapping as it reads now.
    void display(const ButtonMapping& mapping, bool isInherited);

    bool isAllowed() const;
    QString actionText() const;
    QColor actionColor() const;
    static QString buttonName(MouseButton button);

    QLabel* titleLabel() const { return m_title; }
    QLabel* caption() const { return m_caption; }
    QPushButton* actionButton() const { return m_action; }
    double opacity() const;

signals:
    void actionButtonClicked();

private:
    ModifierCombination m_combination;
    int m_button;
    const Preferences* m_preferences;
    ButtonMapping m_mapping;
    bool m_isInherited = false;
    QLabel* m_title;
    QLabel* m_caption;
    QPushButton* m_action;
    QLabel* m_actionLabel;
};

// The sheet that assigns actions to the five modifier combinations of one mouse button, over
// the button mappings of the scheme being edited. Each row reads its combination's mapping
// afresh (the edited scheme's first, else the effective scheme's last) and writes through the
// buttons state. Fixed 500 × 400, window-modal; `close` runs once when it closes by any path.
class ModifierMappingView : public Sheet {
    Q_OBJECT
public:
    ModifierMappingView(const ButtonsPageServices& services, MouseButton button, std::function<void()> close,
                        QWidget* parent);
    ~ModifierMappingView() override;

    static QString buttonTitle(MouseButton button);

    // The mouse button number: the position of the button among the MouseButton cases.
    int button() const { return m_button; }
    const QList<ModifierCombination>& modifierCombinations() const { return m_combinations; }
    ModifierCombinationRow* row(int index) const { return m_rows[index]; }
    QAbstractButton* closeButton() const { return m_close; }
    QLabel* title() const { return m_title; }

    // The combination's mapping as the row shows it, and whether it comes from the less specific
    // schemes while an application is chosen.
    ButtonMapping currentMapping(const ModifierCombination& combination) const;
    bool isInherited(const ModifierCombination& combination) const;
    // What the row's action sheet does with a chosen action.
    void selectAction(const ModifierCombination& combination, const MappingAction& action);
    // Opens the action sheet of the row at `index` (nothing for a row that is not allowed).
    void openActionPicker(int index);
    QDialog* actionSheet() const { return m_actionSheet; }

    void refresh();
    void done(int result) override;

private:
    std::optional<ButtonMapping> ownMapping(const ModifierCombination& combination) const;

    ButtonsPageServices m_services;
    int m_button;
    std::function<void()> m_closeCallback;
    QList<ModifierCombination> m_combinations;
    QList<ModifierCombinationRow*> m_rows;
    CoalescedRefresh* m_refresh;
    QLabel* m_title;
    QAbstractButton* m_close;
    QPointer<QDialog> m_actionSheet;
    bool m_closing = false;
};

// How the mouse map makes this sheet: a button, the map's close callback (it forgets the
// button) and a widget of the window the sheet lies over → the sheet, over the services that
// `services` gives at that moment.
std::function<Sheet*(MouseButton button, std::function<void()> close, QWidget* presenter)>
modifierMappingSheetFactory(std::function<ButtonsPageServices()> services);
