#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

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

class QMessageBox;

class QtAlerts final : public Alerts {
public:
    int runModal(const AlertRequest& alert) override;
    // The message box that runModal shows, its buttons in the request's order.
    static std::unique_ptr<QMessageBox> makeBox(const AlertRequest& alert);
};

// Records every alert and answers it: the next queued answer, else `defaultAnswer`.
class SimAlerts final : public Alerts {
public:
    int runModal(const AlertRequest& alert) override {
        std::lock_guard lock(m_mutex);
        shown.push_back(alert);
        if (answers.empty()) return defaultAnswer;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<AlertRequest> shown;
    std::deque<int> answers;
    int defaultAnswer = 0;

private:
    std::mutex m_mutex;
};
