/*
 * Smooths the positions of two eyes with four independent filters, one per coordinate, and keeps
 * the latest results for reading.
 */
#include "platform/SmoothedEyes.h"

namespace velmora {

SmoothedEyes::SmoothedEyes()
    : m_filters { { EyeMinCutoffHz, EyeSpeedBeta, EyeSpeedCutoffHz }, { EyeMinCutoffHz, EyeSpeedBeta, EyeSpeedCutoffHz },
        { EyeMinCutoffHz, EyeSpeedBeta, EyeSpeedCutoffHz }, { EyeMinCutoffHz, EyeSpeedBeta, EyeSpeedCutoffHz } }
{
}

void SmoothedEyes::add(QPointF left, QPointF right, std::int64_t timeMs)
{
    // Filters 0 and 1 hold the left eye's history, 2 and 3 the right's; swapping them would mix
    // the eyes.
    m_left = QPointF(m_filters[0].filter(left.x(), timeMs), m_filters[1].filter(left.y(), timeMs));
    m_right = QPointF(m_filters[2].filter(right.x(), timeMs), m_filters[3].filter(right.y(), timeMs));
}

void SmoothedEyes::reset()
{
    for (OneEuroFilter& filter : m_filters)
        filter.reset();
}

} // namespace velmora
