/*
 * Finds the visible part of a picture and tells whether it is fully opaque, by scanning 32-bit
 * pixels row by row. Both functions first bring other formats with alpha to ARGB32 by calling
 * themselves on a converted copy, and answer for formats without alpha without looking at pixels.
 */
#include "platform/VisibleBounds.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

constexpr int OpaqueAlpha = 255;

bool isClear(QRgb pixel) { return qAlpha(pixel) == 0; }

const QRgb* rowOf(const QImage& picture, int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); }

// The row's pixels or-ed together: clear when that is. A plain reduction the compiler works on many pixels at once.
bool rowIsClear(const QImage& picture, int y)
{
    const QRgb* row = rowOf(picture, y);
    const int width = picture.width();
    QRgb any = 0;
    for (int x = 0; x < width; ++x)
        any |= row[x];
    return isClear(any);
}

// The row's pixels and-ed together: opaque when that is.
bool rowIsOpaque(const QImage& picture, int y)
{
    const QRgb* row = rowOf(picture, y);
    const int width = picture.width();
    // Starts with all bits set, so one missing alpha bit in the row shows: 0xFF and 0xFE give
    // 0xFE, not 255.
    QRgb all = ~QRgb(0);
    for (int x = 0; x < width; ++x)
        all &= row[x];
    return qAlpha(all) == OpaqueAlpha;
}

bool hasAlphaIn32Bits(const QImage& picture)
{
    return picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32;
}

} // namespace

QRect VisibleBounds(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (!hasAlphaIn32Bits(picture))
        return picture.hasAlphaChannel() ? VisibleBounds(picture.convertToFormat(QImage::Format_ARGB32)) : picture.rect();
    int top = 0;
    while (top < picture.height() && rowIsClear(picture, top))
        ++top;
    if (top == picture.height())
        return {};
    int bottom = picture.height() - 1;
    // Needs no lower limit: row `top` is known to hold a visible pixel and stops the loop.
    while (rowIsClear(picture, bottom))
        --bottom;
    // The span starts inverted and grows outwards, and each row is searched just outside what is
    // already covered. In a row 10 wide with pixels 3 to 6 visible, left drops from 9 to 3 and
    // right rises from 0 to 6. A search that finds nothing ends at its limit and leaves that edge
    // as it was.
    int left = picture.width() - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = rowOf(picture, y);
        left = static_cast<int>(std::find_if_not(row, row + left, isClear) - row);
        const auto lastVisible = std::find_if_not(std::make_reverse_iterator(row + picture.width()),
            std::make_reverse_iterator(row + right + 1), isClear);
        right = std::max(right, static_cast<int>(lastVisible.base() - row) - 1);
    }
    // Both corners are inclusive, so columns 3 to 6 make a width of 4.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool IsOpaque(const QImage& picture)
{
    if (picture.isNull())
        return false;
    if (!hasAlphaIn32Bits(picture))
        return !picture.hasAlphaChannel() || IsOpaque(picture.convertToFormat(QImage::Format_ARGB32));
    for (int y = 0; y < picture.height(); ++y)
        if (!rowIsOpaque(picture, y))
            return false;
    return true;
}

} // namespace velmora
