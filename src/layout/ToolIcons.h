#pragma once

namespace velmora {

class GameContext;

// Sizes the panel icons (skin, hair and eye colour, settings), the photo icon and the tools icon to the tool layer
// and centres each on its slot around the doll; the icons that fly with the panel get their home records.
void PlaceToolIcons(const GameContext& context);

// The same for the settings set (about, sound, camera, camera switch), which shares the panel set's top slots.
void PlaceSettingsIcons(const GameContext& context);

} // namespace velmora
