#pragma once

#include "platform/FaceDetector.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <cstdint>
#include <optional>

namespace velmora {

// The longer side of the copy a tracked frame is searched on. dlib's detector finds faces from about 80 pixels across,
// which a face held up to a webcam still is on a copy this small, and a search there takes a fifth of one on 800.
inline constexpr int TrackedCopyLength = 400;
// A full search runs at least this often while a face is followed: it catches the follower drifting off the face,
// and a face that came nearer the doll.
inline constexpr std::int64_t FullSearchIntervalMs = 1000;

// One camera frame for the tracker, taken by value.
struct TrackerFrame {
    QImage picture;
    // The frame is shown mirrored: the face is searched and reported as shown.
    bool mirrored = false;
    // Where, in the shown frame's pixels, the wanted face's eyes should be (the doll's eyes): of several faces the
    // one whose eyes are nearest is followed.
    QPointF wantedEyes;
    // When the frame arrived, on the game's clock.
    std::int64_t arrivalMs = 0;
};

// Follows one face through a run of frames: a full search on a small copy when it has no face or a second has passed,
// otherwise the landmark model on the last face's box. Not thread-safe: one worker drives it.
class FaceFollower {
public:
    explicit FaceFollower(FaceDetector& detector)
        : m_detector(detector)
    {
    }

    // The face followed in `frame`, in the shown frame's pixels, or none. Lets through what the detector throws.
    std::optional<DetectedFace> Track(const TrackerFrame& frame);
    // Full searches run so far.
    int searches() const { return m_searches; }

private:
    std::optional<DetectedFace> Search(const QImage& copy, QPointF wantedEyes, std::int64_t timeMs);
    std::optional<DetectedFace> Follow(const QImage& copy);

    FaceDetector& m_detector;
    // The face last followed, in pixels of the small copy.
    std::optional<DetectedFace> m_last;
    std::int64_t m_lastSearchMs = 0;
    QSize m_frameSize;
    int m_searches = 0;
};

} // namespace velmora
