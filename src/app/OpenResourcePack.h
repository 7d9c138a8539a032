#pragma once

#include <QString>

namespace velmora {

class GameContext;

// The callout texts of a pack that is not there and of one whose index cannot be used.
extern const QString PackMissingText;
extern const QString PackDamagedText;

// Opens the picture pack in the resource folder and keeps it in the GameState for the rest of the run. A missing or
// damaged pack is shown in the warning callout and leaves the GameState without a pack; returns whether it opened.
bool OpenResourcePack(const GameContext& context);

} // namespace velmora
