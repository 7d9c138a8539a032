#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace velmora {

// The hand-over of a result from a worker thread to the UI thread, which polls it on its timer: it holds at most
// one value, a newer one replacing a waiting one, so the worker never waits for the UI.
template <class T> class NewestValue {
public:
    // Stores `value` in place of any waiting one.
    void put(T value)
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting = std::move(value);
    }
    // The waiting value, taken out; nothing when none waits.
    std::optional<T> take()
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_waiting, std::nullopt);
    }

private:
    std::mutex m_mutex;
    std::optional<T> m_waiting;
};

} // namespace velmora
