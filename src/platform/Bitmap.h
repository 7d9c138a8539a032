#pragma once

#include "platform/DeferredPicture.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

#include <QPainter>

namespace velmora {

// An opaque picture waiting to be drawn over a bitmap (see Bitmap::placePicture).
struct PlacedPicture {
    QImage picture;
    QRectF source;
    QRectF target;
};

// A picture the game can load, draw into and hand to a control. Copies are cheap (the pixels are shared until written).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);
    explicit Bitmap(QImage image);
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    ~Bitmap();

    // Known without decoding a picture whose decoding is deferred.
    int width() const { return m_deferred ? m_deferred->size().width() : m_image.width(); }
    int height() const { return m_deferred ? m_deferred->size().height() : m_image.height(); }
    bool isEmpty() const { return !m_deferred && (m_image.isNull() || m_image.width() == 0 || m_image.height() == 0); }
    // The pixels, premultiplied ARGB32, with a placed picture drawn in.
    const QImage& image() const;
    // Changes whenever the pixels change; caches key on it.
    qint64 cacheKey() const { return image().cacheKey(); }

    // Replaces the pixels with a picture decoded from `bytes`; on failure leaves the bitmap unchanged and returns false.
    bool loadFromStream(const QByteArray& bytes);
    // Becomes `picture`, decoded only when its pixels are first read (by this bitmap or any copy, once for all);
    // its size is known at once. A null `picture` leaves the bitmap unchanged and returns false. A picture that then
    // fails to decode leaves the bitmap empty.
    bool loadDeferred(std::shared_ptr<DeferredPicture> picture);
    // True while the pixels wait to be decoded.
    bool decodeDeferred() const { return m_deferred != nullptr; }
    // True when no other bitmap shares these pixels (or the picture still waiting to be decoded).
    bool soleHolder() const;
    // Becomes a copy of `other` (shared pixels).
    void assign(const Bitmap& other);
    // Resizes to an empty (transparent) picture of the given size.
    void setSize(int width, int height);
    // Mirrors the picture left to right.
    void flipHorizontal();

    // Opens the canvas for drawing; returns false for an empty bitmap. Calls may nest.
    bool beginScene();
    // Closes the canvas; the pixels are final after the outermost EndScene.
    void endScene();
    // Fills the whole picture with one colour (transparent clears).
    void clear(QColor colour);
    // Sets the transform applied to the drawing calls that follow.
    void setMatrix(const QTransform& matrix);
    // The transform the drawing calls apply now.
    const QTransform& matrix() const { return m_matrix; }
    // Draws the `source` part of `bitmap` into `target` with `opacity`; `highSpeed` uses nearest-pixel sampling.
    void drawBitmap(const Bitmap& bitmap, const QRectF& source, const QRectF& target, qreal opacity, bool highSpeed);

    // Draws the `source` part of the opaque `picture` over `target` (in the bitmap's own pixels, whatever the
    // matrix), smoothly scaled, as drawBitmap would, but not yet: it is drawn in when the pixels are next read or
    // drawn into, and until then a painter showing the bitmap draws it straight at the size it is shown. A picture
    // still waiting is dropped when the new one covers it whole, else drawn in first. Drawn at once in an open scene.
    void placePicture(const Bitmap& picture, const QRectF& source, const QRectF& target);
    // Lets go of a waiting picture that a picture placed over `target` would cover whole, so that no one else holds
    // its pixels and they can be written again; a waiting picture that it would not cover is drawn in.
    void releasePlacedPicture(const QRectF& target);
    // The picture waiting to be drawn in, if any.
    const std::optional<PlacedPicture>& placedPicture() const { return m_placed; }
    // The pixels without the waiting picture.
    const QImage& pixelsUnderPlaced() const;

private:
    QPainter* painter();
    // Draws the waiting picture into the pixels.
    void drawPlaced() const;
    // Decodes a deferred picture into the pixels.
    void takeDeferred() const;
    // Drops the painter, any waiting picture and any deferred picture, before the pixels are replaced.
    void forgetPixels();

    // The waiting picture is drawn in on the first read, which may come through a const bitmap.
    mutable QImage m_image;
    mutable std::optional<PlacedPicture> m_placed;
    // Shared by the copies, so that a deferred picture is decoded once for all of them.
    mutable std::shared_ptr<DeferredPicture> m_deferred;
    std::unique_ptr<QPainter> m_painter;
    int m_sceneDepth = 0;
    QTransform m_matrix;
};

} // namespace velmora
