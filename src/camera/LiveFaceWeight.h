#pragma once

#include "platform/FaceTracker.h"

#include <QPointF>

#include <cstdint>
#include <optional>
#include <utility>

namespace velmora {

struct LiveFaceState;

// A face that goes missing for a moment (a hand before it, a turn away) keeps the picture where it is this long, so
// that the picture does not jump back and forth.
inline constexpr std::int64_t LostFaceHoldMs = 500;
// Then the picture eases back to the plain one over this long; a face found again eases in as long.
inline constexpr std::int64_t AlignmentEaseMs = 500;

// Starts following afresh at `nowMs`: the plain picture, no eyes known.
void ForgetLiveFace(LiveFaceState& face, std::int64_t nowMs);

// Takes the tracker's `news` of a frame (none when nothing new came) at `nowMs`: a face's eyes go through the
// smoothing, and the weight rises while a face was seen within LostFaceHoldMs (a face stays seen until the tracker
// reports a frame without it) and falls after.
void StepLiveFace(LiveFaceState& face, const std::optional<TrackerResult>& news, std::int64_t nowMs);

// The eyes the shown picture is aligned by: the smoothed eyes, drawn toward the doll's own eyes `dollLeft` and
// `dollRight` as the eased weight falls; none while the weight is 0 (the plain picture).
std::optional<std::pair<QPointF, QPointF>> ShownEyes(const LiveFaceState& face, QPointF dollLeft, QPointF dollRight);

} // namespace velmora
