#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <cstddef>

namespace velmora {

struct GalleryControls;

// Where the page of thumbnails puts everything in a view of `view` pixels: the cross back to play in the top right
// corner, the card arrows at the sides and the thumbnails in the cells between them, in the rows and columns that
// show them largest.
void PlaceGalleryPage(const GalleryControls& gallery, QSizeF view);

// Where the big picture goes: the picture of `pictureSize` as large as it fits above a row of the tick, the bin (with
// its ring) and the cross.
void PlaceGalleryPicture(const GalleryControls& gallery, QSizeF view, QSizeF pictureSize);

// The largest rectangle of `size`'s shape centred in `box`.
QRectF FitCentred(QSizeF size, const QRectF& box);

} // namespace velmora
