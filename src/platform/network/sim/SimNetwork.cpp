/*
 * Records each request and picks its answer under the mutex, then delivers it after the lock is
 * released, so a completion may call send again. Answers leave the script in order, while the
 * fallback is copied and can serve repeatedly.
 */
#include "platform/network/sim/SimNetwork.h"

void SimNetwork::answer(SimNetworkAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(answer));
}

std::vector<NetworkRequest> SimNetwork::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void SimNetwork::send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion)
{
    SimNetworkAnswer answer;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        if (!m_script.empty()) {
            answer = std::move(m_script.front());
            m_script.pop_front();
        } else if (fallback) {
            answer = *fallback;
        } else {
            answer.error = NetworkError{NetworkErrorKind::unavailable, QStringLiteral("no answer scripted")};
        }
    }
    auto deliver = [queue = std::move(queue), completion = std::move(completion), answer, url = request.url,
                    cancellation = request.cancellation]() mutable {
        // Checked when the delivery runs, not when the request is sent: with a 50 ms delay, a
        // cancel at 20 ms replaces the scripted answer. A cancel after the hand-over to the queue
        // has no effect.
        if (cancellation && cancellation->isCancelled())
            answer.error = NetworkError{NetworkErrorKind::cancelled, QStringLiteral("cancelled")};
        queue([completion = std::move(completion), answer = std::move(answer), url = std::move(url)] {
            // An error wins over a status and body set beside it.
            if (answer.error)
                completion(*answer.error);
            else
                completion(NetworkResponse{
                    .status = answer.status, .headers = answer.headers, .body = answer.body, .url = url});
        });
    };
    if (answer.delay.count() > 0)
        m_scheduler->schedule(answer.delay, std::move(deliver));
    else
        deliver();
}
