/*
 * Answers translation requests from a script: each call is recorded and takes the oldest unused
 * answer under one mutex, then goes to the caller's queue at once or, with a positive delay,
 * through the scheduler. Pairing happens at the call, so an answer must be scripted before its
 * request.
 */
#include "platform/translation/sim/SimSystemTranslation.h"

void SimSystemTranslation::answer(SimSystemTranslationAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(answer));
}

std::vector<SimSystemTranslation::Request> SimSystemTranslation::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void SimSystemTranslation::translate(const QString& text, const QString& targetLanguage, Queue queue,
                                     std::function<void(SystemTranslationResult)> completion)
{
    SimSystemTranslationAnswer answer;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(Request{text, targetLanguage});
        if (!m_script.empty()) {
            answer = std::move(m_script.front());
            m_script.pop_front();
        } else {
            answer.error = QStringLiteral("no answer scripted");
        }
    }
    auto deliver = [queue = std::move(queue), completion = std::move(completion), answer]() mutable {
        queue([completion = std::move(completion), answer = std::move(answer)] {
            if (answer.error)
                completion(SystemTranslationResult::failure(*answer.error));
            else
                completion(answer.response);
        });
    };
    // The lock is released by now, so a queue that runs its work inline lets the completion call
    // back into this object without deadlock.
    if (answer.delay.count() > 0)
        m_scheduler->schedule(answer.delay, std::move(deliver));
    else
        deliver();
}
