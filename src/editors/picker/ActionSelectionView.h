#pragma once

#include "config/schemes/CustomGesture.h"
#include "ui/kit/Binding.h"
#include "ui/kit/Sheet.h"
#include "editors/actions/ActionCatalogue.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include <optional>

class ActionButton;
class ActionCell;
class CustomGestureEditorView;
class DuplicateGestureNamePrompt;
class GestureCell;
class KeystrokeAssignmentSheet;
class MouseDraggableHScrollView;
class OpenPanels;
class PreferenceStore;
class QAbstractButton;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class SystemLog;

// What the action chooser reads and writes besides its binding.
struct ActionSelectionServices {
    PreferenceStore& preferences;  // the custom gestures
    OpenPanels& openPanels;        // "Open File or App"
    SystemLog& systemLog;          // file picker errors
    QString logSubsystem;
};

// Whether a shown item's action counts as the selected one: the same simple action, custom
// gesture id, keystroke (code and flags) or path. Commands and the kinds with a distance are
// never shown as selected.
bool isActionSelected(const MappingAction& itemAction, const MappingAction& selected);

// A new gesture's identifier: a random UUID in upper case without braces.
QString newGestureId();

// The sheet in which every editor chooses one action (900 × 700): "Default" and "Disable" in
// the header, then the catalogue as sections: the gesture tiles in a draggable strip with
// "Create Custom" and the gesture menu, the other sections as grids. A choice writes the
// binding and then closes the sheet; the close button closes without writing. Custom gestures
// are created, edited, duplicated and deleted here, in the store at once.
class ActionSelectionView : public Sheet {
    Q_OBJECT
public:
    static constexpr QSize sheetSize{900, 700};

    ActionSelectionView(QWidget* presenter, Binding<MappingAction> selectedAction, bool hideGestureSection,
                        bool gesturesOnly, const ActionSelectionServices& services);
    ~ActionSelectionView() override;

    // Creates the sheet over `presenter` and presents it.
    static ActionSelectionView* presentOver(QWidget* presenter, Binding<MappingAction> selectedAction,
                                            bool hideGestureSection, bool gesturesOnly,
                                            const ActionSelectionServices& services);

    // Reads the catalogue afresh and updates the sections, keeping the widget of each item.
    void rebuild();
    // Reloads the custom gestures from the store, then rebuilds.
    void reloadCustomGestures();

    const QList<CustomGestureConfig>& customGestures() const { return m_customGestures; }
    ActionButton* defaultEntry() const { return m_defaultEntry; }
    ActionButton* disableEntry() const { return m_disableEntry; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // Shown sections' ids, in order.
    QStringList sectionIds() const;
    // The grid cells and gesture tiles by item id.
    ActionCell* cell(const QString& itemId) const;
    QList<ActionCell*> cells() const;
    GestureCell* tile(const QString& itemId) const;
    QList<GestureCell*> tiles() const;
    // None when the gesture section is hidden or empty.
    MouseDraggableHScrollView* strip() const;
    QAbstractButton* createCustomButton() const;
    QToolButton* gestureMenuButton() const;
    QMenu* gestureMenu() const;
    // The header floating over the top of the scroll area, when one does.
    QWidget* pinnedHeader() const { return m_pinnedHeader; }

    // The sheets this view has open.
    KeystrokeAssignmentSheet* keystrokeSheet() const;
    CustomGestureEditorView* gestureEditor() const;
    // The question asked before a custom gesture is deleted, while it is open.
    QMessageBox* deletePrompt() const { return m_deletePrompt; }
    DuplicateGestureNamePrompt* duplicatePrompt() const;
    std::pair<quint16, quint64> keystrokeToAssign() const { return {m_keystrokeKeyCode, m_keystrokeFlags}; }
    const std::optional<GestureInfo>& duplicateSource() const { return m_duplicateSource; }

    // The commands of the tiles and of the header, as their buttons run them.
    void chooseItem(const ActionItem& item);
    void showGestureEditor(std::optional<CustomGestureConfig> gesture);
    void showDuplicatePrompt(const GestureInfo& source);
    void deleteGesture(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Section;

    void choose(const MappingAction& action);
    void showKeystrokeSheet(const MappingAction& placeholder);
    void showFilePicker();
    void updatePinnedHeader();
    QWidget* makeSectionHeader(const ActionSection& section, QWidget* parent);
    void rebuildGestureMenu(QMenu* menu);
    void fillGrid(Section& section, const ActionSection& source);
    void fillStrip(Section& section, const ActionSection& source);

    Binding<MappingAction> m_selectedAction;
    bool m_hideGestureSection;
    bool m_gesturesOnly;
    ActionSelectionServices m_services;
    QList<CustomGestureConfig> m_customGestures;
    quint16 m_keystrokeKeyCode = 0;
    quint64 m_keystrokeFlags = 0;
    std::optional<GestureInfo> m_duplicateSource;

    ActionButton* m_defaultEntry = nullptr;
    ActionButton* m_disableEntry = nullptr;
    QAbstractButton* m_closeButton;
    QScrollArea* m_scroll;
    QWidget* m_content;
    QVBoxLayout* m_sectionsLayout;
    std::vector<std::unique_ptr<Section>> m_sections;
    QWidget* m_pinnedHeader = nullptr;
    QString m_pinnedSectionId;

    QPointer<KeystrokeAssignmentSheet> m_keystrokeSheet;
    QPointer<CustomGestureEditorView> m_gestureEditor;
    QPointer<DuplicateGestureNamePrompt> m_duplicatePrompt;
    QPointer<QMessageBox> m_deletePrompt;
};
