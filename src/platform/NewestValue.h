#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace velmora {

// The hand-over of one value from the thread that makes it to the thread that uses it. It holds at most one value:
// a value put while the last one still waits replaces it, so the maker never waits for the user and nothing queues.
template <class T> class NewestValue {
public:
    // Stores `value` in place of any waiting one; true when a waiting value was dropped for it.
    bool put(T value)
    {
        // The dropped value is released outside the lock: freeing a large picture is slow.
        T dropped;
        bool replaced = false;
        {
            const std::lock_guard lock(m_mutex);
            dropped = std::exchange(m_value, std::move(value));
            replaced = m_waiting;
            m_waiting = true;
        }
        return replaced;
    }
    // Moves the waiting value into `value`; false when none waits.
    bool take(T& value)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_waiting)
            return false;
        value = std::exchange(m_value, T());
        m_waiting = false;
        return true;
    }
    // The waiting value, taken out; nothing when none waits.
    std::optional<T> take()
    {
        T value;
        if (!take(value))
            return std::nullopt;
        return value;
    }
    // True while a value waits.
    bool waiting() const
    {
        const std::lock_guard lock(m_mutex);
        return m_waiting;
    }

private:
    mutable std::mutex m_mutex;
    T m_value {};
    bool m_waiting = false;
};

} // namespace velmora
