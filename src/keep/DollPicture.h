#pragma once

#include "platform/RecordedDrawing.h"

#include <QImage>

namespace velmora {

class GameContext;

// What the doll's picture is made of: the background picture (the room, or in camera mode the photo) at its own pixel
// size, shared rather than copied, and the drawing of the doll layer over it, in her colours, recorded rather than
// drawn. Icons, cards and overlays are not in it.
struct DollPictureParts {
    QImage Background;
    RecordedDrawing Doll;
};

// The parts of the doll as she stands; reads the scene, so only on the UI thread, where it scales and blends nothing.
// A null background when there is no background yet.
DollPictureParts TakeDollPictureParts(const GameContext& context);

// The picture the parts make, `scale` times the background's size; any thread, but not from two at once.
QImage ComposeDollPicture(const DollPictureParts& parts, qreal scale = 1);

} // namespace velmora
