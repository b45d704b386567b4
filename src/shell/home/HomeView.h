#pragma once

#include "ui/kit/GradientBackgroundModifier.h"
#include "shell/home/DeviceCards.h"
#include "shell/home/HomePages.h"
#include "shell/home/HomeViewState.h"
#include "shell/home/SettingsButtonView.h"
#include "shell/home/SettingsTransfer.h"

#include <QStackedWidget>
#include <QWidget>

class AccessibilityPermissionBanner;

class HomeBanner;
class LanguageManager;
class LanguageSelectorView;
class QLabel;
class QVBoxLayout;
class Scheduler;
class WindowServer;
class WindowVisibleTimer;

// A page pushed over the home grid: a back control and the page's title above its content.
class HomePage : public QWidget {
    Q_OBJECT
public:
    HomePage(const QString& title, QWidget* content, QWidget* parent = nullptr);
    QString title() const;
    QAbstractButton* backButton() const { return m_back; }
    QWidget* content() const { return m_content; }

signals:
    void backRequested();

private:
    QLabel* m_title;
    QAbstractButton* m_back;
    QWidget* m_content;
};

// The home window's content: the navigation stack whose root is the device grid with the
// banners over its top, the export and import buttons under them and the language and gear
// menus in the bottom-right corner.
class HomeView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        HomeViewState& state;
        Scheduler& scheduler;
        WindowServer& windowServer;
        LanguageManager& languageManager;
        SettingsButtonView::Services settingsMenu;
        SettingsTransfer& transfer;
        const HomePages& pages;
        // The save and open dialogs; empty: the real ones.
        SettingsFileChooser fileChooser;
    };

    explicit HomeView(Services services, QWidget* parent = nullptr);

    HomeViewState& state() const { return m_state; }
    QStackedWidget* navigationStack() const { return m_stack; }
    DeviceSelectionView* deviceSelectionView() const { return m_grid; }
    QWidget* gridPage() const { return m_gridPage; }
    QWidget* bannerStack() const { return m_banners; }
    AccessibilityPermissionBanner* permissionBanner() const { return m_permissionBanner; }
    HomeBanner* updateAvailableBanner() const { return m_updateBanner; }
    HomeBanner* outOfDateBanner() const { return m_outOfDateBanner; }
    HomeBanner* otherVendorBanner() const { return m_otherVendorBanner; }
    HomeBanner* configurationBanner() const { return m_configurationBanner; }
    HomeBanner* helperBanner() const { return m_helperBanner; }
    LanguageSelectorView* languageSelector() const { return m_language; }
    SettingsButtonView* settingsButton() const { return m_settings; }
    ExportButtonView* exportButton() const { return m_export; }
    ImportButtonView* importButton() const { return m_import; }
    // Looks for other programs that take the devices while the grid is in front; none else.
    WindowVisibleTimer* visibleTimer() const { return m_timer; }
    // The page on top of the stack, none while the grid shows.
    HomePage* currentPage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followBanners();
    void followNavigation();
    void placeOverlays();
    QWidget* makePageContent(const DeviceDisplayable& item);

    HomeViewState& m_state;
    const HomePages* m_pages;
    QStackedWidget* m_stack;
    GradientBackgroundModifier* m_gridPage;
    DeviceSelectionView* m_grid;
    QWidget* m_banners;
    QLayout* m_fileRow = nullptr;
    QVBoxLayout* m_bannerLayout;
    AccessibilityPermissionBanner* m_permissionBanner;
    HomeBanner* m_updateBanner;
    HomeBanner* m_outOfDateBanner;
    HomeBanner* m_otherVendorBanner;
    HomeBanner* m_configurationBanner;
    HomeBanner* m_helperBanner;
    QWidget* m_corner;
    LanguageSelectorView* m_language;
    SettingsButtonView* m_settings;
    ExportButtonView* m_export;
    ImportButtonView* m_import;
    Scheduler& m_scheduler;
    WindowServer& m_windowServer;
    WindowVisibleTimer* m_timer = nullptr;
    bool m_appeared = false;
};
