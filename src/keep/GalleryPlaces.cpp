#include "keep/GalleryPlaces.h"

#include "game/AssetNames.h"
#include "keep/GalleryControls.h"
#include "keep/KeepIconPlaces.h"
#include "platform/Nodes.h"

#include <algorithm>

namespace velmora {

namespace {

// The gap between things and to the edges, as a share of a button's side.
constexpr double GapShare = 0.25;
// The card arrows are as tall as this share of the view's shorter side, so that a tall window keeps room between
// them.
constexpr double ArrowHeightShare = 0.25;
// The bin's ring is this much wider than the bin.
constexpr double RingScale = 1.4;
// A thumbnail not yet made keeps the shape of the room's picture.
const QSizeF PlaceholderShape(assets::BackgroundSize);

double ButtonSide(QSizeF view)
{
    return KeepIconSide(view.height());
}

// The shape a picture's place takes: its own, or the room's picture's while it is a pale tile.
QSizeF ShapeOf(const RectangleNode& picture)
{
    const Bitmap& bitmap = picture.fill().bitmap;
    return bitmap.isEmpty() ? PlaceholderShape : QSizeF(bitmap.width(), bitmap.height());
}

// A view too small for the gallery leaves a place no size at all rather than a negative one.
void Put(Node& node, const QRectF& place)
{
    node.setPosition(place.topLeft());
    node.setSize(std::max(place.width(), 0.0), std::max(place.height(), 0.0));
}

} // namespace

QRectF FitCentred(QSizeF size, const QRectF& box)
{
    if (size.isEmpty() || box.isEmpty())
        return QRectF(box.center(), QSizeF(0, 0));
    const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
}

void PlaceGalleryPage(const GalleryControls& gallery, QSizeF view)
{
    const double side = ButtonSide(view);
    const double gap = side * GapShare;
    Put(*gallery.GalleryBackdropRectangle, QRectF(QPointF(0, 0), view));
    const QRectF cross(view.width() - gap - side, gap, side, side);
    Put(*gallery.GalleryCloseRectangle, cross);
    const double arrowHeight = std::min(view.width(), view.height()) * ArrowHeightShare;
    const double arrowWidth = arrowHeight * assets::CardPictureSize.width() / assets::CardPictureSize.height();
    const double arrowTop = (view.height() - arrowHeight) / 2;
    Put(*gallery.GalleryPreviousRectangle, QRectF(gap, arrowTop, arrowWidth, arrowHeight));
    Put(*gallery.GalleryNextRectangle, QRectF(view.width() - gap - arrowWidth, arrowTop, arrowWidth, arrowHeight));
    // The cross stands above the right arrow; only where it is wider than the arrow do the thumbnails start below it.
    QRectF grid(QPointF(gap * 2 + arrowWidth, gap), QPointF(view.width() - gap * 2 - arrowWidth, view.height() - gap));
    if (grid.intersects(cross))
        grid.setTop(cross.bottom() + gap);
    // Of the arrangements of a page (three by two, two by three…), the one that shows the pictures largest.
    int columns = 1;
    QSizeF largest(0, 0);
    for (const int tried : { 1, 2, 3, 6 }) {
        const int triedRows = static_cast<int>(GalleryPageSize) / tried;
        const QSizeF fitted = PlaceholderShape.scaled(
            QSizeF(grid.width() / tried - gap, grid.height() / triedRows - gap), Qt::KeepAspectRatio);
        if (fitted.width() > largest.width()) {
            largest = fitted;
            columns = tried;
        }
    }
    // The cells are as large as the thumbnails and close together, the whole block centred between the arrows.
    const int rows = static_cast<int>(GalleryPageSize) / columns;
    const QSizeF cell(largest.width() + gap, largest.height() + gap);
    const QPointF blockTopLeft = grid.center() - QPointF(cell.width() * columns / 2, cell.height() * rows / 2);
    for (std::size_t i = 0; i < GalleryPageSize; ++i) {
        RectangleNode& thumbnail = *gallery.GalleryThumbnailRectangles.at(i);
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QRectF place(blockTopLeft + QPointF(column * cell.width(), row * cell.height()), cell);
        Put(thumbnail, FitCentred(ShapeOf(thumbnail), place.adjusted(gap / 2, gap / 2, -gap / 2, -gap / 2)));
    }
}

void PlaceGalleryPicture(const GalleryControls& gallery, QSizeF view)
{
    const double side = ButtonSide(view);
    const double gap = side * GapShare;
    Put(*gallery.GalleryBackdropRectangle, QRectF(QPointF(0, 0), view));
    const QRectF area(gap, gap, view.width() - gap * 2, view.height() - gap * 3 - side);
    Put(*gallery.GalleryPictureRectangle, FitCentred(ShapeOf(*gallery.GalleryPictureRectangle), area));
    const double buttonsTop = view.height() - gap - side;
    const auto at = [&](double share) { return QRectF(view.width() * share - side / 2, buttonsTop, side, side); };
    Put(*gallery.GalleryWearRectangle, at(0.25));
    Put(*gallery.GalleryDeleteRectangle, at(0.5));
    Put(*gallery.GalleryBackRectangle, at(0.75));
    const QRectF bin = at(0.5);
    const QRectF ring(bin.center() - QPointF(side * RingScale / 2, side * RingScale / 2),
        QSizeF(side * RingScale, side * RingScale));
    Put(*gallery.GalleryDeleteRingTrackRectangle, ring);
    Put(*gallery.GalleryDeleteRingPie, ring);
}

} // namespace velmora
