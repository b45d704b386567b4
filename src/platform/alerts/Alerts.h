#pragma once

#include <QString>
#include <QStringList>

enum class AlertStyle { warning, informational, critical };

// A modal alert: a title, an informative text and its buttons, first button the default.
struct AlertRequest {
    AlertStyle style = AlertStyle::warning;
    QString title;
    QString text;
    QStringList buttons;
};

// Modal alerts. Main thread only.
class Alerts {
public:
    virtual ~Alerts() = default;
    // Brings the program to the front, shows the alert and waits for the answer: the index
    // of the button pressed, or -1 when it was closed without one.
    virtual int runModal(const AlertRequest& alert) = 0;
};
