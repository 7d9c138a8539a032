#include "assets/LoadAsset.h"

#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "game/WarningTicks.h"
#include "platform/Bitmap.h"

#include <QCoreApplication>

namespace velmora {

QString AssetNotFoundText(const QString& name)
{
    return QCoreApplication::translate("Callout", "Error: %1 not found.").arg(name);
}

QString AssetUnreadableText(const QString& name)
{
    return QCoreApplication::translate("Callout", "Error: %1 cannot be read.").arg(name);
}

void LoadAsset(const GameContext& context, Bitmap& target, const QString& name)
{
    // A picture that is already decoded somewhere is shared, not decoded again: no time and no second copy.
    if (const Bitmap shared = context.state.LoadedPictures.find(name); !shared.isEmpty()) {
        target.assign(shared);
        return;
    }
    ResourcePack* pack = context.state.Pack.get();
    const PackRead read = pack ? pack->readEntry(name) : PackRead {};
    switch (read.status) {
    case PackReadStatus::NotFound:
        context.ShowWarning(AssetNotFoundText(name), WarningTicksStandard);
        return;
    case PackReadStatus::Unreadable:
        context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard);
        return;
    case PackReadStatus::Read:
        if (!target.loadFromStream(read.bytes)) {
            context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard);
            return;
        }
        context.state.LoadedPictures.keep(name, target);
        return;
    }
}

} // namespace velmora
