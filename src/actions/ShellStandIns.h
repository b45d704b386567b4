#pragma once

#include "actions/ActionShell.h"

#include <QStringList>

class Pasteboard;

// Stands in for the parts of the program that are not there yet: the pasteboard is the real
// clipboard (the platform's, where given, which says whether a copy took); the popovers, the editor and the pointer windows are recorded in
// `calls` (the most recent ones) and written to the debug log as not available.
class ShellStandIn final : public ActionShell {
public:
    explicit ShellStandIn(Pasteboard* pasteboard = nullptr) : m_pasteboard(pasteboard) {}

    void showScreenshotPopover(const QString& path) override;
    void showTextDetectedPopover(const std::optional<QString>& text) override;
    void showTranslatePopover(const std::optional<QString>& text) override;
    void showRecognizingPopover(const QString& label) override;
    bool copyTextToPasteboard(const QString& text) override;
    void openScreenshotEditor(const QImage& image, QPointF point, const QString& savePath) override;
    void showWindowAtPointer(PointerWindow window, QPointF point) override;

    static constexpr qsizetype kKeptCalls = 50;
    QStringList calls;

private:
    void record(const QString& call);

    Pasteboard* m_pasteboard = nullptr;
};
