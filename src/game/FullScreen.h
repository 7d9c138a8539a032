#pragma once

namespace velmora {

class FormWindow;
struct GameState;

// Full screen on, keeping the window's size to come back to and the caption height the view measure needs; nothing
// when the window is full screen already.
void EnterFullScreen(GameState& state, FormWindow& window);
// Full screen off, back to the kept size, centred on the screen; nothing when the window is not full screen.
void LeaveFullScreen(GameState& state, FormWindow& window);

} // namespace velmora
