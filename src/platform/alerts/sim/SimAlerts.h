#pragma once

#include "platform/alerts/Alerts.h"

#include <deque>
#include <mutex>
#include <vector>

// Records every alert and answers it: the next queued answer, else `defaultAnswer`.
class SimAlerts final : public Alerts {
public:
    int runModal(const AlertRequest& alert) override
    {
        std::lock_guard lock(m_mutex);
        shown.push_back(alert);
        if (answers.empty())
            return defaultAnswer;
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
