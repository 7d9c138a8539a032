#pragma once

#include <QString>

namespace velmora {

class GameContext;

// The callout texts of a pack that is not there, of one that is there but cannot be opened, and of one whose index
// cannot be used, in English; the callout shows them translated ("Callout" context) and adds where the game looked.
extern const char* const PackMissingText;
extern const char* const PackUnopenableText;
extern const char* const PackDamagedText;

// Opens the picture pack in the resource folder and keeps it in the GameState for the rest of the run. A pack that
// is missing, cannot be opened or is damaged leaves the GameState without a pack and the game without a start: the
// callout then says so for good, with the pack's path, and the reader's reason goes to standard error. Returns
// whether the pack opened.
bool OpenResourcePack(const GameContext& context);

// Where the picture pack lies in `resourceFolder`.
QString ResourcePackPath(const QString& resourceFolder);

} // namespace velmora
