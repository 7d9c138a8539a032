#pragma once

#include "app/Controls.h"
#include "app/Devices.h"
#include "app/GameState.h"

#include <QString>

namespace velmora {

class Bitmap;
class Clock;

// What every subsystem gets a reference to: the one GameState, the form's named controls, the game clock, the
// devices, and the few services all handlers share. Subsystems keep nothing of their own across events.
class GameContext {
public:
    GameContext(GameState& state, Controls& controls, Clock& clock, Devices devices = {});

    GameState& state;
    Controls& controls;
    Clock& clock;
    Devices devices;

    // Shows `text` in the warning callout, fully visible for `ticks` ticks of WarningTimer, then fading.
    void ShowWarning(const QString& text, int ticks) const;
    // Loads the named pack picture into `target`; a missing or unreadable picture leaves it unchanged and warns.
    void LoadAsset(Bitmap& target, const QString& name) const;
    // Asks the audio heartbeat to play sound segment `segment` on its next tick; the last request wins.
    void RequestEffect(int segment) const;
};

} // namespace velmora
