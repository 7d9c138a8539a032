#include "platform/VisibleBounds.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

bool isClear(QRgb pixel) { return qAlpha(pixel) == 0; }

const QRgb* rowOf(const QImage& picture, int y) { return reinterpret_cast<const QRgb*>(picture.constScanLine(y)); }

bool rowIsClear(const QImage& picture, int y)
{
    const QRgb* row = rowOf(picture, y);
    return std::all_of(row, row + picture.width(), isClear);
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
    while (rowIsClear(picture, bottom))
        --bottom;
    int left = picture.width() - 1;
    int right = 0;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = rowOf(picture, y);
        left = static_cast<int>(std::find_if_not(row, row + left, isClear) - row);
        const auto lastVisible = std::find_if_not(std::make_reverse_iterator(row + picture.width()),
            std::make_reverse_iterator(row + right + 1), isClear);
        right = std::max(right, static_cast<int>(lastVisible.base() - row) - 1);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool IsOpaque(const QImage& picture)
{
    if (picture.isNull())
        return false;
    if (!hasAlphaIn32Bits(picture))
        return !picture.hasAlphaChannel() || IsOpaque(picture.convertToFormat(QImage::Format_ARGB32));
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* row = rowOf(picture, y);
        if (!std::all_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace velmora
