#pragma once

#include "platform/Bitmap.h"

#include <QString>

#include <vector>

namespace velmora {

class GameContext;

// Decodes the pack pictures called `names` all at once, on every core, and offers them to the picture share, so that
// the LoadAsset calls that follow find them decoded. They stay shared while the returned pictures are held. A name
// the pack lacks or cannot give is left for LoadAsset to report.
std::vector<Bitmap> DecodeAhead(const GameContext& context, const std::vector<QString>& names);

} // namespace velmora
