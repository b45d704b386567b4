#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

// A map that keeps at most `capacity` entries, dropping the least recently used one. Reading
// an entry makes it the most recently used. Not thread-safe.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : m_capacity(capacity) {}

    std::optional<Value> get(const Key& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return std::nullopt;
        m_order.splice(m_order.begin(), m_order, it->second);
        return it->second->second;
    }

    void put(const Key& key, Value value)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            it->second->second = std::move(value);
            m_order.splice(m_order.begin(), m_order, it->second);
            return;
        }
        m_order.emplace_front(key, std::move(value));
        m_index.emplace(key, m_order.begin());
        if (m_order.size() > m_capacity) {
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
    }

    void clear()
    {
        m_order.clear();
        m_index.clear();
    }

    std::size_t size() const { return m_order.size(); }
    // Calls `visit(value)` for each entry, most recent first, without making any more recent.
    template <class Visit>
    void forEach(Visit visit)
    {
        for (auto& entry : m_order)
            visit(entry.second);
    }
    bool contains(const Key& key) const { return m_index.count(key) != 0; }

private:
    std::size_t m_capacity;
    std::list<std::pair<Key, Value>> m_order;  // most recent first
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> m_index;
};
