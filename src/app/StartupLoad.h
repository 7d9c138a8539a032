#pragma once

#include "assets/EarlyDecode.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmora {

class GameContext;

// The steps of the start-up load that need objects only the form holds (its players, its camera, its handlers).
// A step left empty is skipped.
struct StartupLoadSteps {
    // Lists the camera resolutions, right after the pack has opened.
    std::function<void()> BuildResolutionList;
    // Puts the players, the volume bars and the mute icon on the sound the saved settings restored.
    std::function<void()> ShowSavedVolumes;
    // Reads the sound segment table, once the doll frame is set.
    std::function<void()> LoadEffectSegmentTable;
    // Binds the start picture's click handler, as the picture becomes clickable.
    std::function<void()> BindStartImageClick;
    // Hands over the start-up pictures decoded before the load began, from the pack the load opened.
    std::function<std::vector<NamedPicture>()> TakeDecodedEarly;
};

// Every pack picture the load below decodes before the start picture takes taps.
std::vector<QString> StartupPictureNames();

// The one long start-up load run by the first show of the window. Clears any earlier message, opens the picture pack,
// reads the saved selections, measures the view, sets the start background and the doll frame, fills every control
// with its picture and makes the start picture clickable, in that order. Stops early, with the pack's warning up and
// AssetsLoaded still false, when the pack is missing or damaged. Returns whether the load ran to its end.
bool LoadStartupAssets(const GameContext& context, const StartupLoadSteps& steps = {});

} // namespace velmora
