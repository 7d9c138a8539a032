/*
 * Runs face following on one worker thread between two newest-value slots. offer() fills the frame
 * slot and wakes the worker, work() passes what it takes to trackOne(), and takeResult() empties
 * the result slot. m_mutex guards the stop and busy flags and is held around each use of the frame
 * slot.
 */
#include "platform/FaceTracker.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace velmora {

// m_worker is declared last, so the thread starts only once the members it uses are built.
FaceTracker::FaceTracker(FaceDetector& detector)
    : m_follower(detector)
    , m_worker([this] { work(); })
{
}

FaceTracker::~FaceTracker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

void FaceTracker::offer(TrackerFrame frame)
{
    ++m_offered;
    if (m_failed) {
        ++m_dropped;
        return;
    }
    {
        // Under the lock, so that the worker cannot fall asleep between looking and waiting.
        const std::lock_guard lock(m_mutex);
        if (m_frames.put(std::move(frame)))
            ++m_dropped;
    }
    m_wake.notify_one();
}

bool FaceTracker::takeResult(TrackerResult& result)
{
    if (!m_results.take(result))
        return false;
    m_takenArrivalMs = result.arrivalMs;
    return true;
}

bool FaceTracker::waitUntilIdle(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(
        lock, std::chrono::milliseconds(timeoutMs), [this] { return !m_busy && !m_frames.waiting(); });
}

void FaceTracker::work()
{
    for (;;) {
        TrackerFrame frame;
        {
            std::unique_lock lock(m_mutex);
            m_busy = false;
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_stopping || m_frames.waiting(); });
            if (m_stopping)
                return;
            m_frames.take(frame);
            // Set under the same lock as the take, so waitUntilIdle() cannot find the slot empty
            // and miss the frame in hand.
            m_busy = true;
        }
        trackOne(frame);
    }
}

void FaceTracker::trackOne(const TrackerFrame& frame)
{
    if (m_failed)
        return;
    TrackerResult result;
    result.frameSize = frame.picture.size();
    result.arrivalMs = frame.arrivalMs;
    try {
        result.face = m_follower.Track(frame);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora: face tracking stopped, the live picture stays as filmed: %s\n", error.what());
        m_failed = true;
    }
    // A frame whose tracking threw still counts here and yields a result without a face.
    ++m_tracked;
    m_results.put(std::move(result));
}

} // namespace velmora
