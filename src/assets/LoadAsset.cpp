#include "assets/LoadAsset.h"

#include "assets/ResourcePack.h"
#include "game/GameContext.h"
#include "game/WarningTicks.h"
#include "platform/Bitmap.h"

#include <QCoreApplication>

#include <optional>

namespace velmora {

QString AssetNotFoundText(const QString& name)
{
    return QCoreApplication::translate("Callout", "Error: %1 not found.").arg(name);
}

QString AssetUnreadableText(const QString& name)
{
    return QCoreApplication::translate("Callout", "Error: %1 cannot be read.").arg(name);
}

namespace {

// The pack's bytes of `name`; none, with the callout saying why, when the pack does not hold it or cannot give it.
std::optional<QByteArray> ReadOrWarn(const GameContext& context, const QString& name)
{
    ResourcePack* pack = context.state.Pack.get();
    PackRead read = pack ? pack->readEntry(name) : PackRead {};
    switch (read.status) {
    case PackReadStatus::NotFound:
        context.ShowWarning(AssetNotFoundText(name), WarningTicksStandard);
        return std::nullopt;
    case PackReadStatus::Unreadable:
        context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard);
        return std::nullopt;
    case PackReadStatus::Read:
        break;
    }
    return std::move(read.bytes);
}

// A picture that is already decoded somewhere, or waits to be, is shared, not decoded again: no time and no second
// copy. True when `target` took it.
bool TakeShared(const GameContext& context, Bitmap& target, const QString& name)
{
    const Bitmap shared = context.state.LoadedPictures.find(name);
    if (shared.isEmpty())
        return false;
    target.assign(shared);
    return true;
}

} // namespace

void LoadAsset(const GameContext& context, Bitmap& target, const QString& name)
{
    if (TakeShared(context, target, name))
        return;
    const std::optional<QByteArray> bytes = ReadOrWarn(context, name);
    if (!bytes)
        return;
    if (!target.loadFromStream(*bytes)) {
        context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard);
        return;
    }
    context.state.LoadedPictures.keep(name, target);
}

void LoadAssetWhenShown(const GameContext& context, Bitmap& target, const QString& name)
{
    if (TakeShared(context, target, name))
        return;
    std::optional<QByteArray> bytes = ReadOrWarn(context, name);
    if (!bytes)
        return;
    // Said when the pixels are first read, as a picture that cannot be decoded is said at once by LoadAsset.
    auto failed = [&context, name] { context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard); };
    if (!target.loadDeferred(DeferredPicture::fromBytes(std::move(*bytes), std::move(failed)))) {
        context.ShowWarning(AssetUnreadableText(name), WarningTicksStandard);
        return;
    }
    context.state.LoadedPictures.keep(name, target);
}

} // namespace velmora
