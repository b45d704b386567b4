#pragma once

#include "ui/state/SettingsState.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

// One row of the settings window's sidebar: an optional 14-pixel picture and a title, 30
// pixels high and as wide as the sidebar. Selected (white on the accent colour) while the
// window's page is its own. A click selects its page on the next turn of the main loop.
class SidebarItem : public QAbstractButton {
    Q_OBJECT
public:
    SidebarItem(SettingsState& state, SettingsState::Navigation id, std::optional<QString> imageName,
                const QString& text, QWidget* parent = nullptr);

    SettingsState::Navigation id() const { return m_id; }
    bool isSelected() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SettingsState* m_state;
    SettingsState::Navigation m_id;
    std::optional<QString> m_imageName;
};

// The settings window's sidebar: the Scrolling, Pointer, Buttons and General rows.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    explicit Sidebar(SettingsState& state, QWidget* parent = nullptr);
    const QList<SidebarItem*>& items() const { return m_items; }

private:
    QList<SidebarItem*> m_items;
};
