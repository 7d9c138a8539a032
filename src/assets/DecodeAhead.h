#pragma once

#include "assets/EarlyDecode.h"
#include "platform/Bitmap.h"

#include <QString>

#include <vector>

namespace velmora {

class GameContext;

// Offers the pictures `decodedEarly` to the picture share, then decodes the pack pictures called `names` that are
// still missing all at once, on every core, and offers them too, so that the LoadAsset calls that follow find them
// decoded. They stay shared while the returned pictures are held. A name the pack lacks or cannot give is left for
// LoadAsset to report.
std::vector<Bitmap> DecodeAhead(
    const GameContext& context, const std::vector<QString>& names, const std::vector<NamedPicture>& decodedEarly = {});

} // namespace velmora
