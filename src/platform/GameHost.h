#pragma once

namespace velmora {

// The keys the game listens to; every other key stays with the window. Undo, Redo and Save are the desktop's
// shortcuts for them (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y; Ctrl+S).
enum class GameKey { Escape, Enter, Back, Undo, Redo, Save };

// The game as the window sees it: the main form implements this and the shell calls it from the window's events.
// Everything runs on the user-interface thread.
class GameHost {
public:
    virtual ~GameHost() = default;

    // The window has been shown (each time it is shown; the game decides what a second show means).
    virtual void shown() { }
    // The drawing area has a new size in view pixels (also the first size, before or after the first show).
    virtual void viewResized(int width, int height) { (void)width, (void)height; }
    // A game key went down.
    virtual void onKeyDown(GameKey key) { (void)key; }
    // A game key came up.
    virtual void onKeyUp(GameKey key) { (void)key; }
    // The player or the game asked to close the window; false keeps it open.
    virtual bool closeRequested() { return true; }
    // The close went through; the window closes after this returns.
    virtual void closed() { }
    // The desktop session or the system ends the program now (logout, a termination signal): keep everything of the
    // player's and ask nothing; the program ends after this returns.
    virtual void endingNow() { }
};

} // namespace velmora
