/*
 * Answers the shell's requests without showing any window: a popover, editor or pointer-window
 * request becomes a line of text that record() keeps in `calls` and writes to the debug log.
 * Copying text is the exception, as it changes the clipboard itself.
 */
#include "actions/ShellStandIns.h"

#include "diagnostics/DebugLog.h"
#include "platform/pasteboard/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

void ShellStandIn::record(const QString& call)
{
    calls << call;
    // Trimmed after the append, so the 51st call pushes out the first and 50 remain.
    if (calls.size() > kKeptCalls)
        calls.removeFirst();
    DebugLog::log(DebugLogCategory::ui, call + QStringLiteral(" (not available yet)"));
}

void ShellStandIn::showScreenshotPopover(const QString& path)
{
    record(QStringLiteral("screenshot popover ") + path);
}

void ShellStandIn::showTextDetectedPopover(const std::optional<QString>& text)
{
    // -1 stands for no text at all, which keeps it apart from an empty text, recorded as 0.
    record(QStringLiteral("text detected popover chars=%1").arg(text ? text->size() : -1));
}

void ShellStandIn::showTranslatePopover(const std::optional<QString>& text)
{
    record(QStringLiteral("translate popover chars=%1").arg(text ? text->size() : -1));
}

void ShellStandIn::showRecognizingPopover(const QString& label)
{
    record(QStringLiteral("recognizing popover ") + label);
}

bool ShellStandIn::copyTextToPasteboard(const QString& text)
{
    // The given pasteboard reports whether the text was taken. On the Qt path below, true says
    // only that a clipboard was there to receive it.
    if (m_pasteboard) {
        m_pasteboard->clearContents();
        return m_pasteboard->setString(text);
    }
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

void ShellStandIn::openScreenshotEditor(const QImage&, QPointF, const QString& savePath)
{
    record(QStringLiteral("screenshot editor ") + savePath);
}

void ShellStandIn::showWindowAtPointer(PointerWindow window, QPointF point)
{
    record(QStringLiteral("%1 at %2,%3")
               .arg(window == PointerWindow::emojiPicker ? QStringLiteral("emoji picker")
                                                         : QStringLiteral("clipboard manager"))
               .arg(point.x())
               .arg(point.y()));
}
