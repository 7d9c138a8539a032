#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace velmora {

struct Controls;
struct GameState;

// Where the doll stands in a background picture of `backgroundWidth` × `backgroundHeight` pixels: full height and
// centred in the wide layout; in the narrow layout as wide and as low as she stands in the view. Writes
// DollPhotoPixelWidth, DollPhotoRect, DollPhotoWidth, DollPhotoHeight and DollPhotoScale (background pixels per
// pixel of a body picture `facePictureHeight` high; 0 for an empty one).
void PlaceDollInBackground(GameState& state, double backgroundWidth, double backgroundHeight, double facePictureHeight);

// The rectangle a part of the doll takes in the background placed by PlaceDollInBackground: a picture of
// `pictureSize` pixels scaled by DollPhotoScale × `extraScale`, centred at `centre` (fractions of the doll frame).
QRectF DollPartInBackground(const GameState& state, double backgroundWidth, double backgroundHeight, QPointF centre,
    QSizeF pictureSize, double extraScale = 1);

// Places the doll by her face picture (PlaceDollInBackground) in a background of `backgroundWidth` ×
// `backgroundHeight` pixels, and her eyes (EyesPhotoRect) where they stand on screen: where a photo's face is to meet
// them.
void PlaceDollAndEyesInPhoto(GameState& state, const Controls& ui, double backgroundWidth, double backgroundHeight);

} // namespace velmora
