#pragma once

#include <QString>

namespace velmora {

class GameContext;

// The callout texts of a pack that is not there, of one that is there but cannot be opened, and of one whose index
// cannot be used. The callout adds where the game looked.
extern const QString PackMissingText;
extern const QString PackUnopenableText;
extern const QString PackDamagedText;

// Opens the picture pack in the resource folder and keeps it in the GameState for the rest of the run. A pack that
// is missing, cannot be opened or is damaged leaves the GameState without a pack and the game without a start: the
// callout then says so for good, with the pack's path, and the reader's reason goes to standard error. Returns
// whether the pack opened.
bool OpenResourcePack(const GameContext& context);

} // namespace velmora
