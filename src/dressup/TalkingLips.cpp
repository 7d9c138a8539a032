#include "dressup/TalkingLips.h"

#include "app/GameContext.h"
#include "audio/GameAudio.h"
#include "platform/animations/BitmapListAnimation.h"

namespace velmora {

void PlayLips(const Controls& ui)
{
    ui.LipsBitmapListAnimation->start();
}

void LipsRectangleClick(const GameContext& context)
{
    context.state.PressStopwatch.restart();
    PlayLips(context.controls);
    context.RequestEffect(KissEffect);
}

} // namespace velmora
