#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>
#include <sys/types.h>

class DesktopColorScheme;
class EmojiHistoryManager;
class EmojiPickerCustomView;
class EmojiTable;
class QLineEdit;
class QScrollArea;
class TintedBlur;
struct Emoji;
struct Platform;

// The emoji picker: a small frameless window above the others with a search field over the
// emoji grid. It opens at the pointer, searches as the user types, and a pick (Return, a
// click) hides it, records the emoji in the history and, 0.1 s later, types the emoji into
// the application that was in front when it opened. Losing the focus hides it; the query
// stays and is selected at the next opening.
class EmojiPickerWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 370;  // ten 35-point columns between 10-point margins
    static constexpr int kHeight = 600;
    static constexpr int kMargin = 10;
    static constexpr int kSearchHeight = 30;

    EmojiPickerWindow(Platform& platform, const EmojiTable& table, EmojiHistoryManager& history,
                      QWidget* parent = nullptr);
    ~EmojiPickerWindow() override;

    // Opens with the top-left corner at the pointer (X11; under Wayland the compositor places
    // it). `point`: the pointer (global, top-left origin), used when the pointer cannot be read
    // again.
    void showAt(QPointF point);
    // Refreshes the grid, focuses the field and selects its text.
    void focusSearchField();
    // Return: commits the selection (if any) and hides.
    void onEnter();
    void hidePicker();

    QLineEdit* textField() const { return m_textField; }
    EmojiPickerCustomView* customView() const { return m_customView; }
    QScrollArea* scroll() const { return m_scroll; }
    // The process that was in front when the picker opened: where picks are typed.
    std::optional<pid_t> targetProcess() const { return m_target; }
    // Draws as on a dark desktop regardless of the desktop (for pictures of the window).
    void setDarkOverride(std::optional<bool> dark);
    bool isDark() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void commit(const Emoji& emoji);
    void applyAppearance();

    Platform& m_platform;
    EmojiHistoryManager& m_history;
    TintedBlur* m_background = nullptr;
    QWidget* m_searchBarContainer = nullptr;
    QLineEdit* m_textField = nullptr;
    QScrollArea* m_scroll = nullptr;
    EmojiPickerCustomView* m_customView = nullptr;
    DesktopColorScheme* m_colorScheme = nullptr;
    std::optional<pid_t> m_target;
    std::optional<bool> m_darkOverride;
    bool m_wasActive = false;
};
