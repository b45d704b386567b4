#pragma once

#include "textrecognition/translation/TranslatePopoverState.h"

#include <QWidget>

class CapsuleChip;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QToolButton;
class SectionFrame;
class SymbolBadge;
class TranslationSettingsView;

// The content of the translate popover: the recognised text beside its translation, the
// provider and target chips, the copy button, and the settings in place of all that while
// they are open. 360 wide; as tall as its content. It follows its state and writes only
// through it.
class TranslatePopoverView : public QWidget {
    Q_OBJECT
public:
    TranslatePopoverView(TranslationServices services, std::optional<QString> text,
                         std::function<void(bool)> onSettingsVisibilityChanged, QWidget* parent = nullptr);

    TranslatePopoverState& state() { return *m_state; }

    // The parts tests look at and drive.
    SymbolBadge* badge() const { return m_badge; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    QLabel* chipLeadLabel() const { return m_chipLead; }
    CapsuleChip* providerChip() const { return m_providerChip; }
    CapsuleChip* targetChip() const { return m_targetChip; }
    QMenu* providerMenu() const { return m_providerMenu; }
    QMenu* targetMenu() const { return m_targetMenu; }
    QToolButton* settingsButton() const { return m_gear; }
    QToolButton* copyButton() const { return m_copy; }
    QToolButton* toggleButton() const { return m_toggle; }
    QWidget* originalSection() const;
    QWidget* translationSection() const;
    QWidget* progressRow() const { return m_progress; }
    QLabel* sourceFlagLabel() const { return m_sourceFlag; }
    QLabel* originalCollapsedLabel() const { return m_originalCollapsed; }
    QScrollArea* originalScroll() const { return m_originalScroll; }
    QScrollArea* translationScroll() const { return m_translationScroll; }
    QLabel* translationLabel() const { return m_translationText; }
    // The settings form while it is open.
    TranslationSettingsView* settingsView() const { return m_settings; }

    // The two-line form of `text` at `width` in `font`, cut at the end with "…".
    static QString twoLineText(const QString& text, const QFont& font, int width);

private:
    void refresh();
    void fitHeight();
    void showSettingsPage(bool show);
    // Lets the popover's window take the keyboard focus while the settings are open.
    void allowWindowFocus();

    TranslatePopoverState* m_state;
    QWidget* m_main = nullptr;
    SymbolBadge* m_badge = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QWidget* m_chipRow = nullptr;
    QLabel* m_chipLead = nullptr;
    CapsuleChip* m_providerChip = nullptr;
    QLabel* m_ellipsis = nullptr;
    QMenu* m_providerMenu = nullptr;
    QToolButton* m_gear = nullptr;
    SectionFrame* m_original = nullptr;
    QLabel* m_sourceFlag = nullptr;
    QToolButton* m_toggle = nullptr;
    QLabel* m_originalCollapsed = nullptr;
    QScrollArea* m_originalScroll = nullptr;
    QLabel* m_originalFull = nullptr;
    SectionFrame* m_translation = nullptr;
    CapsuleChip* m_targetChip = nullptr;
    QMenu* m_targetMenu = nullptr;
    QToolButton* m_copy = nullptr;
    QScrollArea* m_translationScroll = nullptr;
    QLabel* m_translationText = nullptr;
    QWidget* m_progress = nullptr;
    TranslationSettingsView* m_settings = nullptr;
};
