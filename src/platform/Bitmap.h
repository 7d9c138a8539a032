#pragma once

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

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool isEmpty() const { return m_image.isNull() || m_image.width() == 0 || m_image.height() == 0; }
    // The pixels, premultiplied ARGB32, with a placed picture drawn in.
    const QImage& image() const;
    // Changes whenever the pixels change; caches key on it.
    qint64 cacheKey() const { return image().cacheKey(); }

    // Replaces the pixels with a picture decoded from `bytes`; on failure leaves the bitmap unchanged and returns false.
    bool loadFromStream(const QByteArray& bytes);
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
    const QImage& pixelsUnderPlaced() const { return m_image; }

private:
    QPainter* painter();
    // Draws the waiting picture into the pixels.
    void drawPlaced() const;

    // The waiting picture is drawn in on the first read, which may come through a const bitmap.
    mutable QImage m_image;
    mutable std::optional<PlacedPicture> m_placed;
    std::unique_ptr<QPainter> m_painter;
    int m_sceneDepth = 0;
    QTransform m_matrix;
};

} // namespace velmora
