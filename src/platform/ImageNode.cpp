/*
 * Computes the rectangle a picture covers inside its control, in local coordinates. Setters store
 * the bitmap, wrap mode or scale and mark the node changed; pictureRect keeps no result but works
 * from the current box and bitmap, so a resize needs no step here.
 */
#include "platform/ImageNode.h"

#include "platform/PropertyHelpers.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

QRectF centredIn(const QRectF& box, QSizeF size)
{
    return { box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height() };
}

QSizeF fitted(QSizeF picture, QSizeF box)
{
    return picture.scaled(box, Qt::KeepAspectRatio);
}

} // namespace

ImageNode::ImageNode(NodeKind kind, QString name)
    : Node(kind, std::move(name))
{
    removeSurface();
}

void ImageNode::setBitmap(const Bitmap& bitmap)
{
    m_bitmap.assign(bitmap);
    markChanged();
}

Bitmap& ImageNode::editBitmap()
{
    // Marked before the caller has drawn anything, so an edit made later through a kept reference
    // needs its own markChanged.
    markChanged();
    return m_bitmap;
}

void ImageNode::setWrapMode(ImageWrapMode mode)
{
    if (assignChanged(m_wrapMode, mode))
        markChanged();
}

QRectF ImageNode::pictureRect() const
{
    if (m_bitmap.isEmpty())
        return {};
    const QRectF box = localRect();
    const QSizeF picture(m_bitmap.width(), m_bitmap.height());
    switch (m_wrapMode) {
    case ImageWrapMode::Original:
        return { QPointF(0, 0), picture };
    case ImageWrapMode::Fit:
        return centredIn(box, fitted(picture, box.size()));
    case ImageWrapMode::Stretch:
        return box;
    case ImageWrapMode::Center:
        return centredIn(box, picture);
    case ImageWrapMode::Place:
        // A picture of 300 by 100 in a box of 200 by 200 is too wide, so it shrinks to 200 by
        // about 67.
        return picture.width() <= box.width() && picture.height() <= box.height()
            ? centredIn(box, picture)
            : centredIn(box, fitted(picture, box.size()));
    }
    return box;
}

ImageViewerNode::ImageViewerNode(QString name)
    : ImageNode(NodeKind::ImageViewer, std::move(name))
{
}

void ImageViewerNode::setBitmapScale(qreal scale)
{
    // NaN compares false with zero, so the sign test alone would let it through.
    if (!std::isfinite(scale) || scale <= 0)
        return;
    if (assignChanged(m_bitmapScale, scale))
        markChanged();
}

QRectF ImageViewerNode::pictureRect() const
{
    if (bitmap().isEmpty())
        return {};
    // May reach past the box: 100 by 100 at scale 3 in a box of 200 by 200 starts at (-50, -50).
    return centredIn(localRect(), QSizeF(bitmap().width() * m_bitmapScale, bitmap().height() * m_bitmapScale));
}

Image3DNode::Image3DNode(QString name)
    : ImageNode(NodeKind::Image3D, std::move(name))
{
}

} // namespace velmora
