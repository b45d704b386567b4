/*
 * Sends each popover to the status item when one is set and to the fallback otherwise. The pointer
 * is tested at each call, so a change counts from the next popover on; it is not owned, so it must
 * not outlive the status item.
 */
#include "app/StatusItemShell.h"

#include "shell/StatusItem.h"

void StatusItemShell::showScreenshotPopover(const QString& path)
{
    if (m_statusItem)
        m_statusItem->showScreenshotPopover(path);
    else
        m_fallback.showScreenshotPopover(path);
}

void StatusItemShell::showTextDetectedPopover(const std::optional<QString>& text)
{
    if (m_statusItem)
        m_statusItem->showTextDetectedPopover(text);
    else
        m_fallback.showTextDetectedPopover(text);
}

void StatusItemShell::showTranslatePopover(const std::optional<QString>& text)
{
    if (m_statusItem)
        m_statusItem->showTranslatePopover(text);
    else
        m_fallback.showTranslatePopover(text);
}

void StatusItemShell::showRecognizingPopover(const QString& label)
{
    if (m_statusItem)
        m_statusItem->showRecognizingPopover(label);
    else
        m_fallback.showRecognizingPopover(label);
}
