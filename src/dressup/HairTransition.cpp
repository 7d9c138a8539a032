/*
 * Blurs the hairstyle on show into the next one by a timer and a stopwatch. StartHairTransition
 * expects NextHairBitmap to be loaded, and ColouredHairBitmap must be ready by the last tick,
 * which puts it into the viewer.
 */
#include "dressup/HairTransition.h"

#include "dressup/DollLayers.h"
#include "game/GameContext.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"
#include "platform/effects/BlurTransitionEffect.h"

namespace velmora {

namespace {

constexpr double FullProgress = 100;

} // namespace

void BindHairTransition(const GameContext& context)
{
    context.controls.TransitionEffectTimer->onTimer = [&context] { TransitionEffectTimerTimer(context); };
}

void StartHairTransition(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    if (BlurTransitionEffect* blur = ui.BlurTransitionEffect) {
        blur->setTarget(state.NextHairBitmap);
        blur->setProgress(0);
        blur->setEnabled(true);
    }
    state.TransitionStopwatch.restart();
    ui.TransitionEffectTimer->setEnabled(true);
}

void TransitionEffectTimerTimer(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    BlurTransitionEffect* blur = ui.BlurTransitionEffect;
    const auto elapsed = state.TransitionStopwatch.elapsedMilliseconds();
    // Progress follows the clock, not a count of ticks, so late ticks do not lengthen the blur:
    // 750 of 1500 ms gives 50.
    if (blur)
        blur->setProgress(static_cast<double>(elapsed) * FullProgress / TransitionDurationMs);
    if (state.TransitionStopwatch.elapsedMilliseconds() <= TransitionDurationMs)
        return;
    state.TransitionStopwatch.stop();
    ui.TransitionEffectTimer->setEnabled(false);
    // Shown whatever the doll wears; ApplyVisibilityRules hides it again under the costume, so
    // that call has to come after this one.
    ui.ColoredHairRectangle->setVisible(true);
    ui.HairImageViewer->setBitmap(state.ColouredHairBitmap);
    if (blur) {
        blur->setEnabled(false);
        // The new hairstyle is on show now; the effect need not hold on to it.
        blur->setTarget(Bitmap());
    }
    ApplyVisibilityRules(context);
}

} // namespace velmora
