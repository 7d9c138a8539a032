#pragma once

#include <QRectF>
#include <QSizeF>

#include <array>
#include <cstddef>

namespace velmora {

struct GalleryControls;

// Where the page of thumbnails puts everything in a view of `view` pixels: the card arrows at the sides, the cross
// back to play in the top right corner above the arrow, and between the arrows, from top to bottom, the thumbnails
// close together in the rows and columns that show them largest.
void PlaceGalleryPage(const GalleryControls& gallery, QSizeF view);

// Where the big picture goes: the picture (or the pale tile standing in for it) as large as it fits above a row of
// the tick, the bin (with its ring) and the cross.
void PlaceGalleryPicture(const GalleryControls& gallery, QSizeF view);

// The largest rectangle of `size`'s shape centred in `box`.
QRectF FitCentred(QSizeF size, const QRectF& box);

} // namespace velmora
