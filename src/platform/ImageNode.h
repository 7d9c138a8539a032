#pragma once

#include "platform/Node.h"

namespace velmora {

// How an image control places its picture in its box.
enum class ImageWrapMode {
    Original, // at its pixel size from the top-left corner
    Fit, // as large as fits, keeping its aspect, centred
    Stretch, // over the whole box
    Center, // at its pixel size, centred
    Place, // at its pixel size if it fits, else as Fit
};

// A picture control (TImage): shows its bitmap placed by its wrap mode; clipped to its box.
class ImageNode : public Node {
public:
    explicit ImageNode(QString name)
        : ImageNode(NodeKind::Image, std::move(name))
    {
    }

    const Bitmap& bitmap() const { return m_bitmap; }
    void setBitmap(const Bitmap& bitmap);
    // The picture, to be loaded or drawn into in place; marks the node changed (the repaint follows the event).
    Bitmap& editBitmap();
    ImageWrapMode wrapMode() const { return m_wrapMode; }
    void setWrapMode(ImageWrapMode mode);

    // Where the picture is drawn, in local coordinates; empty when there is no picture.
    virtual QRectF pictureRect() const;

protected:
    ImageNode(NodeKind kind, QString name);

private:
    Bitmap m_bitmap;
    ImageWrapMode m_wrapMode = ImageWrapMode::Fit;
};

// A picture viewer (TImageViewer): the bitmap at BitmapScale, centred in the box, clipped to it. No scroll bars and
// no background of its own.
class ImageViewerNode : public ImageNode {
public:
    explicit ImageViewerNode(QString name);

    qreal bitmapScale() const { return m_bitmapScale; }
    // Scales the picture; a scale that is not a positive finite number is ignored.
    void setBitmapScale(qreal scale);

    QRectF pictureRect() const override;

private:
    qreal m_bitmapScale = 1;
};

// A screen-projected 3D picture (TImage3D): a plane whose Position is its centre; the picture fits it by default.
class Image3DNode : public ImageNode {
public:
    explicit Image3DNode(QString name);
};

} // namespace velmora
