#pragma once

#include <QWidget>

class QPropertyAnimation;
class QPushButton;
class Screens;
class SystemLog;

// The window behind the home window's other-vendor banner: four steps for switching the other
// vendor's mouse software off, "Open Accessibility Settings" and "Cancel". One instance, made
// and centred on first use, hidden (never deleted) on close and shown again where it was.
// "Open Accessibility Settings" has no settings pane to open here: it logs the press as
// unavailable and moves the window, over 0.2 s, to the right edge of the available area of
// the screen that holds its centre (y kept); on no screen it stays.
class LogitechOptionsDisableWindow : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Screens& screens;
        SystemLog& systemLog;
        QString subsystem;
        QString appName;
    };
    explicit LogitechOptionsDisableWindow(Services services);

    // Shows the window, raised and active; centres it only the first time.
    void present();
    void openAccessibilitySettings();

    QPushButton* openButton() const { return m_open; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPropertyAnimation* moveAnimation() const { return m_move; }
    // Where the last move goes (or went).
    QPoint targetPosition() const;

private:
    Services m_services;
    QPushButton* m_open;
    QPushButton* m_cancel;
    QPropertyAnimation* m_move;
    bool m_placed = false;
};
