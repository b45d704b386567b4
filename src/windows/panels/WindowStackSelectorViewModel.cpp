/*
 * Stores the deck's rows and emits changed after each accepted change; a picture for an unknown
 * row is dropped without a signal.
 */
#include "windows/panels/WindowStackSelectorViewModel.h"

void WindowStackSelectorViewModel::setRows(QList<StackSelectorRow> rows)
{
    m_rows = std::move(rows);
    emit changed();
}

void WindowStackSelectorViewModel::setRowImage(int index, QImage image)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].windowImage = std::move(image);
    emit changed();
}
