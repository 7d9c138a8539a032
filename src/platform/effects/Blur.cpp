#include "platform/effects/Blur.h"

#include "platform/PictureBlit.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// Box passes in each direction; three boxes in a row are close to a Gaussian.
constexpr int BoxPasses = 3;
// Every box is three pixels wide: a larger blur is worked out on a copy reduced until the blur left to do is this
// one pixel, which keeps the cost down however far the picture blurs.
constexpr int BoxRadius = 1;
constexpr int BoxWidth = 2 * BoxRadius + 1;
constexpr double ReducedRadius = BoxRadius;
constexpr int Channels = 4;
static_assert(BoxWidth * 255 + BoxWidth / 2 <= 0xFFFF, "a window's channel sum fits 16 bits");

// The rounded mean of a window's channel sum. Sixteen bits are enough, which lets the compiler handle many channels
// in one instruction.
inline std::uint8_t mean(std::uint16_t sum)
{
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(sum + BoxWidth / 2) / BoxWidth);
}

// One box pass along the rows of `from` into `to`; edges extended. Each channel of each pixel is summed over the
// window directly, which lets the compiler work on many channels at once.
void boxRows(const QImage& from, QImage& to)
{
    const std::size_t rowBytes = static_cast<std::size_t>(from.width()) * Channels;
    constexpr std::size_t EdgeBytes = BoxRadius * Channels;
    std::vector<std::uint8_t> padded(rowBytes + 2 * EdgeBytes);
    for (int y = 0; y < from.height(); ++y) {
        const std::uint8_t* in = from.constScanLine(y);
        std::copy_n(in, Channels, padded.data());
        std::copy_n(in, rowBytes, padded.data() + EdgeBytes);
        std::copy_n(in + rowBytes - Channels, Channels, padded.data() + EdgeBytes + rowBytes);
        const std::uint8_t* window = padded.data();
        std::uint8_t* out = to.scanLine(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[i] = mean(static_cast<std::uint16_t>(window[i] + window[i + Channels] + window[i + 2 * Channels]));
    }
}

// One box pass along the columns of `from` into `to`, a whole row at a time so memory is read in order; edges
// extended.
void boxColumns(const QImage& from, QImage& to)
{
    const int height = from.height();
    const std::size_t rowBytes = static_cast<std::size_t>(from.width()) * Channels;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* above = from.constScanLine(std::max(y - 1, 0));
        const std::uint8_t* row = from.constScanLine(y);
        const std::uint8_t* below = from.constScanLine(std::min(y + 1, height - 1));
        std::uint8_t* out = to.scanLine(y);
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[i] = mean(static_cast<std::uint16_t>(above[i] + row[i] + below[i]));
    }
}

void boxBlur(QImage& image)
{
    QImage scratch(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < BoxPasses; ++pass) {
        boxRows(image, scratch);
        boxColumns(scratch, image);
    }
}

} // namespace

QSize BlurWorkSize(QSize full, double radius)
{
    const double reduction = std::max(1.0, radius / ReducedRadius);
    return { std::max(1, int(std::lround(full.width() / reduction))),
        std::max(1, int(std::lround(full.height() / reduction))) };
}

QImage blurredReducedFrom(const QImage& nearer, QSize full, double radius)
{
    if (!(radius >= 0.5) || nearer.isNull())
        return nearer;
    const QSize reducedSize = BlurWorkSize(full, radius);
    if (reducedSize == nearer.size()) {
        QImage work = nearer.copy();
        boxBlur(work);
        return work;
    }
    if (nearer.width() >= 2 * reducedSize.width() || nearer.height() >= 2 * reducedSize.height()) {
        QImage work = nearer.scaled(reducedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        boxBlur(work);
        return work;
    }
    // Less than halved, every pixel of `nearer` still counts in a bilinear sample: the smooth scale's averaging
    // would cost several times as much for a picture that is blurred next anyway.
    QImage work(reducedSize, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&work);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawSampled(painter, nearer, QRectF(work.rect()));
    }
    boxBlur(work);
    return work;
}

QImage blurredReduced(const QImage& source, double radius)
{
    return blurredReducedFrom(source, source.size(), radius);
}

int blurReach(double radius)
{
    if (!(radius >= 0.5))
        return 0;
    // Each box pass carries a pixel one box radius further on the reduced copy; reducing and scaling back up each
    // smear it by up to one more reduced pixel.
    constexpr int ReducedReach = BoxPasses * BoxRadius + 2;
    return static_cast<int>(std::ceil(ReducedReach * std::max(1.0, radius / ReducedRadius)));
}

QImage blurred(const QImage& source, double radius)
{
    QImage work = blurredReduced(source, radius);
    if (work.size() != source.size())
        work = work.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return work;
}

} // namespace velmora
