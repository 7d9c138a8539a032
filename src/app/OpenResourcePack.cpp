#include "app/OpenResourcePack.h"

#include "app/FileLocations.h"
#include "assets/PackFileName.h"
#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "overlays/WarningCallout.h"

#include <memory>

namespace velmora {

const QString PackMissingText
    = QStringLiteral("Error: expansion pack is missing.\r\nYou need to download the expansion pack.");
const QString PackDamagedText = QStringLiteral("Error: expansion pack is damaged.");

bool OpenResourcePack(const GameContext& context)
{
    auto pack = std::make_shared<ResourcePack>();
    switch (pack->open(CombinePath(context.state.ResourceFolder, PackFileName()))) {
    case PackOpenStatus::Missing:
        context.ShowWarning(PackMissingText, WarningTicksStandard);
        return false;
    case PackOpenStatus::Damaged:
        context.ShowWarning(PackDamagedText, WarningTicksStandard);
        return false;
    case PackOpenStatus::Opened:
        context.state.Pack = std::move(pack);
        // Pictures of an earlier pack are not this pack's.
        context.state.LoadedPictures.clear();
        return true;
    }
    return false;
}

} // namespace velmora
