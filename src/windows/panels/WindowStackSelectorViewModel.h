#pragma once

#include "windows/panels/OverlayPanelViewModel.h"
#include "windows/panels/WindowPanels.h"

#include <QList>

// The stack selector's deck: its rows in stack order and how it appears and goes.
class WindowStackSelectorViewModel final : public OverlayPanelViewModel {
    Q_OBJECT

public:
    explicit WindowStackSelectorViewModel(QObject* parent = nullptr) : OverlayPanelViewModel(0.6, parent) {}

    const QList<StackSelectorRow>& rows() const { return m_rows; }
    void setRows(QList<StackSelectorRow> rows);
    // Sets or clears one row's picture; an index outside the rows changes nothing.
    void setRowImage(int index, QImage image);

private:
    QList<StackSelectorRow> m_rows;
};
