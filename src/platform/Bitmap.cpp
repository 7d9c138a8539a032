/*
 * Holds a picture whose pixels are settled as late as possible: a deferred picture is fetched, and
 * a placed one drawn in, only when something needs them. The deferred picture comes first, as the
 * placed one lies on top of it. One painter is made on demand and kept until the outermost scene
 * ends or the pixels are replaced. Settling also happens in const methods, so merely reading a
 * Bitmap can change what it stores.
 */
#include "platform/Bitmap.h"

#include "platform/VisibleBounds.h"

#include <QPainter>

#include <cmath>

namespace velmora {

namespace {
QImage normalised(QImage image)
{
    // In place where the pixel size allows (decoded 32-bit pictures): no second copy of a large picture.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// An edge at 10.5 covers its pixels only in part and lets what lies below show through, so such a
// rectangle does not count.
bool onWholePixels(const QRectF& rect)
{
    return rect.left() == std::floor(rect.left()) && rect.top() == std::floor(rect.top())
        && rect.right() == std::floor(rect.right()) && rect.bottom() == std::floor(rect.bottom());
}
} // namespace

Bitmap::Bitmap(int width, int height) { setSize(width, height); }

Bitmap::Bitmap(QImage image) : m_image(normalised(std::move(image))) {}

// A copy takes the pixels and whatever is still pending, but no painter, open scene or matrix.
Bitmap::Bitmap(const Bitmap& other) : m_image(other.m_image), m_placed(other.m_placed), m_deferred(other.m_deferred) {}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

Bitmap::~Bitmap() = default;

bool Bitmap::loadFromStream(const QByteArray& bytes)
{
    QImage decoded = DecodePictureBytes(bytes);
    if (decoded.isNull())
        return false;
    // Reached only after a successful decode, so bytes that cannot be read leave the old picture
    // as it was.
    forgetPixels();
    m_image = std::move(decoded);
    return true;
}

bool Bitmap::loadDeferred(std::shared_ptr<DeferredPicture> picture)
{
    if (!picture)
        return false;
    forgetPixels();
    m_image = QImage();
    m_deferred = std::move(picture);
    return true;
}

bool Bitmap::soleHolder() const
{
    // m_image is null while a picture is deferred, so the holders of the deferred picture are
    // counted instead.
    return m_deferred ? m_deferred.use_count() == 1 : m_image.isDetached();
}

void Bitmap::forgetPixels()
{
    // The painter goes first, since it must not outlive the image it paints on. The matrix is kept
    // for the next painter.
    m_painter.reset();
    m_sceneDepth = 0;
    m_placed.reset();
    m_deferred.reset();
}

void Bitmap::assign(const Bitmap& other)
{
    m_painter.reset();
    m_sceneDepth = 0;
    m_image = other.m_image;
    m_placed = other.m_placed;
    m_deferred = other.m_deferred;
}

void Bitmap::setSize(int width, int height)
{
    forgetPixels();
    if (width <= 0 || height <= 0) {
        m_image = QImage();
        return;
    }
    // A new QImage starts with undefined pixels, hence the fill.
    m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
}

void Bitmap::flipHorizontal()
{
    if (isEmpty())
        return;
    takeDeferred();
    // Drawn in before mirroring, so that the placed picture is flipped along with the rest.
    drawPlaced();
    m_painter.reset();
    m_image = m_image.mirrored(true, false);
}

bool Bitmap::beginScene()
{
    takeDeferred();
    if (isEmpty())
        return false;
    // Later drawing in the scene must land above the placed picture. Each true answer needs its
    // own endScene; a false one opened nothing.
    if (m_sceneDepth == 0)
        drawPlaced();
    ++m_sceneDepth;
    return true;
}

void Bitmap::endScene()
{
    if (m_sceneDepth == 0)
        return;
    if (--m_sceneDepth == 0)
        m_painter.reset();
}

QPainter* Bitmap::painter()
{
    takeDeferred();
    if (isEmpty())
        return nullptr;
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setTransform(m_matrix);
    }
    return m_painter.get();
}

void Bitmap::clear(QColor colour)
{
    takeDeferred();
    if (isEmpty())
        return;
    m_painter.reset();
    // The placed picture is dropped undrawn, because the fill would cover it anyway.
    m_placed.reset();
    m_image.fill(colour);
}

void Bitmap::setMatrix(const QTransform& matrix)
{
    m_matrix = matrix;
    if (m_painter)
        m_painter->setTransform(m_matrix);
}

void Bitmap::drawBitmap(const Bitmap& bitmap, const QRectF& source, const QRectF& target, qreal opacity, bool highSpeed)
{
    if (bitmap.isEmpty() || &bitmap == this)
        return;
    // Outside a scene this call settles the placed picture and releases the painter itself; inside
    // one, both are left to the scene.
    const bool ownScene = m_sceneDepth == 0;
    if (ownScene)
        drawPlaced();
    QPainter* p = painter();
    if (!p)
        return;
    p->setOpacity(opacity);
    p->setRenderHint(QPainter::SmoothPixmapTransform, !highSpeed);
    p->drawImage(target, bitmap.image(), source);
    if (ownScene)
        m_painter.reset();
}

const QImage& Bitmap::image() const
{
    drawPlaced();
    return m_image;
}

// A placed picture stays pending and is missing from these pixels; image() includes it.
const QImage& Bitmap::pixelsUnderPlaced() const
{
    takeDeferred();
    return m_image;
}

void Bitmap::takeDeferred() const
{
    if (!m_deferred)
        return;
    m_image = m_deferred->pixels();
    m_deferred.reset();
}

void Bitmap::placePicture(const Bitmap& picture, const QRectF& source, const QRectF& target)
{
    if (picture.isEmpty() || &picture == this || isEmpty())
        return;
    // releasePlacedPicture relies on this when it discards what a new picture covers.
    Q_ASSERT(IsOpaque(picture.image()));
    if (m_sceneDepth > 0) {
        drawBitmap(picture, source, target, 1.0, false);
        return;
    }
    releasePlacedPicture(target);
    m_placed = PlacedPicture { picture.image(), source, target };
}

// A picture placed at 0,0 and 100 by 100 is dropped when the next covers 0,0 to 200,100, but drawn
// in first when the next starts at 0.5.
void Bitmap::releasePlacedPicture(const QRectF& target)
{
    if (!m_placed)
        return;
    // An opaque picture over whole pixels leaves nothing of what lay under it.
    if (onWholePixels(target) && target.contains(m_placed->target))
        m_placed.reset();
    else
        drawPlaced();
}

void Bitmap::drawPlaced() const
{
    takeDeferred();
    if (!m_placed)
        return;
    const PlacedPicture placed = std::move(*m_placed);
    m_placed.reset();
    // An image takes one active painter at a time, which is why placePicture draws directly during
    // a scene and leaves nothing pending.
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed.target, placed.picture, placed.source);
}

} // namespace velmora
