#pragma once

#include "ui/kit/Binding.h"
#include "ui/state/InstalledApp.h"

#include <QAbstractButton>
#include <QIcon>
#include <QList>
#include <QScrollArea>
#include <QSet>
#include <QString>

#include <optional>

class ConfigurationState;
class DeviceState;
class QVBoxLayout;
class RunningApplications;
class Scheduler;
class SchemeState;
class WindowServer;
class WindowVisibleTimer;
class WorkspaceApplications;
struct Scheme;

// The identifiers of the applications that have button mappings of their own for the
// selection: a scheme counts when its only condition names an application, it holds at least
// one mapping and its device matcher fits the selection (for the default mouse: exactly the
// category mouse, without vendor and product ids). Empty without a selection.
QSet<QString> appsWithMappings(const QList<Scheme>& schemes, const DeviceState& deviceState);

// Sorts by name as the selector lists them: the names in canonical composition compared code
// point by code point (no locale rules, so upper case comes before lower case); equal names
// keep their order.
void sortAppsByName(QList<InstalledApp>& apps);

// Where the selector finds its applications.
struct AppSelectorSources {
    ConfigurationState& configuration;
    DeviceState& deviceState;
    SchemeState& schemeState;  // the installed applications and the language of their names
    WorkspaceApplications& workspaceApplications;
    RunningApplications& runningApplications;
};

// One rebuild of the selector's list: the applications with mappings, then the other running
// ones, then the other installed ones, each group sorted by name and every application once.
// A running application is listed when it shows among the user's applications and an
// applications folder describes it; the folders' other entries follow.
QList<InstalledApp> selectorApps(const AppSelectorSources& sources);

// One button of the selector: a 40 x 40 tile with the icon (at its icon size, at most 38 x 38)
// and the name under it.
class AppIconButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kTileSize = 40;
    static constexpr int kIconSize = 38;
    static constexpr int kMaximumNameWidth = 60;

    AppIconButton(QIcon icon, QString name, bool isSelected, bool hasMappings, QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    bool isSelected() const { return m_isSelected; }
    bool hasMappings() const { return m_hasMappings; }
    void setMarks(bool isSelected, bool hasMappings);
    // The colour the name is drawn in.
    QColor nameColor() const;
    // The name as drawn: one line, cut at the end to fit.
    QString shownName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont nameFont() const;
    int nameWidth() const;

    QString m_name;
    bool m_isSelected;
    bool m_hasMappings;
};

// The column of application buttons beside the mouse page: "Global" (the scheme for all
// applications), then the applications, the ones with mappings first and green. A click
// writes the choice into the binding (none for "Global"); nothing is written into the
// configuration. The list is rebuilt at once when the window becomes visible and every 2 s
// while it stays visible; selection and green marks follow every change of the configuration
// and the device selection, and refresh() (for a change of the bound selection).
class AppSelectorView : public QScrollArea {
    Q_OBJECT
public:
    struct Services {
        AppSelectorSources sources;
        Scheduler& scheduler;
        WindowServer& windowServer;
    };

    AppSelectorView(Services services, Binding<std::optional<QString>> selectedApp,
                    QList<InstalledApp> availableApps, int horizontalPadding, QWidget* parent = nullptr);

    const QList<InstalledApp>& availableApps() const { return m_availableApps; }
    QSet<QString> appsWithMappings() const;
    void loadApps();
    // Shows the bound selection and the green marks again.
    void refresh();

    AppIconButton* globalButton() const { return m_global; }
    const QList<AppIconButton*>& appButtons() const { return m_buttons; }
    WindowVisibleTimer* visibleTimer() const { return m_timer; }

private:
    void rebuildButtons();

    Services m_services;
    Binding<std::optional<QString>> m_selectedApp;
    QList<InstalledApp> m_availableApps;
    QWidget* m_column;
    QVBoxLayout* m_layout;
    AppIconButton* m_global;
    QList<AppIconButton*> m_buttons;
    WindowVisibleTimer* m_timer;
};
