#pragma once

#include "config/schemes/ButtonMapping.h"
#include "input/devices/Device.h"
#include "settings/mouse/TouchpadDirections.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class ButtonsSettingsState;
struct ActionSelectionServices;
class CoalescedRefresh;
class Preferences;
class QAbstractButton;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWheelEvent;
class QWindow;
class Scheduler;

// The touchpad page: two-finger scrolls made while one modifier key is held, one action per
// key and direction, stored as scroll-direction mappings of the scheme the buttons state edits,
// with a live view of the direction of the scrolls made over the program's window.
//
// Contract:
// - Reads show the merged mappings of the buttons state's selection and application: a
//   direction's assignment is the first mapping for that direction whose switch for the key
//   is on, whatever else it holds.
// - assignAction() removes every such mapping from the edited scheme's own list, appends the
//   new one (scroll, the key's switch, repeat by the action's rule, the action) unless the
//   action is "Default", and stores the sorted list, also when nothing changed; the pad and
//   the rows are built anew on the next main-loop turn.
// - While the page is shown, an event filter on its window reads every wheel event and never
//   consumes or changes one; a detected direction is shown on the next main-loop turn and the
//   line goes back to idle 2 s after it appeared (scheduler time), however many events follow.
// - Main thread only.
class TouchpadView : public QWidget {
    Q_OBJECT
public:
    using ActionPicker = std::function<QDialog*(QWidget* page, const ButtonMapping::Action& current,
                                                std::function<void(const ButtonMapping::Action&)> chosen)>;

    struct Services {
        ButtonsSettingsState& state;
        Scheduler& scheduler;
        const Preferences& preferences;
        // Opens the action picker over the page, starting at `current`; it calls `chosen` with
        // the action the user picks, and gives the sheet (none when it shows none). Empty: no
        // picker.
        ActionPicker pickAction;
    };

    // The action selection sheet with its gesture section hidden.
    static ActionPicker actionSelectionPicker(ActionSelectionServices services);

    static constexpr std::chrono::milliseconds kDetectionShown{2000};

    TouchpadView(DevicePtr device, Services services, QWidget* parent = nullptr);
    ~TouchpadView() override;

    const DevicePtr& device() const { return m_device; }
    ModifierKey selectedModifier() const { return m_selectedModifier; }
    void setSelectedModifier(ModifierKey key);
    const std::optional<ScrollDirection>& selectedDirection() const { return m_selectedDirection; }
    // Opens the action picker for the direction; closing it without a choice ends the
    // selection and writes nothing.
    void selectDirection(ScrollDirection direction);
    QDialog* actionPicker() const { return m_picker; }
    const std::optional<ScrollDirection>& detectedDirection() const { return m_detectedDirection; }
    quint64 refreshTrigger() const { return m_refreshTrigger; }

    QList<ButtonMapping> mergedMappings() const;
    std::optional<ButtonMapping> assignedMapping(ScrollDirection direction) const;
    void assignAction(const ButtonMapping::Action& action, ScrollDirection direction);
    // What the picker starts at for the direction: the assignment's action, else "Default".
    ButtonMapping::Action currentAction(ScrollDirection direction) const;
    // Judges one wheel event; the event is left as it is.
    void handleWheelEvent(const QWheelEvent& event);

    // Whether the page watches its window's events now.
    bool isMonitoring() const { return !m_monitored.isNull(); }

    // The key selector's and the pad's buttons carry the property "marked" (selected key,
    // assigned direction).
    QAbstractButton* keyButton(ModifierKey key) const;
    QAbstractButton* padButton(ScrollDirection direction) const;
    QAbstractButton* rowButton(ScrollDirection direction) const;
    QLabel* detectionText() const { return m_detectionText; }
    QLabel* howToText() const { return m_howTo; }
    QScrollArea* scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildAssignments();
    void refresh();
    void showDetection(std::optional<ScrollDirection> direction);
    void startMonitoring();
    void stopMonitoring();

    DevicePtr m_device;
    Services m_services;
    CoalescedRefresh* m_refresh;
    ModifierKey m_selectedModifier = ModifierKey::control;
    std::optional<ScrollDirection> m_selectedDirection;
    std::optional<ScrollDirection> m_detectedDirection;
    quint64 m_refreshTrigger = 0;
    quint64 m_detectionTimer = 0;
    QPointer<QWindow> m_monitored;
    QPointer<QDialog> m_picker;

    QScrollArea* m_scroll;
    std::array<QAbstractButton*, 4> m_keyButtons{};
    QWidget* m_padArea;
    std::array<QAbstractButton*, 4> m_padButtons{};
    QWidget* m_detectionLine;
    QLabel* m_detectionIcon;
    QLabel* m_detectionText;
    QLabel* m_howTo;
    QWidget* m_rowsArea;
    QVBoxLayout* m_rowsLayout;
    std::array<QAbstractButton*, 4> m_rowButtons{};
    std::array<QLabel*, 4> m_rowTitles{};
};
