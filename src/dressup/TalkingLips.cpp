/*
 * Starts the lips animation and asks for the kiss sound; a tap also restarts the press stopwatch
 * first, then takes the same path as PlayLipsSample.
 */
#include "dressup/TalkingLips.h"

#include "audio/GameAudio.h"
#include "game/GameContext.h"
#include "platform/Nodes.h"
#include "platform/animations/BitmapListAnimation.h"

namespace velmora {

void PlayLips(const Controls& ui)
{
    ui.LipsBitmapListAnimation->start();
}

void BindTalkingLips(const GameContext& context)
{
    // The handler captures the context by reference, so the context must outlive it.
    context.controls.LipsRectangle->onClick = [&context](Node&) { LipsRectangleClick(context); };
}

void LipsRectangleClick(const GameContext& context)
{
    context.state.PressStopwatch.restart();
    PlayLipsSample(context);
}

void PlayLipsSample(const GameContext& context)
{
    PlayLips(context.controls);
    context.RequestEffect(KissEffect);
}

} // namespace velmora
