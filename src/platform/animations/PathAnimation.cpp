/*
 * Computes each position from a snapshot taken at the start, so offsets don't accumulate.
 */
#include "platform/animations/PathAnimation.h"

#include "platform/Node.h"

namespace velmora {

void PathAnimation::prepareRun()
{
    m_origin = target().position();
    m_runPath = m_path;
}

void PathAnimation::applyFraction(double fraction)
{
    // An empty path leaves the target unmoved.
    if (!m_runPath.isEmpty())
        target().setPosition(m_origin + m_runPath.pointAt(fraction));
}

} // namespace velmora
