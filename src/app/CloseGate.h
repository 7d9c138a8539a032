#pragma once

#include "platform/GameHost.h"

namespace velmora {

class ExitQuestion;
class GameContext;
class GrownUpGate;

// The one gate every close goes through (the window's close button, Escape, hardware Back), and the keys: before
// play the window closes at once; during play the exit question comes first, and a running camera is shut down before
// the window may close. The grown-up corner answers first: in kiosk mode its gate stands before every close, and a
// resting child's game closes at once. Enter switches full screen on and off, except in kiosk mode.
class CloseGate {
public:
    CloseGate(const GameContext& context, const ExitQuestion& question, const GrownUpGate& gate)
        : m_context(context)
        , m_question(question)
        , m_gate(gate)
    {
    }

    // Binds the camera shutdown's timer.
    void Bind() const;

    // A close was asked for; true lets the window close.
    bool Form3DCloseQuery() const;
    // One tick of the camera shutdown before a close: the camera goes off, and a few ticks later the close is asked
    // for again.
    void ExitCameraTimerTimer() const;
    // Escape asks to close; Enter switches full screen and puts the right background back.
    void Form3DKeyDown(GameKey key) const;
    // Hardware Back during play puts the exit question up.
    void Form3DKeyUp(GameKey key) const;
    // Full screen on, keeping the window's size to come back to, or off, back to that size, centred on the screen.
    void ToggleFullScreen() const;

private:
    const GameContext& m_context;
    const ExitQuestion& m_question;
    const GrownUpGate& m_gate;
};

} // namespace velmora
