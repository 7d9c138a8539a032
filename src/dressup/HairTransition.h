#pragma once

namespace velmora {

class GameContext;

// How long the old hairstyle takes to blur into the new one, in milliseconds.
inline constexpr int TransitionDurationMs = 1500;

// Binds the transition's timer to TransitionEffectTimerTimer.
void BindHairTransition(const GameContext& context);

// Starts blurring the shown hairstyle into NextHairBitmap; the viewer keeps the old picture until the end.
void StartHairTransition(const GameContext& context);

// The transition tick: advances the blur with the time elapsed; after TransitionDurationMs it stops, shows the
// coloured-hair layer and puts ColouredHairBitmap into the viewer.
void TransitionEffectTimerTimer(const GameContext& context);

} // namespace velmora
