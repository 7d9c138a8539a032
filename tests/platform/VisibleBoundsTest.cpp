/*
 * Paints opaque marks on a cleared 40 by 30 picture and checks that VisibleBounds returns the
 * smallest rectangle holding them all, or a null one when nothing shows.
 */
#include "platform/VisibleBounds.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace velmora {
namespace {

struct BoundsCase {
    const char* name;
    QImage::Format format;
    QList<QRect> marks; // painted opaque
    QRect expected;
};

class VisibleBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(VisibleBoundsTest, FindsTheSmallestRectangleAroundWhatShows)
{
    const BoundsCase& c = GetParam();
    QImage picture(40, 30, c.format);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const QRect& mark : c.marks)
        painter.fillRect(mark, Qt::red);
    // The painter is ended explicitly because it would otherwise still be active on the picture
    // while the bounds are read.
    painter.end();
    EXPECT_EQ(VisibleBounds(picture), c.expected);
}

// The two marks apart join into x from 3 to 30 + 5 - 1 = 34 and y from 4 to 20 + 2 - 1 = 21, as
// QRect's corner points are inclusive. Without an alpha channel even a cleared picture is opaque,
// so its whole area counts.
INSTANTIATE_TEST_SUITE_P(Pictures, VisibleBoundsTest,
    testing::Values(BoundsCase { "clear", QImage::Format_ARGB32_Premultiplied, {}, QRect() },
        BoundsCase { "onePixelInACorner", QImage::Format_ARGB32_Premultiplied, { QRect(39, 29, 1, 1) },
            QRect(39, 29, 1, 1) },
        BoundsCase { "twoMarksApart", QImage::Format_ARGB32, { QRect(3, 20, 2, 2), QRect(30, 4, 5, 1) },
            QRect(QPoint(3, 4), QPoint(34, 21)) },
        BoundsCase { "wholeWidthStripe", QImage::Format_ARGB32_Premultiplied, { QRect(0, 10, 40, 3) },
            QRect(0, 10, 40, 3) },
        BoundsCase { "noAlphaChannel", QImage::Format_RGB32, {}, QRect(0, 0, 40, 30) }),
    [](const testing::TestParamInfo<BoundsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
