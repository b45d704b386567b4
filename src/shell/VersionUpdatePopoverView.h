#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class SoftwareUpdateState;
class VersionRequirement;

// The version-update popover's content, 240 × 110: a found update or a required one, with
// Later and Update. Its texts follow both states while it is up.
class VersionUpdatePopoverView : public QWidget {
    Q_OBJECT
public:
    VersionUpdatePopoverView(VersionRequirement& versionCheckState, SoftwareUpdateState& softwareUpdateState,
                             QString appName, std::function<void()> onUpdate, std::function<void()> onDismiss,
                             QWidget* parent = nullptr);

    QString titleText() const;
    QString messageText() const;
    QString updateButtonText() const;

private:
    void refresh();

    VersionRequirement& m_versionCheckState;
    SoftwareUpdateState& m_softwareUpdateState;
    QString m_appName;
    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_later = nullptr;
    QPushButton* m_update = nullptr;
};
