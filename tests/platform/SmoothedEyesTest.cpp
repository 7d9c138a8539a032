#include "platform/SmoothedEyes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace velmora {
namespace {

constexpr int FrameMs = 33;

// A still eye trembling by a pixel comes out steady, and an eye moving at a child's pace is followed closely; the
// first eyes after a reset are taken as they are.
TEST(SmoothedEyesTest, AStillEyeIsSteadiedAndAMovingOneFollowedClosely)
{
    SmoothedEyes eyes;
    std::mt19937 chance(7);
    std::normal_distribution<double> tremble(0, 1);
    double sum = 0;
    double squares = 0;
    int counted = 0;
    for (int i = 0; i < 300; ++i) {
        eyes.add(QPointF(200 + tremble(chance), 150), QPointF(260, 150), std::int64_t(i) * FrameMs);
        if (i < 60)
            continue;
        sum += eyes.left().x();
        squares += eyes.left().x() * eyes.left().x();
        ++counted;
    }
    const double mean = sum / counted;
    EXPECT_LT(std::sqrt(squares / counted - mean * mean), 0.5) << "a pixel of trembling, under half of it left";

    eyes.reset();
    eyes.add(QPointF(100, 100), QPointF(160, 100), 0);
    EXPECT_EQ(eyes.left(), QPointF(100, 100));
    // 200 pixels a second for a second.
    for (int i = 1; i <= 30; ++i)
        eyes.add(QPointF(100 + 200.0 * i * FrameMs / 1000, 100), QPointF(160, 100), std::int64_t(i) * FrameMs);
    EXPECT_NEAR(eyes.left().x(), 100 + 200.0 * 30 * FrameMs / 1000, 5) << "a few pixels behind at most";
}

} // namespace
} // namespace velmora
