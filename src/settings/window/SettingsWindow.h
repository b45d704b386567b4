#pragma once

#include "ui/state/SettingsState.h"
#include "settings/window/DevicePicker.h"
#include "settings/window/GeneralSettings.h"
#include "settings/window/SettingsPages.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class SchemeState;
class Sidebar;
class TintedBlur;

// The frame every settings page draws in: the scheme indicator first on a device page, then
// the page's content, or "No device selected." centred while there is no device (nor the
// default mouse) to edit. The content is built again when a device is chosen or lost.
class DetailView : public QWidget {
    Q_OBJECT
public:
    DetailView(bool schemeSpecific, std::function<QWidget*()> content, SchemeState& schemeState,
               std::function<QWidget*()> schemeIndicator, QWidget* parent = nullptr);

    bool schemeSpecific() const { return m_schemeSpecific; }
    QWidget* schemeIndicator() const { return m_indicator; }
    // The page's content, none while the message shows.
    QWidget* content() const { return m_content; }
    QLabel* noDeviceLabel() const { return m_noDevice; }

private:
    void follow();

    bool m_schemeSpecific;
    std::function<QWidget*()> m_makeContent;
    SchemeState* m_schemeState;
    QWidget* m_indicator = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_noDevice = nullptr;
    std::optional<bool> m_shownSelection;
};

// The settings window's content: the 200-pixel sidebar on its tinted background beside the
// page that `navigation` chooses (nothing while none is chosen).
class Settings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        SettingsState& state;
        SchemeState& schemeState;
        DeviceIndicatorState& deviceIndicatorState;
        DevicePickerSheet::Services picker;
        GeneralSettings::Services general;
        const SettingsPages& pages;
    };

    explicit Settings(Services services, QWidget* parent = nullptr);

    Sidebar* sidebar() const { return m_sidebar; }
    QWidget* sidebarColumn() const { return m_column; }
    // The page shown, none while no page is chosen.
    DetailView* detail() const { return m_detail; }

private:
    void follow();

    Services m_services;
    QWidget* m_column;
    Sidebar* m_sidebar;
    DetailView* m_detail = nullptr;
    QWidget* m_detailArea;
};

// The settings window: 850 x 600, a title and a close button only, titled with the program's
// name, centred when created. Closing only hides it; its page lives in SettingsState.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(const QString& appName, Settings::Services services, QWidget* parent = nullptr);
    Settings* settings() const { return m_settings; }
    void showAndActivate();

private:
    Settings* m_settings;
};
