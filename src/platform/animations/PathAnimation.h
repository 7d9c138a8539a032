#pragma once

#include "platform/animations/AnimationPath.h"
#include "platform/animations/TimedAnimation.h"

#include <QPointF>

namespace velmora {

// Moves its target along a path (TPathAnimation): the target's Position becomes the Position it had at the start
// plus the path's point at the animation's fraction, evenly along the path's length.
class PathAnimation : public TimedAnimation {
public:
    PathAnimation(Clock& clock, Node& target)
        : TimedAnimation(clock, target)
    {
    }

    // The path to follow, edited in place (Clear, MoveTo, LineTo); a change applies from the next start.
    AnimationPath& path() { return m_path; }
    const AnimationPath& path() const { return m_path; }

protected:
    void prepareRun() override;
    void applyFraction(double fraction) override;

private:
    AnimationPath m_path;
    AnimationPath m_runPath;
    QPointF m_origin;
};

} // namespace velmora
