/*
 * Tests MediaPlayer on its own, without the game's timers: loading, position, volume and the
 * samples that two players produce in one mixer. The null output pulls the mix along with a manual
 * clock, so a player's position moves only when a test advances that clock. Times are in units of
 * 10'000 per millisecond and the test sounds are 48 kHz stereo, so 48000 frames last 10'000'000
 * units.
 */
#include "audio/AudioMixer.h"
#include "audio/MediaPlayer.h"
#include "audio/NullAudioOutput.h"
#include "audio/WavFile.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

constexpr std::int64_t kFramesPerMs = 48;

// Two players in one mixer, heard through the null output on a manual clock, as in the game without a sound card.
class MediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { output.start(); }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
    // write the path is still returned, and the load that follows reports the fault as well.
    QString wav(const QString& name, const std::vector<std::int16_t>& samples)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(test::writeWav16(path, 48000, 2, samples));
        return path;
    }

    ManualClock clock;
    AudioMixer mixer;
    // The output refers to the mixer and the clock, and both players are built on the mixer, so
    // these two are declared first and destroyed last.
    NullAudioOutput output{mixer, clock};
    MediaPlayer music{mixer};
    MediaPlayer effects{mixer};
    QTemporaryDir dir;
};

TEST_F(MediaPlayerTest, AnEmptyPlayerReportsZeroAndIgnoresWrites)
{
    music.setCurrentTime(5'000'000);
    music.play();
    clock.advance(100);
    EXPECT_EQ(music.currentTime(), 0);
    EXPECT_EQ(music.duration(), 0);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(MediaPlayerTest, AFailedLoadLeavesThePlayerEmptyButKeepsItsVolume)
{
    ASSERT_TRUE(music.setFileName(wav("m.wav", test::frameNumberRamp(48000))).ok());
    music.setVolume(0.4f);
    // The failed load also discards the sound that was loaded before, so the duration drops to 0.
    // The volume belongs to the player and not to the file, and survives.
    const AudioResult result = music.setFileName(dir.filePath("gone.wav"));
    EXPECT_EQ(result.reason, QStringLiteral("file not found"));
    EXPECT_EQ(music.duration(), 0);
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);
}

