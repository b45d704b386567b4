#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QVBoxLayout;
class Screens;
class SystemLog;
class Workspace;
struct ConflictingProgram;

// The window behind the home window's other-vendor banner: how to stop a program that takes
// the same devices (stop and disable it, or leave the device out of its configuration),
// "Open Its Settings" and "Cancel". One instance, made and centred on first use, hidden (never
// deleted) on close and shown again where it was, with the steps of the program it is shown
// for. "Open Its Settings" opens the program's settings (or documentation) where they exist,
// and moves the window, over 0.2 s, to the right edge of the available area of the screen that
// holds its centre (y kept); on no screen it stays. Without such a place the button is hidden.
class LogitechOptionsDisableWindow : public QWidget {
    Q_OBJECT
public:
    struct Services {
        Screens& screens;
        SystemLog& systemLog;
        Workspace& workspace;
        QString subsystem;
        QString appName;
        QString home;  // the user's home folder, for settings kept there
    };
    explicit LogitechOptionsDisableWindow(Services services);

    // Shows the window for `program`, raised and active; centres it only the first time.
    void present(const ConflictingProgram& program);
    void openAccessibilitySettings();

    QPushButton* openButton() const { return m_open; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPropertyAnimation* moveAnimation() const { return m_move; }
    // Where the last move goes (or went).
    QPoint targetPosition() const;
    // What the open button opens for the program shown; empty when nothing.
    const QString& settingsPath() const { return m_settingsPath; }

private:
    Services m_services;
    QLabel* m_heading;
    QLabel* m_sentence;
    QVBoxLayout* m_steps;
    QPushButton* m_open;
    QPushButton* m_cancel;
    QPropertyAnimation* m_move;
    QString m_settingsPath;
    bool m_placed = false;
};
