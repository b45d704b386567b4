#pragma once

#include "base/Scheduler.h"
#include "platform/translation/SystemTranslation.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// One scripted answer: a response, or a failure with `error` as its description, delivered
// after `delay` on the platform's (virtual) clock.
struct SimSystemTranslationAnswer {
    SystemTranslationResponse response;
    std::optional<QString> error;
    std::chrono::milliseconds delay{0};
};

// The system translation service in tests: records every request and answers from a script,
// in order; with the script used up it fails each request. Unavailable unless `available` is
// set.
class SimSystemTranslation final : public SystemTranslation {
public:
    struct Request {
        QString text;
        QString targetLanguage;
    };

    explicit SimSystemTranslation(Scheduler& scheduler) : m_scheduler(&scheduler) {}

    bool isAvailable() const override { return available; }
    void translate(const QString& text, const QString& targetLanguage, Queue queue,
                   std::function<void(SystemTranslationResult)> completion) override;

    void answer(SimSystemTranslationAnswer answer);
    std::vector<Request> requests() const;

    bool available = false;

private:
    Scheduler* m_scheduler;
    mutable std::mutex m_mutex;
    std::deque<SimSystemTranslationAnswer> m_script;
    std::vector<Request> m_requests;
};
