#pragma once

#include <vector>

namespace velmora {

struct GameState;

// Restores the worn items from the settings file at state.IniPath into the selections of `state`: the hairstyle and
// the dress always, the accessories only when the file's own switch asks for them. Needs the built card type table.
void LoadSavedSettings(GameState& state);

// Writes the worn items back to state.IniPath, touching only the keys whose value differs, and only once the
// start-up load has run (otherwise the file stays exactly as it was). A file that cannot be written is left intact.
void SaveSettings(const GameState& state);

// Every value of `state` that the settings file keeps, in a fixed order: two results differ exactly when a save would
// change the file. Whatever SaveSettings writes must be listed here too.
std::vector<double> SavedValuesOf(const GameState& state);

} // namespace velmora
