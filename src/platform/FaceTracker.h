#pragma once

#include "platform/FaceFollower.h"
#include "platform/NewestValue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace velmora {

// What the tracker saw in one frame.
struct TrackerResult {
    // The followed face in the shown frame's pixels, or none.
    std::optional<DetectedFace> face;
    QSize frameSize;
    std::int64_t arrivalMs = 0;
};

// Follows the face in the live camera picture on a worker thread of its own. It takes only the newest frame: a frame
// offered while it works replaces the one waiting, which is dropped, never queued. Its results wait in a newest-value
// hand-over for the user-interface thread to take. A detector that throws stops the tracking for good, with one line
// on standard error; the frames offered after that are dropped.
class FaceTracker {
public:
    explicit FaceTracker(FaceDetector& detector);
    // Stops the worker, after the frame it is on.
    ~FaceTracker();
    FaceTracker(const FaceTracker&) = delete;
    FaceTracker& operator=(const FaceTracker&) = delete;

    // Hands `frame` to the worker in place of any frame still waiting.
    void offer(TrackerFrame frame);
    // Moves the result of the newest frame tracked since the last take into `result`; false when there is none.
    bool takeResult(TrackerResult& result);
    // The arrival time of the frame whose result was taken last (0 before any): the age of what the game shows, for
    // the benchmark that times a frame from its arrival to the paint its alignment reaches. User-interface thread.
    std::int64_t takenArrivalMs() const { return m_takenArrivalMs; }
    // Waits until every frame offered so far is tracked or dropped, for at most `timeoutMs`; true when it is. For
    // tests and tools that step through frames.
    bool waitUntilIdle(int timeoutMs);
    // The detector threw: nothing is tracked any more.
    bool failed() const { return m_failed; }

    // Frames offered, dropped for a newer one, and tracked, since the tracker began.
    std::uint64_t framesOffered() const { return m_offered; }
    std::uint64_t framesDropped() const { return m_dropped; }
    std::uint64_t framesTracked() const { return m_tracked; }

private:
    void work();
    void trackOne(const TrackerFrame& frame);

    FaceFollower m_follower;
    NewestValue<TrackerFrame> m_frames;
    NewestValue<TrackerResult> m_results;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_stopping = false;
    bool m_busy = false;
    std::atomic<bool> m_failed = false;
    std::atomic<std::uint64_t> m_offered = 0;
    std::atomic<std::uint64_t> m_dropped = 0;
    std::atomic<std::uint64_t> m_tracked = 0;
    std::int64_t m_takenArrivalMs = 0;
    std::thread m_worker;
};

} // namespace velmora
