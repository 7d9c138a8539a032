#include "audio/AudioPlayers.h"
#include "platform/animations/BitmapListAnimation.h"
#include "support/CameraFixture.h"
#include "support/GrownUpFixture.h"

#include <QFile>

namespace velmora {
namespace {

constexpr int MinuteMs = 60 * 1000;

// Ten minutes of play allowed by the settings file; the clock starts at the start tap.
class PlayTimeTest : public testing::GrownUpFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        writeSettings(QStringLiteral("[GrownUp]\nplay_minutes=10\n"));
        startPlayWithoutHelp(0);
        playStartedMs = clock().nowMs();
    }

    // Lets the game run until `ms` after the start tap.
    void runUntil(std::int64_t ms) { advance(static_cast<int>(playStartedMs + ms - clock().nowMs())); }

    bool resting() { return corner().RestRectangle->visible() && state().Resting; }

    std::int64_t playStartedMs = 0;
};

TEST_F(PlayTimeTest, EndsPlayAtItsMinuteAndFadesTheMusic)
{
    runUntil(10 * MinuteMs - 1500);
    EXPECT_FALSE(resting());
    runUntil(10 * MinuteMs + 100);
    ASSERT_TRUE(resting());
    // The screen covers the view, in front of everything, with the sleeping doll and the clock.
    EXPECT_TRUE(corner().GrownUpLayer3D->visible());
    EXPECT_EQ(corner().RestRectangle->width(), state().ViewWidth);
    EXPECT_FALSE(corner().RestDollRectangle->fill().bitmap.isEmpty());
    EXPECT_FALSE(corner().RestClockRectangle->fill().bitmap.isEmpty());
    EXPECT_EQ(corner().RestText->text(), QStringLiteral("Time to rest"));
    const MediaPlayer& music = form().audioPlayers().BackgroundMusicMediaPlayer;
    EXPECT_GT(music.fade(), 0.5f) << "the music fades, it does not stop short";
    advance(3500);
    EXPECT_EQ(music.fade(), 0.0f);
    // The volume the player chose is untouched: it is what comes back.
    EXPECT_EQ(state().MusicVolume, 1.0);
}

TEST_F(PlayTimeTest, TheDollYawnsWhileTheRestScreenDarkensIn)
{
    runUntil(10 * MinuteMs + 100);
    ASSERT_TRUE(resting());
    EXPECT_TRUE(ui().YawnBitmapListAnimation->running());
    EXPECT_LT(corner().RestRectangle->opacity(), 0.2) << "the doll is still seen yawning";
    advance(3500);
    EXPECT_FALSE(ui().YawnBitmapListAnimation->running());
    EXPECT_EQ(corner().RestRectangle->opacity(), 1.0);
}

// Play time with a camera the child has turned on.
class PlayTimeWithCameraTest : public PlayTimeTest {
protected:
    CameraDevice* camera() override { return &m_camera; }
    testing::FakeCamera m_camera { { testing::At(640, 480, 30) } };
};

TEST_F(PlayTimeWithCameraTest, TheCameraStopsWhileTheChildRests)
{
    advance(SettleMs);
    tapAndSettle(*ui().ToolsIconRectangle);
    openSettings();
    tapAndSettle(*ui().CameraIconRectangle);
    ASSERT_EQ(state().CameraMode, CameraModeSwitch::On);
    runUntil(10 * MinuteMs + 100);
    ASSERT_TRUE(resting());
    EXPECT_EQ(state().CameraMode, CameraModeSwitch::Off);
    EXPECT_FALSE(m_camera.active());
}

TEST_F(PlayTimeTest, TheRestHoldsThroughResizesAndOverlays)
{
    advance(SettleMs);
    tapAndSettle(*ui().ToolsIconRectangle);
    openSettings();
    runUntil(10 * MinuteMs + 100);
    ASSERT_TRUE(resting());
    for (QSize size : { QSize(1280, 720), QSize(480, 800) }) {
        window().size = size;
        form().viewResized(size.width(), size.height());
        EXPECT_TRUE(resting());
        EXPECT_EQ(corner().RestRectangle->width(), size.width());
        EXPECT_EQ(corner().RestRectangle->height(), size.height());
    }
    // A finger on the settings' answers behind the screen reaches nothing.
    tapAndSettle(*ui().YesIconRectangle);
    EXPECT_EQ(state().OverlayState, osSettings);
    EXPECT_TRUE(resting());
    // Time goes on, the screen stays.
    advance(5 * MinuteMs);
    EXPECT_TRUE(resting());
}

TEST_F(PlayTimeTest, APassedGateGivesPlayBackForAnotherTenMinutes)
{
    runUntil(10 * MinuteMs + 100);
    ASSERT_TRUE(resting());
    // A short hold on the clock, or a wrong answer, leaves the child resting.
    hold(*corner().RestClockRectangle, 2000);
    advance(100);
    EXPECT_TRUE(resting());
    hold(*corner().RestClockRectangle, HoldMs);
    answerWrong();
    EXPECT_TRUE(resting());

    hold(*corner().RestClockRectangle, HoldMs);
    answerRight();
    EXPECT_FALSE(resting());
    EXPECT_FALSE(corner().GrownUpLayer3D->visible());
    EXPECT_EQ(form().audioPlayers().BackgroundMusicMediaPlayer.fade(), 1.0f);
    const std::int64_t givenBackMs = clock().nowMs();
    // The count goes by whole seconds of the play-time clock.
    advance(static_cast<int>(10 * MinuteMs - 2500));
    EXPECT_FALSE(resting());
    advance(3000);
    EXPECT_TRUE(resting());
    EXPECT_GE(clock().nowMs() - givenBackMs, 10 * MinuteMs);
}

TEST_F(PlayTimeTest, TheRestNeverCutsASave)
{
    const int child = childOf(icHairstyle, 9);
    runUntil(10 * MinuteMs - 400);
    tap(cardPicture(child));
    advance(ChoiceSettleMs);
    ASSERT_TRUE(resting()) << "the limit came while the choice settled";
    advance(2000);
    QFile file(state().IniPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("selected_hairstyle=9"));
}

TEST_F(PlayTimeTest, AClosedWindowEndsTheRestWithoutAQuestion)
{
    bool closed = false;
    window().onRequestClose = [&] { closed = form().closeRequested(); };
    runUntil(10 * MinuteMs + 100);
    form().onKeyDown(GameKey::Escape);
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace velmora
