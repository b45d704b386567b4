#pragma once

#include "platform/alerts/SavePanels.h"

#include <deque>
#include <vector>

// Records every panel and answers from a script: the next queued path (an empty one cancels),
// else a cancel.
class SimSavePanels final : public SavePanels {
public:
    std::optional<QString> runModal(const SavePanelRequest& request) override
    {
        shown.push_back(request);
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }

    std::vector<SavePanelRequest> shown;
    std::deque<QString> answers;
};
