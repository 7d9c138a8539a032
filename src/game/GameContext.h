#pragma once

#include "game/Controls.h"
#include "game/Devices.h"
#include "game/GameState.h"
#include "game/IconClicks.h"

#include <QString>

namespace velmora {

class Bitmap;
class CameraLayoutPort;
class CameraSettingsPort;
class Clock;
class GameServices;

// What every subsystem gets a reference to: the one GameState, the form's named controls, the game clock, the
// devices, the camera, and the few services all handlers share. Subsystems keep nothing of their own across events.
class GameContext {
public:
    GameContext(GameState& state, Controls& controls, Clock& clock, IconClicks& clicks, Devices devices = {});

    GameState& state;
    Controls& controls;
    Clock& clock;
    // What a tap on each icon does; the owners register, the press protocol calls.
    IconClicks& clicks;
    Devices devices;
    // The camera as the layout and the cards see it; null while the game has no camera.
    CameraLayoutPort* Camera = nullptr;
    // The camera as the settings overlay sees it; null while the game has no camera.
    CameraSettingsPort* CameraSettings = nullptr;

    // The shared services the form fills in; until it does, the three calls below do nothing.
    const GameServices* Services = nullptr;

    // Shows `text` in the warning callout, fully visible for `ticks` ticks of WarningTimer, then fading.
    void ShowWarning(const QString& text, int ticks) const;
    // Loads the named pack picture into `target`; a missing or unreadable picture leaves it unchanged and warns.
    void LoadAsset(Bitmap& target, const QString& name) const;
    // Lays the whole screen out again for the current view (the form's resize handler, run on demand).
    void LayOutAgain() const;
    // The child changed the doll (an item, a colour, a drag of a colour control ended): a step of the undo history.
    void DollChanged() const;
    // Asks the audio heartbeat to play sound segment `segment` on its next tick; the last request wins.
    void RequestEffect(int segment) const;
};

} // namespace velmora
