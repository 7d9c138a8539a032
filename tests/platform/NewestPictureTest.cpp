/*
 * Checks the one-place slot that passes pictures to the drawing side: putting reports whether that
 * side must be told, taking empties the slot, and each step builds on the state the last one left.
 */
#include "platform/NewestPicture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

QImage Filled(QColor colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

TEST(NewestPictureTest, APictureArrivingWhileOneWaitsReplacesItAndTheDrawingSideIsToldOnce)
{
    NewestPicture slot;
    QImage taken;
    EXPECT_FALSE(slot.take(taken));
    EXPECT_TRUE(slot.put(Filled(Qt::red))) << "the first picture must be announced";
    EXPECT_FALSE(slot.put(Filled(Qt::green))) << "one announcement covers every picture until the take";
    ASSERT_TRUE(slot.take(taken));
    EXPECT_EQ(taken.pixelColor(0, 0), QColor(Qt::green)) << "only the newest picture is drawn";
    EXPECT_FALSE(slot.take(taken)) << "a picture is drawn once";
    EXPECT_TRUE(slot.put(Filled(Qt::blue))) << "after the take the next picture is announced again";
    // The blue picture is still waiting here, so the refused take below is the work of clear.
    slot.clear();
    EXPECT_FALSE(slot.take(taken)) << "a stopped camera leaves no picture behind";
}

} // namespace
} // namespace velmora
