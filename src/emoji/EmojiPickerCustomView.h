#pragma once

#include "emoji/EmojiSearch.h"

#include <QCache>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class EmojiTable;
class EmojiHistoryManager;

// The picker's grid: section headers and ten columns of 35-point cells, painted directly.
// Every emoji has one running index over all sections; `selected` is one of them. Hovering
// selects, a click selects the cell under the pointer and commits.
class EmojiPickerCustomView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 10;
    static constexpr int kCell = 35;
    static constexpr int kMargin = 10;
    static constexpr int kHeader = 24;

    EmojiPickerCustomView(const EmojiTable& table, const EmojiHistoryManager& history,
                          QWidget* parent = nullptr);

    const QString& searchTerm() const { return m_searchTerm; }
    // Stores the term, selects 0, rebuilds the sections, scrolls to the top and redraws.
    void setSearchTerm(const QString& term);
    // The same for the current term (the history is read again).
    void refresh();
    // Moves the selection, wrapping around the running index; scrolls it into view.
    void select(qsizetype index);
    qsizetype selected() const { return m_selected; }
    // The emoji of all sections in running-index order.
    std::vector<Emoji> shownEmojis();
    // Hands the selected emoji to `onCommit`, then `onClear` and an empty term.
    void commitSelection();
    const std::optional<EmojiCache>& filterCache() const { return m_filterCache; }

    // Geometry of a cache, in view coordinates (y down).
    static std::optional<qsizetype> indexAtPoint(const EmojiCache& cache, QPointF point);
    static std::optional<QPoint> cellOrigin(const EmojiCache& cache, qsizetype index);
    static int contentHeight(const EmojiCache& cache);

    std::function<void(const Emoji&)> onCommit;
    std::function<void()> onClear;
    // Whether to draw for a dark desktop; read at every paint.
    std::function<bool()> isDark;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuild();
    QRect cellRect(qsizetype index) const;
    void scrollToVisible(const QRect& rect, bool top);
    const QPixmap& glyph(const QString& character, qreal ratio);

    const EmojiTable& m_table;
    const EmojiHistoryManager& m_history;
    qsizetype m_selected = 0;
    std::optional<EmojiCache> m_filterCache;
    QString m_searchTerm;
    QFont m_emojiFont;
    QFont m_headerFont;
    QCache<QString, QPixmap> m_glyphs;  // each emoji drawn in a cell, by pixel ratio
};
