#pragma once

#include "base/Scheduler.h"
#include "platform/network/Network.h"

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// One scripted answer: a response, or an error when `error` is set, delivered after `delay`
// on the platform's (virtual) clock.
struct SimNetworkAnswer {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    std::optional<NetworkError> error;
    std::chrono::milliseconds delay{0};
};

// The network in tests: records every request and answers from a script, in order; once the
// script is used up, `fallback` answers (an "unavailable" error unless set). An answer with no
// delay is handed to the caller's queue at once; one with a delay when the scheduler reaches
// it, or as a cancelled error when the caller cancelled the request before then.
class SimNetwork final : public Network {
public:
    explicit SimNetwork(Scheduler& scheduler) : m_scheduler(&scheduler) {}

    bool isAvailable() const override { return available; }
    void send(NetworkRequest request, CompletionQueue queue, NetworkCompletion completion) override;

    void answer(SimNetworkAnswer answer);
    std::vector<NetworkRequest> requests() const;

    bool available = true;
    std::optional<SimNetworkAnswer> fallback;

private:
    Scheduler* m_scheduler;
    mutable std::mutex m_mutex;
    std::deque<SimNetworkAnswer> m_script;
    std::vector<NetworkRequest> m_requests;
};
