#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// A window as the selectors list it.
struct SelectorWindow {
    QRectF bounds;  // global, top-left origin
    QString ownerName;
    bool isMinimized = false;

    friend bool operator==(const SelectorWindow&, const SelectorWindow&) = default;
};

// The window stack selector and the window browser, as the held gestures drive them. Window
// management registers the real one. Indices are positions in the list last answered by
// stackWindows() or browseWindows(). Main thread.
class WindowSelectors {
public:
    virtual ~WindowSelectors() = default;

    // The current desktop's on-screen windows, front to back.
    virtual QList<SelectorWindow> stackWindows() = 0;
    // Shows the stack panel for the last stack list and starts taking the windows' pictures;
    // each picture carries the showing it was taken for, so that pictures of an earlier
    // showing never reach a later one.
    virtual void showStackSelector(int selectedIndex, QPointF point) = 0;
    virtual void setStackSelection(int index) = 0;
    virtual void raiseStackWindow(int index) = 0;
    virtual void dismissStackSelector(QRectF towards) = 0;
    virtual void hideStackSelector() = 0;

    // The windows of every desktop on the screen under `point`, the minimised ones included.
    virtual QList<SelectorWindow> browseWindows(QPointF point) = 0;
    virtual void showBrowseOverlay(int selectedIndex, QPointF point) = 0;
    virtual std::optional<int> nearestBrowseCard(double x) const = 0;
    virtual void setBrowseSelection(int index) = 0;
    // Restores a minimised window, raises any other.
    virtual void restoreBrowseWindow(int index) = 0;
    // No target for a minimised window: the overlay fades.
    virtual void dismissBrowseOverlay(std::optional<QRectF> towards) = 0;
    virtual void hideBrowseOverlay() = 0;
};

// No windows to select: until window management registers its selectors, and in benchmarks.
class NoWindowSelectors final : public WindowSelectors {
public:
    QList<SelectorWindow> stackWindows() override { return {}; }
    void showStackSelector(int, QPointF) override {}
    void setStackSelection(int) override {}
    void raiseStackWindow(int) override {}
    void dismissStackSelector(QRectF) override {}
    void hideStackSelector() override {}
    QList<SelectorWindow> browseWindows(QPointF) override { return {}; }
    void showBrowseOverlay(int, QPointF) override {}
    std::optional<int> nearestBrowseCard(double) const override { return std::nullopt; }
    void setBrowseSelection(int) override {}
    void restoreBrowseWindow(int) override {}
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    void hideBrowseOverlay() override {}
};
