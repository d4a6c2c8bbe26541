#pragma once

#include <cstddef>
#include <deque>

namespace Platform {

// What a simulation was sent, oldest first. Only the latest entries are kept, so a long run stays flat in memory.
template <class T>
class Recording {
public:
    static constexpr std::size_t Capacity = 64;

    void Add(T Entry) {
        if (m_Entries.size() == Capacity) {
            m_Entries.pop_front();
        }
        m_Entries.push_back(std::move(Entry));
    }

    const std::deque<T>& GetEntries() const { return m_Entries; }
    void Clear() { m_Entries.clear(); }

private:
    std::deque<T> m_Entries;
};

}  // namespace Platform
