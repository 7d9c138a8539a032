/*
 * Switches the window between framed and full screen, with GameState carrying the framed size from
 * one call to the other.
 */
#include "game/FullScreen.h"

#include "game/Devices.h"
#include "game/GameState.h"

namespace velmora {

void EnterFullScreen(GameState& state, FormWindow& window)
{
    if (window.isFullScreen())
        return;
    // Read before the switch, while the window still has its framed size and title bar.
    state.SavedWindowSize = window.clientSize();
    state.CaptionHeight = window.captionHeight();
    window.showFullScreen();
}

void LeaveFullScreen(GameState& state, FormWindow& window)
{
    if (!window.isFullScreen())
        return;
    window.showNormalSized(state.SavedWindowSize);
    const QSize screen = window.screenSize();
    const QSize frame = window.frameSize();
    // The frame is measured after the resize: a 1920 wide screen and an 800 wide frame give x =
    // 560.
    window.moveTo({ (screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2 });
    state.CaptionHeight = 0;
}

} // namespace velmora
