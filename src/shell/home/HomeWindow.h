#pragma once

#include "shell/home/HomeView.h"

#include <QWidget>

// The program's main window: 800 x 600, a title and a close button only (neither resizable
// nor minimizable), titled with the program's name, centred when created. Closing only hides
// it; the same window, with its view's state, comes back when shown again.
class HomeWindow : public QWidget {
    Q_OBJECT
public:
    HomeWindow(const QString& appName, HomeView::Services services, QWidget* parent = nullptr);

    HomeView* homeView() const { return m_view; }
    // Shows the window, raised and activated.
    void showAndActivate();

private:
    HomeView* m_view;
};
