#pragma once

#include <QImage>
#include <QPoint>

namespace velmora {

class GameContext;

// What the doll's picture is made of: the background picture (the room, or in camera mode the photo) at its own pixel
// size, shared rather than copied, and the doll layer drawn at that size, in her colours, with where it goes on it.
// Icons, cards and overlays are not in it.
struct DollPictureParts {
    QImage Background;
    QImage Doll;
    QPoint DollPlace;
};

// The parts of the doll as she stands; reads the scene, so only on the UI thread. A null background when there is no
// background yet.
DollPictureParts TakeDollPictureParts(const GameContext& context);

// The picture the parts make, `scale` times their size (whole pixels at 1, a quick sampling below); any thread.
QImage ComposeDollPicture(const DollPictureParts& parts, qreal scale = 1);

} // namespace velmora