TEST_F(MediaPlayerTest, PositionFollowsTheClockAndStopsAtTheEnd)
{
    ASSERT_TRUE(music.setFileName(wav("m.wav", test::frameNumberRamp(48000))).ok());
    EXPECT_EQ(music.duration(), 10'000'000);
    music.play();
    clock.advance(250);
    EXPECT_EQ(music.currentTime(), 2'500'000);
    EXPECT_TRUE(music.isPlaying());
    // This takes the clock to 2250 ms, well past the 1000 ms sound. The position must rest at the
    // duration, neither running on nor wrapping to 0.
    clock.advance(2000);
    EXPECT_EQ(music.currentTime(), music.duration());
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(MediaPlayerTest, StopHaltsWhereItIsAndPlayGoesOnFromThere)
{
    ASSERT_TRUE(music.setFileName(wav("m.wav", test::frameNumberRamp(48000))).ok());
    music.play();
    clock.advance(100);
    // Stopping works as a pause: the position stays at 100 ms through the next 300 ms, and the
    // later play adds its 50 ms to that.
    music.stop();
    clock.advance(300);
    EXPECT_EQ(music.currentTime(), 1'000'000);
    music.play();
    clock.advance(50);
    EXPECT_EQ(music.currentTime(), 1'500'000);
}

TEST_F(MediaPlayerTest, PositionWritesAreClampedToTheSound)
{
    ASSERT_TRUE(music.setFileName(wav("m.wav", test::frameNumberRamp(4800))).ok());
    // The sound has 4800 frames, or 100 ms, so 1'000'000 is the upper limit. The smallest and
    // largest MediaTime would overflow in a conversion to frames that multiplied before clamping.
    // 250'000 is exactly 1200 frames and reads back unchanged.
    const std::pair<MediaTime, MediaTime> cases[] = {
        {-1, 0},
        {std::numeric_limits<MediaTime>::min(), 0},
        {250'000, 250'000},
        {999'999'999, 1'000'000},
        {std::numeric_limits<MediaTime>::max(), 1'000'000},
    };
    for (const auto& [written, read] : cases) {
        music.setCurrentTime(written);
        EXPECT_EQ(music.currentTime(), read) << written;
    }
}

TEST_F(MediaPlayerTest, VolumeIsClampedToZeroToOne)
{
    // NaN needs its own case because its comparisons are false, so an ordinary clamp would let it
    // through and spoil every sample it scales.
    const std::pair<float, float> cases[] = {{0.83f, 0.83f}, {1.05f, 1.0f}, {-0.5f, 0.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& [written, read] : cases) {
        music.setVolume(written);
        EXPECT_EQ(music.volume(), read) << written;
    }
}

// The mix as a sound card would receive it: a seek lands on its frame at the clock time it was made, and each
// player is scaled by its own volume up to the frame its volume changed.
TEST_F(MediaPlayerTest, TheMixIsExactToTheFrame)
{
    const std::vector<std::int16_t> steady(2 * 48000, 8192); // 0.25 on both sides
    ASSERT_TRUE(music.setFileName(wav("music.wav", steady)).ok());
    ASSERT_TRUE(effects.setFileName(wav("effects.wav", test::frameNumberRamp(48000))).ok());
    output.setCapturing(true);
    music.setVolume(0.5f);
    music.play();
    clock.advance(30);
    const MediaTime segmentStart = 12'000'000 / 10; // 120 ms into the effect track
    // The clock stands still during these three calls, so the seek, the volume and the start all
    // take effect on the same frame, 30 * 48 = 1440.
    effects.setCurrentTime(segmentStart);
    effects.setVolume(0.75f);
    effects.play();
    clock.advance(20);
    music.setVolume(1.0f);
    clock.advance(10);
    // Brings the capture up to the clock at 60 ms, giving 2 * 60 * 48 = 5760 interleaved samples.
    output.catchUp();

    const std::vector<float>& mix = output.captured();
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(2 * 60 * kFramesPerMs));
    const std::int64_t firstEffectFrame = 120 * kFramesPerMs;
    auto frame = [&](std::int64_t f, int side) { return mix[static_cast<std::size_t>(2 * f + side)]; };
    // No wrap is needed here, since the effect frames heard run from 5760 to below 7200, under
    // 32768. The constants are exact in binary, which allows comparison without a tolerance.
    auto ramp = [&](std::int64_t effectFrame) { return static_cast<float>(effectFrame) / 32768.0f * 0.75f; };
    EXPECT_EQ(frame(30 * kFramesPerMs - 1, 0), 0.25f * 0.5f);
    EXPECT_EQ(frame(30 * kFramesPerMs, 0), 0.25f * 0.5f + ramp(firstEffectFrame));
    // The ramp is negated on the right side, so swapped channels would show: the left is 0.125 +
    // 0.1318359375 and the right 0.125 - 0.1318359375.
    EXPECT_EQ(frame(30 * kFramesPerMs, 1), 0.25f * 0.5f - ramp(firstEffectFrame));
    // These two frames lie on either side of the music's volume change at 50 ms. The music goes
    // from 0.125 to 0.25 between them, while the effect simply moves on by one frame.
    EXPECT_EQ(frame(50 * kFramesPerMs - 1, 0), 0.25f * 0.5f + ramp(firstEffectFrame + 20 * kFramesPerMs - 1));
    EXPECT_EQ(frame(50 * kFramesPerMs, 0), 0.25f + ramp(firstEffectFrame + 20 * kFramesPerMs));
    EXPECT_EQ(effects.currentTime(), segmentStart + 30 * 10'000);
}

} // namespace
} // namespace velmora
