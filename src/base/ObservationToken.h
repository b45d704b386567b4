#pragma once

#include "base/Subscription.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Stands for one observation: destroying (or resetting) the token ends it. Move-only.
using ObservationToken = Subscription;

// The tokens an owner keeps for exactly as long as it lives: a member of the owner, so that
// destroying the owner cancels every token tied to it, in the order they were tied.
class ObservationTokens {
public:
    using Tie = quint64;

    ObservationTokens() = default;
    ObservationTokens(const ObservationTokens&) = delete;
    ObservationTokens& operator=(const ObservationTokens&) = delete;
    ~ObservationTokens()
    {
        for (Entry& entry : m_entries)
            entry.token.reset();
    }

    // From now on the owner keeps the token.
    Tie tie(ObservationToken token)
    {
        m_entries.push_back({++m_lastTie, std::move(token)});
        return m_lastTie;
    }
    // Hands the token back without cancelling it: the observation then ends when its new
    // holder lets it go. An unknown tie answers an empty token.
    ObservationToken untie(Tie tie)
    {
        const auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [tie](const Entry& e) { return e.tie == tie; });
        if (it == m_entries.end())
            return {};
        ObservationToken token = std::move(it->token);
        m_entries.erase(it);
        return token;
    }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        Tie tie;
        ObservationToken token;
    };
    std::vector<Entry> m_entries;
    Tie m_lastTie = 0;
};

// The observers of one kind of change, as the observed object keeps them. Each add() answers
// the token of that observer. The token holds the list weakly: cancelling it after the
// observed object is gone, or a second time, does nothing. Main thread only.
template <class... Args>
class ObserverList {
public:
    [[nodiscard]] ObservationToken add(std::function<void(Args...)> observer)
    {
        const quint64 id = ++m_state->lastId;
        m_state->observers.push_back(
            {id, std::make_shared<std::function<void(Args...)>>(std::move(observer))});
        return ObservationToken([weak = std::weak_ptr<State>(m_state), id] {
            if (const std::shared_ptr<State> state = weak.lock())
                std::erase_if(state->observers, [id](const auto& entry) { return entry.first == id; });
        });
    }

    // Calls every observer; one added or removed meanwhile takes effect from the next call.
    void notify(const Args&... args) const
    {
        const auto observers = m_state->observers;
        for (const auto& entry : observers)
            (*entry.second)(args...);
    }

    std::size_t size() const { return m_state->observers.size(); }

private:
    struct State {
        quint64 lastId = 0;
        std::vector<std::pair<quint64, std::shared_ptr<std::function<void(Args...)>>>> observers;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
