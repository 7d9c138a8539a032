#pragma once

#include <QImage>

namespace velmora {

class GameContext;

// The doll as she stands, as one picture: the background picture (the room, or in camera mode the photo) at its own
// pixel size, with the doll layer drawn over it where a photo places her, at that size too, in her colours. Icons,
// cards and overlays are not in it. A null picture when there is no background yet.
QImage ComposeDollPicture(const GameContext& context);

} // namespace velmora
