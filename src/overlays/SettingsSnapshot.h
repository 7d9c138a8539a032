#pragma once

namespace velmora {

struct GameState;

// Keeps the mute state and both volumes as the settings overlay opens, and forgets any earlier camera choice.
void TakeSettingsSnapshot(GameState& state);

// Puts the mute state and both volumes back as the snapshot kept them. Sound that was muted comes back muted with
// nothing kept to unmute to, so a later unmute gives full volume.
void PutBackSettingsSnapshot(GameState& state);

} // namespace velmora
