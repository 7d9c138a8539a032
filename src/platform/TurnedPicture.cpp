#include "platform/TurnedPicture.h"

#include "platform/PictureBlit.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Below this share of the transform's other terms, a term counts as none: vertical lines stay vertical and their
// depth does not change along them.
constexpr qreal Flat = 1e-9;
// Bilinear weights in 256ths, as the raster engine's own sampling takes them.
constexpr int WeightBits = 8;
constexpr int WeightOne = 1 << WeightBits;
constexpr qint64 WeightMask = WeightOne - 1;
// Rows followed in fixed point: 16 bits of fraction, of which the weights take the upper ones.
constexpr int FixedShift = 16;
constexpr qreal FixedOne = 1 << FixedShift;
constexpr qint64 FixedHalf = qint64(1) << (FixedShift - 1);
constexpr int WeightShift = FixedShift - WeightBits;
// Sample positions are taken at pixel centres.
constexpr qreal PixelCentre = 0.5;

// A premultiplied pixel with each channel in a 16-bit lane of its own: a channel times a weight of up to 256 still
// fits its lane, so one multiplication weighs all four.
constexpr std::uint64_t ChannelLanes = 0x00FF00FF00FF00FF;
constexpr int SpreadShift = 24;
constexpr std::uint64_t PixelBits = 0xFFFFFFFF;

inline std::uint64_t Spread(std::uint32_t pixel)
{
    const std::uint64_t wide = pixel;
    return (wide | (wide << SpreadShift)) & ChannelLanes;
}

inline std::uint32_t Packed(std::uint64_t lanes)
{
    return static_cast<std::uint32_t>((lanes | (lanes >> SpreadShift)) & PixelBits);
}

// The mix of two spread pixels, `b` weighing `weightB` 256ths, rounded down as the raster engine's bilinear
// sampling rounds.
inline std::uint64_t Mix(std::uint64_t a, std::uint64_t b, std::uint64_t weightB)
{
    return ((a * (WeightOne - weightB) + b * weightB) >> WeightBits) & ChannelLanes;
}

// True when `t` maps vertical lines to vertical lines and keeps each at one depth: it turns about a vertical axis,
// with any moving and scaling.
bool TurnsAboutVertical(const QTransform& t)
{
    const qreal scale = std::max({ std::abs(t.m11()), std::abs(t.m22()), std::abs(t.m33()) });
    return std::abs(t.m21()) <= Flat * scale && std::abs(t.m23()) <= Flat * scale && t.m22() != 0;
}

// Where one device column samples the picture: the picture's x there, and its y at the column's first row and per
// row below it. Not `inside` when the column misses the picture.
struct ColumnSample {
    qreal x = 0;
    qreal y = 0;
    qreal yPerRow = 0;
    bool inside = false;
};

// The column at device x `column` (its centre), starting at device row `top`, through `toPicture`, the inverse of a
// transform that TurnsAboutVertical.
ColumnSample SampleColumn(const QTransform& toPicture, qreal column, qreal top, QSize size)
{
    const qreal depth = toPicture.m13() * column + toPicture.m33();
    if (depth == 0)
        return {};
    const qreal x = (toPicture.m11() * column + toPicture.m31()) / depth;
    if (!(x >= 0 && x < size.width()))
        return {};
    return { x, (toPicture.m12() * column + toPicture.m22() * top + toPicture.m32()) / depth,
        toPicture.m22() / depth, true };
}

// One device column of the turned picture, `rows` high, into `out` (a pixel every `stride` words): bilinear samples
// with the picture's edges extended, clear where the column leaves the picture. The column's two picture columns are
// mixed once per picture row into `strip` (with the first and last row repeated beyond the ends), so each pixel
// only mixes two rows of it; down the column the sample moves by the same step every row, followed in fixed point.
void DrawColumn(const QImage& picture, const ColumnSample& sample, int rows, std::uint32_t* out, qsizetype stride,
    std::vector<std::uint64_t>& strip)
{
    const int lastX = picture.width() - 1;
    const int height = picture.height();
    const qreal u = sample.x - PixelCentre;
    const int left = static_cast<int>(std::floor(u));
    const auto weightX = static_cast<std::uint64_t>((u - left) * WeightOne);
    const int x0 = std::clamp(left, 0, lastX);
    const int x1 = std::clamp(left + 1, 0, lastX);
    strip.resize(static_cast<std::size_t>(height) + 2);
    const qsizetype wordsPerLine = picture.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
    const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constBits());
    for (int y = 0; y < height; ++y, line += wordsPerLine)
        strip[static_cast<std::size_t>(y) + 1] = Mix(Spread(line[x0]), Spread(line[x1]), weightX);
    strip.front() = strip[1];
    strip.back() = strip[static_cast<std::size_t>(height)];
    // The sample's row less the pixel centre, in 65536ths: inside the picture from minus a half to its height less
    // a half.
    const auto first = static_cast<qint64>(std::floor((sample.y - PixelCentre) * FixedOne));
    const auto step = static_cast<qint64>(std::llround(sample.yPerRow * FixedOne));
    const qint64 lowest = -FixedHalf;
    const qint64 beyond = (qint64(height) << FixedShift) - FixedHalf;
    const std::uint64_t* rowsFromAbove = strip.data() + 1;
    qint64 v = first;
    for (int row = 0; row < rows; ++row, v += step, out += stride) {
        if (v < lowest || v >= beyond) {
            *out = 0;
            continue;
        }
        const std::uint64_t* above = rowsFromAbove + (v >> FixedShift);
        *out = Packed(Mix(above[0], above[1], static_cast<std::uint64_t>((v >> WeightShift) & WeightMask)));
    }
}

} // namespace

bool drawTurned(QPainter& painter, const QImage& picture, const QRectF& target)
{
    const bool fourChannels
        = picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_RGB32;
    if (!fourChannels || picture.isNull() || target.isEmpty())
        return false;
    const qreal ratio = devicePixelRatio(painter);
    const QTransform toDevice = QTransform::fromScale(target.width() / picture.width(),
                                    target.height() / picture.height())
        * QTransform::fromTranslate(target.left(), target.top()) * painter.worldTransform()
        * QTransform::fromScale(ratio, ratio);
    if (toDevice.type() != QTransform::TxProject || !TurnsAboutVertical(toDevice) || !toDevice.isInvertible())
        return false;
    QRect box = toDevice.mapRect(QRectF(picture.rect())).toAlignedRect();
    if (const QPaintDevice* device = painter.device())
        box &= QRect(0, 0, device->width() * ratio, device->height() * ratio);
    if (box.isEmpty())
        return true;
    const QTransform toPicture = toDevice.inverted();
    QImage turned(box.size(), QImage::Format_ARGB32_Premultiplied);
    const qsizetype stride = turned.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t));
    auto* pixels = reinterpret_cast<std::uint32_t*>(turned.bits());
    const qreal top = box.top() + PixelCentre;
    std::vector<std::uint64_t> strip;
    for (int column = 0; column < box.width(); ++column) {
        const ColumnSample sample = SampleColumn(toPicture, box.left() + column + PixelCentre, top, picture.size());
        if (sample.inside) {
            DrawColumn(picture, sample, box.height(), pixels + column, stride, strip);
        } else {
            for (int row = 0; row < box.height(); ++row)
                pixels[column + row * stride] = 0;
        }
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    drawInBands(painter, turned, QRectF(box), QRectF(turned.rect()));
    painter.restore();
    return true;
}

} // namespace velmora
