#pragma once

#include "base/Subscription.h"
#include "screenshots/gallery/GalleryServices.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// The two sections of the gallery, by their labels (shown as they are, not translated).
enum class MenuSegment { screenshots, clipboard };
QString menuSegmentLabel(MenuSegment segment);
std::optional<MenuSegment> menuSegmentFrom(const QString& label);

// The gallery's content: the screenshot grid, the clipboard grid, or both behind a two-button
// switch, as the preferences "enableScreenshotManagement" and "enableClipboardHistory" say.
// Each showing starts on the first section on offer; switching sections makes a new grid with
// a new model.
class CombinedMenuGalleryView : public QWidget {
    Q_OBJECT
public:
    explicit CombinedMenuGalleryView(GalleryServices& services, QWidget* parent = nullptr);

    QList<MenuSegment> availableSegments() const;
    MenuSegment selectedSegment() const { return m_selected; }
    void selectSegment(MenuSegment segment);
    // The switch is shown (both sections on offer).
    bool switchShown() const;
    // The grid on show; none when neither section is on offer (or the clipboard's grid is
    // not registered).
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    GalleryServices& m_services;
    MenuSegment m_selected = MenuSegment::screenshots;
    QWidget* m_switch = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
    std::optional<MenuSegment> m_contentSegment;
    bool m_contentMade = false;
    Subscription m_screenshotsPreference;
    Subscription m_clipboardPreference;
};

// The gallery as the status menu's popup holds it: 500 × 350, with the combined view inside.
// Its own showing and hiding post "GalleryMenuDidOpen" and "GalleryMenuDidClose", once each
// per opening and closing, so the grids know whether they are on screen.
class ScreenshotMenuView : public QWidget {
    Q_OBJECT
public:
    explicit ScreenshotMenuView(GalleryServices& services, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {500, 350}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    CombinedMenuGalleryView& combined() { return *m_combined; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GalleryServices& m_services;
    CombinedMenuGalleryView* m_combined = nullptr;
    bool m_open = false;
};
