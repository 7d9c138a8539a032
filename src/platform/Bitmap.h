#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QTransform>

#include <memory>

#include <QPainter>

namespace velmora {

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
    // The pixels, premultiplied ARGB32.
    const QImage& image() const { return m_image; }
    // Changes whenever the pixels change; caches key on it.
    qint64 cacheKey() const { return m_image.cacheKey(); }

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

private:
    QPainter* painter();

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    int m_sceneDepth = 0;
    QTransform m_matrix;
};

} // namespace velmora
