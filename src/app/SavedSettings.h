#pragma once

#include "platform/FileReplacement.h"

#include <QString>

#include <vector>

namespace velmora {

class GameContext;
struct GameState;

// Restores the worn items from the settings file at state.IniPath into the selections of `state`: the hairstyle and
// the dress always, the accessories only when the file's own switch asks for them; also both volumes and the mute
// state, full volume and unmuted when the file has none; and the grown-up's choices (GrownUpSettings.h). Needs the
// built card type table.
// Returns why the worn items could not be saved at the end of this run (naming the path at fault), or nothing when
// they can.
QString LoadSavedSettings(GameState& state);

// Writes the worn items, the sound and the grown-up's choices back to state.IniPath, touching only the keys whose
// value differs, and only once the start-up load has run (otherwise the file stays exactly as it was). A file that
// cannot be written is left intact; returns why (naming the path at fault), or nothing when the save went through or
// had nothing to write.
// `calls` write the file.
QString SaveSettings(const GameState& state, const FileWriteCalls& calls = SystemFileWriteCalls());

// The same two for the form: a doll that cannot be remembered is told once per run, with the reason, in the warning
// callout and on standard error.
void LoadSavedSettings(const GameContext& context);
void SaveSettings(const GameContext& context);

// Every value of `state` that the settings file keeps, in a fixed order: two results differ exactly when a save would
// change the file. Whatever SaveSettings writes must be listed here too.
std::vector<double> SavedValuesOf(const GameState& state);

} // namespace velmora
