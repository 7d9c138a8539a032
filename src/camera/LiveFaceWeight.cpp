#include "camera/LiveFaceWeight.h"

#include "game/state/CameraState.h"

#include <algorithm>

namespace velmora {

namespace {

// Smoothstep: starts and ends gently, so neither the easing in nor the letting go starts with a jolt.
double Eased(double weight)
{
    return weight * weight * (3 - 2 * weight);
}

} // namespace

void ForgetLiveFace(LiveFaceState& face, std::int64_t nowMs)
{
    face.Eyes.reset();
    face.EyesKnown = false;
    face.Weight = 0;
    face.LastSeenMs = nowMs;
    face.LastStepMs = nowMs;
}

void StepLiveFace(LiveFaceState& face, const std::optional<TrackerResult>& news, std::int64_t nowMs)
{
    // The face counts as seen until the tracker says it is gone: a slow tracker's silence is no loss. Seen at the last
    // step, LastSeenMs is that step's time.
    const bool seenLastStep = face.LastSeenMs == face.LastStepMs;
    if (news && news->face) {
        if (!face.EyesKnown)
            face.Eyes.reset();
        face.Eyes.add(news->face->LeftEyePosition, news->face->RightEyePosition, news->arrivalMs);
        face.EyesKnown = true;
        face.LastSeenMs = nowMs;
    } else if (!news && seenLastStep) {
        face.LastSeenMs = nowMs;
    }
    const bool holding = face.EyesKnown && nowMs - face.LastSeenMs <= LostFaceHoldMs;
    const double change = double(std::max<std::int64_t>(0, nowMs - face.LastStepMs)) / AlignmentEaseMs;
    face.Weight = holding ? std::min(1.0, face.Weight + change) : std::max(0.0, face.Weight - change);
    // Let go of the eyes once the picture is plain again: a face found later is not smoothed from where this one was.
    if (!holding && face.Weight == 0)
        face.EyesKnown = false;
    face.LastStepMs = nowMs;
}

std::optional<std::pair<QPointF, QPointF>> ShownEyes(const LiveFaceState& face, QPointF dollLeft, QPointF dollRight)
{
    if (!face.EyesKnown || face.Weight <= 0)
        return std::nullopt;
    const double weight = Eased(face.Weight);
    return std::pair { dollLeft + weight * (face.Eyes.left() - dollLeft),
        dollRight + weight * (face.Eyes.right() - dollRight) };
}

} // namespace velmora
