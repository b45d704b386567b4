#pragma once

#include "editors/picker/ActionSelectionView.h"
#include "editors/mousemap/ModifierMappingSheetFactory.h"
#include "editors/mousemap/MouseMapOperations.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class ButtonsSettingsState;
class CoalescedRefresh;
class ConfigurationState;
class ConnectionLinesView;
class DeviceState;
class LeftClickModifierCard;
class MouseButtonInfoCard;
class PulsingWaveButton;
class Scheduler;
class Sheet;

// The picture of the current mouse with a pulsing hot-spot on each of its five buttons, a card
// per button telling what it does in the scheme being edited (or that it inherits it), and
// lines from the cards to their hot-spots. A tap on a hot-spot or card edits the button: the
// action choice when the button has a plain mapping, else the modifier-combination sheet; the
// left button's card lists its Ctrl and Alt combinations, each edited with the gestures-only
// choice.
//
// Contract:
// - As wide as its row and 520 high plus 8 above and below; clear behind. Its layers (picture,
//   lines, hot-spots, cards) are child widgets placed by their centres in the map area.
// - Every change of the button settings (a device switch, an application chosen, a mapping
//   changed anywhere) rebuilds the map once, on the next turn of the main loop; a rebuild whose
//   reads create the edited scheme causes one more, never a loop. A resize lays it out at once.
// - Without a registered modifier-combination sheet a tap that would open it writes a line to
//   the debug log and leaves no button selected.
// - The hot-spots' rings run only while the map is shown.
class MouseMapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAreaHeight = 520;
    static constexpr int kVerticalPadding = 8;

    struct Services {
        ButtonsSettingsState& state;
        DeviceState& deviceState;
        ConfigurationState& configuration;
        // The action choice's services; its custom gestures are those the cards show.
        ActionSelectionServices actionSelection;
        Scheduler& scheduler;
        // None, or empty: no sheet is registered.
        const ModifierMappingSheetFactory* modifierMappingSheet = nullptr;
    };

    explicit MouseMapView(Services services, QWidget* parent = nullptr);
    ~MouseMapView() override;

    MouseMapOperations& operations() { return m_operations; }
    // The layers' parent, as large as the map; the map area lies kVerticalPadding below its top.
    QWidget* area() const { return m_area; }
    QWidget* picture() const { return m_picture; }
    ConnectionLinesView* lines() const { return m_lines; }
    PulsingWaveButton* hotSpot(MouseButton button) const { return m_hotSpots[std::size_t(button)]; }
    LeftClickModifierCard* leftCard() const { return m_leftCard; }
    // None for the left button.
    MouseButtonInfoCard* card(MouseButton button) const { return m_cards[std::size_t(button)]; }
    // The open sheets, if any.
    Sheet* modifierMappingSheet() const { return m_modifierSheet; }
    ActionSelectionView* actionSelectionSheet() const { return m_actionSheet; }

    int rebuildCount() const { return m_rebuildCount; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void tap(MouseButton button);
    void tapSlot(quint64 modifierFlags);
    void presentSheets();
    void openActionSelection();

    Services m_services;
    MouseMapOperations m_operations;
    CoalescedRefresh* m_refresh;
    QWidget* m_area;
    QWidget* m_picture;
    ConnectionLinesView* m_lines;
    std::array<PulsingWaveButton*, 5> m_hotSpots{};
    LeftClickModifierCard* m_leftCard;
    std::array<MouseButtonInfoCard*, 5> m_cards{};
    QPointer<Sheet> m_modifierSheet;
    QPointer<ActionSelectionView> m_actionSheet;
    bool m_rebuilding = false;
    int m_rebuildCount = 0;
};
