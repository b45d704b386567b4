#pragma once

#include "platform/alerts/OpenPanels.h"

#include <deque>

// Answers each panel at once from a script: the next queued answer, else a cancel. Counts
// the panels shown and the windows they were shown over.
class SimOpenPanels final : public OpenPanels {
public:
    struct Answer {
        enum class Kind { path, cancel, error } kind = Kind::cancel;
        QString text;  // the path, or the error's message

        static Answer chosen(QString path) { return {Kind::path, std::move(path)}; }
        static Answer cancelled() { return {Kind::cancel, {}}; }
        static Answer failed(QString message) { return {Kind::error, std::move(message)}; }
    };

    void open(QWindow* window, std::function<void(OpenPanelResult)> done) override
    {
        shownOver.push_back(window);
        Answer answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        switch (answer.kind) {
        case Answer::Kind::path:
            done(OpenPanelResult(std::optional<QString>(answer.text)));
            break;
        case Answer::Kind::cancel:
            done(OpenPanelResult(std::optional<QString>()));
            break;
        case Answer::Kind::error:
            done(OpenPanelResult(Error{answer.text}));
            break;
        }
    }

    std::deque<Answer> answers;
    std::deque<QWindow*> shownOver;
};
