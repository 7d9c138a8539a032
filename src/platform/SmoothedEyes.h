#pragma once

#include "platform/OneEuroFilter.h"

#include <QPointF>

#include <cstdint>

namespace velmora {

// Tuned on a webcam's 640 × 480 picture at 30 frames a second, where dlib's eye centres tremble by about a pixel
// on a still face. A still eye's cut-off of 1 Hz takes that down to about a third of a pixel without the picture
// seeming to float behind the face when it starts to move.
inline constexpr double EyeMinCutoffHz = 1.0;
// A head turned at a child's pace moves the eyes some 200 pixels a second: the cut-off then rises to 1 + 200 × 0.05
// = 11 Hz, about 15 ms of lag, under half a frame.
inline constexpr double EyeSpeedBeta = 0.05;
// The speed is smoothed at the filter authors' recommended 1 Hz, so a single trembling sample does not open the
// filter.
inline constexpr double EyeSpeedCutoffHz = 1.0;

// Both eyes of a tracked face passed through one-euro filters, each coordinate on its own.
class SmoothedEyes {
public:
    SmoothedEyes();

    // Takes the eyes seen at `timeMs`; afterwards left() and right() are the smoothed eyes.
    void add(QPointF left, QPointF right, std::int64_t timeMs);
    // Forgets the eyes seen: the next ones are taken as they are.
    void reset();
    QPointF left() const { return m_left; }
    QPointF right() const { return m_right; }

private:
    OneEuroFilter m_filters[4];
    QPointF m_left;
    QPointF m_right;
};

} // namespace velmora
