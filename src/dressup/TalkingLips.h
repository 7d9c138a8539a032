#pragma once

namespace velmora {

class GameContext;
struct Controls;

// Plays the talking lips once: the 43 frames of the lips strip in a second.
void PlayLips(const Controls& ui);

// Binds the tap on the lips to LipsRectangleClick.
void BindTalkingLips(const GameContext& context);

// A tap on the lips: counts as a press, the lips talk and the kiss sounds.
void LipsRectangleClick(const GameContext& context);

// The lips talk and the kiss sounds, as for a tap on them, but nothing was pressed: the press guard is left alone.
void PlayLipsSample(const GameContext& context);

} // namespace velmora
