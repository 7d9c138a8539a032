#pragma once

#include <QString>

namespace velmora {

class Bitmap;
class GameContext;

// Loads the pack picture called exactly `name` into `target`. A name the pack does not hold (or no open pack) and an
// entry that cannot be read or decoded both leave `target` as it was and say so in the warning callout; play goes on.
void LoadAsset(const GameContext& context, Bitmap& target, const QString& name);

// As LoadAsset, for a picture hidden until the player asks for it: its size is known at once, its pixels are decoded
// when first read. A picture whose header cannot be read is said at once; one whose pixels then fail to decode
// leaves `target` empty and is said then.
void LoadAssetWhenShown(const GameContext& context, Bitmap& target, const QString& name);

// The callout texts of a picture that is not there and of one that is there but broken.
QString AssetNotFoundText(const QString& name);
QString AssetUnreadableText(const QString& name);

} // namespace velmora
