/*
 * Plays a finger on the settings and about overlays and checks what the answers leave behind. The
 * tests open an overlay, move the volume bars or tap the sound icon, answer yes or no, and then
 * compare the GameState, the controls and the media players. The volumes saved at opening link
 * these steps: a no brings them back, a yes keeps the changed ones. Time is part of the input,
 * because a press that follows another too soon is dropped, so tests let SettleMs pass between
 * presses unless the moment right after a tap is what they examine.
 */
#include "support/OverlayFixture.h"

#include "audio/GameAudio.h"
#include "game/ItemCatalogue.h"
#include "platform/animations/BitmapListAnimation.h"

namespace velmora {
namespace {

// The two expect helpers check the end of a visit to the overlay. expectBackInPlay also demands
// visible lips, so it suits only a doll whose lips nothing covers.
class SettingsOverlayTest : public testing::OverlayFixture {
protected:
    TrackBarNode& musicBar() { return *ui().BackgroundMusicVolumeTrackBar; }
    TrackBarNode& effectsBar() { return *ui().SoundEffectsVolumeTrackBar; }

    // What the player hears and sees of both volumes: the GameState, the bars and the players all agree.
    void expectVolumes(double music, double effects)
    {
        // The 1e-6 margin is wider than single-precision rounding, which moves 0.3 by about
        // 1.2e-8, so a volume kept as float or as double passes alike.
        EXPECT_NEAR(state().MusicVolume, music, 1e-6);
        EXPECT_NEAR(state().EffectsVolume, effects, 1e-6);
        EXPECT_NEAR(musicBar().value(), music, 1e-6);
        EXPECT_NEAR(effectsBar().value(), effects, 1e-6);
        EXPECT_NEAR(players().BackgroundMusicMediaPlayer.volume(), music, 1e-6);
        EXPECT_NEAR(players().SoundEffectsMediaPlayer.volume(), effects, 1e-6);
    }

    void expectBackInPlay()
    {
        EXPECT_EQ(state().OverlayState, osPlay);
        for (Node* gone : std::initializer_list<Node*> { ui().SettingsRectangle, ui().YesIconRectangle,
                 ui().NoIconRectangle, &musicBar(), &effectsBar(), ui().SoundMuteIconRectangle, ui().AboutRectangle })
            EXPECT_FALSE(gone->visible()) << gone->name().toStdString();
        for (Node* back : std::initializer_list<Node*> { ui().ToolsIconRectangle, ui().SettingsIconRectangle,
                 ui().ColoredHairIconRectangle, ui().LipsRectangle })
            EXPECT_TRUE(back->visible()) << back->name().toStdString();
        // Checked apart from visibility: the overlay switches the lips off as a touch target, and
        // lips that are back on screen but still deaf to the finger would pass the loop above.
        EXPECT_TRUE(ui().LipsRectangle->hitTest());
    }
};

TEST_F(SettingsOverlayTest, OpensOverTheDollWithFingerSizedControls)
{
    tap(*ui().SettingsIconRectangle);
    EXPECT_EQ(state().OverlayState, osSettings);
    EXPECT_EQ(state().PendingEffect, ClickEffect);
    EXPECT_TRUE(ui().SettingsRectangle->visible());
    EXPECT_FALSE(ui().ToolsIconRectangle->visible());
    EXPECT_FALSE(ui().SettingsIconRectangle->visible());
    EXPECT_FALSE(ui().LipsRectangle->hitTest()) << "the doll's lips wait while the overlay is up";
    // On a 640 x 480 view: the answers are 0.12 of the layer, the privacy icon 0.12 of the 432-high about frame.
    EXPECT_NEAR(ui().YesIconRectangle->height(), 57.6, 1e-9);
    EXPECT_NEAR(ui().NoIconRectangle->height(), 57.6, 1e-9);
    EXPECT_NEAR(ui().PrivacyIconRectangle->height(), 51.84, 1e-9);
    // 38.4 on this view. It is a lower bound, unlike the exact icon heights above: a bar may be
    // taller than an icon but not thinner.
    const double iconHeight = 0.08 * 480;
    for (TrackBarNode* bar : { &musicBar(), &effectsBar(), ui().CameraResolutionsTrackBar }) {
        EXPECT_TRUE(bar->visible()) << bar->name().toStdString();
        EXPECT_GE(bar->height(), iconHeight) << bar->name().toStdString();
    }
    EXPECT_TRUE(ui().SoundMuteIconRectangle->visible());
    EXPECT_TRUE(ui().AboutIconRectangle->visible());
    EXPECT_FALSE(ui().SwitchFrontAndBackCameraIconRectangle->visible()) << "only in camera mode";
}

TEST_F(SettingsOverlayTest, WithoutACameraTheResolutionBarSaysSoAndCannotMove)
{
    openSettings();
    TrackBarNode& bar = *ui().CameraResolutionsTrackBar;
    EXPECT_EQ(ui().CameraResolutionsLabel->text(), QStringLiteral("Camera not available"));
    const double before = bar.value();
    // The finger visits both ends, so a bar that could move would show it wherever its value
    // started: one resting at the right end is caught by the drag, one at the left end by the
    // press.
    press(bar, PlaceOf(bar, 1));
    drag(bar, PlaceOf(bar, 0));
    release(bar, PlaceOf(bar, 0));
    EXPECT_EQ(bar.value(), before);
    EXPECT_FALSE(state().CameraSettingsChanged);
}

TEST_F(SettingsOverlayTest, AVolumeBarFollowsAFingerFromAnywhereAndIsSilentAtItsLeftEnd)
{
    openSettings();
    // The finger lands a quarter along the music bar, away from the thumb: the thumb jumps under it.
    press(musicBar(), PlaceOf(musicBar(), 0.25));
    EXPECT_NEAR(state().MusicVolume, 0.25, 1e-6);
    EXPECT_NEAR(players().BackgroundMusicMediaPlayer.volume(), 0.25, 1e-6);
    // An x of -40 lies outside the bar. The drag must still reach it, and the value must stop at 0
    // instead of going negative.
    drag(musicBar(), QPointF(-40, musicBar().height() / 2));
    release(musicBar(), QPointF(-40, musicBar().height() / 2));
    EXPECT_EQ(players().BackgroundMusicMediaPlayer.volume(), 0.0f);

    // The effects are heard once the finger lifts.
    press(effectsBar(), PlaceOf(effectsBar(), 0.5));
    drag(effectsBar(), QPointF(-40, effectsBar().height() / 2));
    release(effectsBar(), QPointF(-40, effectsBar().height() / 2));
    EXPECT_EQ(players().SoundEffectsMediaPlayer.volume(), 0.0f);
    // The sound icon was not touched here: the muted flag follows from the two bars alone, once
    // the second one reaches 0 as well.
    EXPECT_TRUE(state().SoundMuted) << "both bars at silence is the sound switched off";
}

TEST_F(SettingsOverlayTest, YesKeepsTheChangedSound)
{
    openSettings();
    setByFinger(musicBar(), 0.3);
    setByFinger(effectsBar(), 0.6);
    advance(SettleMs);
    tapAndSettle(*ui().YesIconRectangle);
    expectBackInPlay();
    expectVolumes(0.3, 0.6);
}

TEST_F(SettingsOverlayTest, NoPutsVolumesBarsAndPlayersBackWithoutTheBarsHandlers)
{
    openSettings();
    setByFinger(musicBar(), 0.3);
    setByFinger(effectsBar(), 0.6);
    // Releasing the effects bar started the lips' sample. It has to run out first, or the check
    // after the answer could not tell a newly started sample from this one.
    advance(SettleMs);
    ASSERT_FALSE(ui().LipsBitmapListAnimation->running());

    tap(*ui().NoIconRectangle);
    // Both volumes stood at 1.0 when the overlay was opened, and that is what a no restores in
    // place of 0.3 and 0.6.
    expectVolumes(1.0, 1.0);
    EXPECT_FALSE(ui().LipsBitmapListAnimation->running()) << "the effect bar's handler would play a sample kiss";
    EXPECT_FALSE(state().SoundMuted);
    // A second sign that the bar's handler stayed out of it: letting go of that bar leaves
    // KissEffect pending.
    EXPECT_EQ(state().PendingEffect, ClickEffect);
    expectBackInPlay();
}

// Three visits. The first sets 0.3 and 0.6, mutes and keeps that; the second unmutes but answers
// no, which brings back the silence found at its opening; the third unmutes for good.
TEST_F(SettingsOverlayTest, MutedAtOpeningUnmutedInsideThenNoStaysMutedAndUnmutesToFullVolume)
{
    openSettings();
    setByFinger(musicBar(), 0.3);
    setByFinger(effectsBar(), 0.6);
    tapAndSettle(*ui().SoundMuteIconRectangle);
    tapAndSettle(*ui().YesIconRectangle);

    openSettings();
    tapAndSettle(*ui().SoundMuteIconRectangle);
    ASSERT_FALSE(state().SoundMuted);
    tap(*ui().NoIconRectangle);
    EXPECT_TRUE(state().SoundMuted);
    expectVolumes(0, 0);
    // With zeros saved there is no audible volume to return to, so the next unmute falls back to
    // 1.0; the 0.3 and 0.6 of the first visit are gone.
    EXPECT_EQ(state().SavedMusicVolume, 0);
    EXPECT_EQ(state().SavedEffectsVolume, 0);
    // The no was a plain tap, so the wait is made up here before the next press.
    advance(SettleMs);

    openSettings();
    // Checked before the heartbeat lowers the music under the click's sound.
    tap(*ui().SoundMuteIconRectangle);
    expectVolumes(1.0, 1.0);
}

TEST_F(SettingsOverlayTest, MuteThenYesThenUnmuteGivesFullVolume)
{
    openSettings();
    setByFinger(musicBar(), 0.3);
    setByFinger(effectsBar(), 0.6);
    tapAndSettle(*ui().SoundMuteIconRectangle);
    tapAndSettle(*ui().YesIconRectangle);
    expectVolumes(0, 0);

    // Opening the overlay keeps the silent volumes in place of the ones the mute kept.
    openSettings();
    tap(*ui().SoundMuteIconRectangle);
    // Within one visit an unmute could return to 0.3 and 0.6, but the yes and the new opening lie
    // between, so full volume is expected.
    expectVolumes(1.0, 1.0);
}

TEST_F(SettingsOverlayTest, ALongPressOnAnAnswerIsStillTheAnswer)
{
    openSettings();
    setByFinger(musicBar(), 0.3);
    advance(SettleMs);
    Node& no = *ui().NoIconRectangle;
    press(no);
    EXPECT_EQ(no.scale(), QPointF(1.3, 1.3));
    // Two seconds under the finger must not cancel the press; the answer is still taken when it
    // lifts.
    advance(2000);
    release(no);
    EXPECT_EQ(no.scale(), QPointF(1, 1));
    EXPECT_EQ(state().OverlayState, osPlay) << "an answer is its release, however long the press";
    // The music back at 1.0 shows that the no itself was carried out; a yes would have left 0.3.
    expectVolumes(1.0, 1.0);
}

// Letting go of the effects bar plays the lips' sample; it is no press, so the answer that follows at once counts.
TEST_F(SettingsOverlayTest, AnAnswerRightAfterTheEffectsBarIsTaken)
{
    openSettings();
    setByFinger(effectsBar(), 0.6);
    EXPECT_TRUE(ui().LipsBitmapListAnimation->running()) << "the sample plays at the new volume";
    EXPECT_EQ(state().PendingEffect, KissEffect);
    // The same 100 ms gap gets a tap on the sound icon dropped after a tap on the settings icon,
    // in the next test. Here the tap must count.
    advance(100);
    tap(*ui().YesIconRectangle);
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_NEAR(state().EffectsVolume, 0.6, 1e-6);
}

// A tap on the sound icon that comes too soon after another press is dropped: the icon neither grows nor goes
// anywhere, wherever an earlier press last left its home record.
TEST_F(SettingsOverlayTest, TheSoundIconStaysWhereItIsWhenItsPressIsDropped)
{
    Node& mute = *ui().SoundMuteIconRectangle;
    tap(*ui().SettingsIconRectangle);
    ASSERT_EQ(state().OverlayState, osSettings);
    // Read before any press on the icon, so it is the true home to compare with, both after the
    // dropped tap and after the accepted one.
    const QPointF place = mute.position();
    advance(100);
    tap(mute);
    EXPECT_EQ(mute.scale(), QPointF(1, 1));
    EXPECT_EQ(mute.position(), place) << "the first tap after opening the settings";

    advance(SettleMs);
    press(mute);
    EXPECT_EQ(mute.scale(), QPointF(1.3, 1.3)) << "a press in its time is taken";
    release(mute);
    EXPECT_FLOAT_EQ(static_cast<float>(mute.x()), static_cast<float>(place.x())) << "home, kept in single precision";
    EXPECT_FLOAT_EQ(static_cast<float>(mute.y()), static_cast<float>(place.y()));
}

// Whatever the overlay and the answer, the lips come back only where the doll's own rules show them.
TEST_F(SettingsOverlayTest, LeavingAnOverlayKeepsTheLipsHiddenUnderWhatCoversThem)
{
    struct {
        const char* what;
        ItemCategory category;
        int number;
    } const coverings[] = {
        { "the costume", icDress, catalogue::CostumeDress },
        { "a make-up that paints its own lips", icMakeup, catalogue::LipPaintingMakeups.front() },
    };
    struct {
        const char* what;
        bool about;
        // A pointer to member, so the table names the control without needing the form; ui()
        // supplies the actual node when the answer is tapped.
        RectangleNode* Controls::*answer;
    } const answers[] = {
        { "yes to the settings", false, &Controls::YesIconRectangle },
        { "no to the settings", false, &Controls::NoIconRectangle },
        { "yes to the about page", true, &Controls::YesIconRectangle },
    };
    for (const auto& covering : coverings) {
        // The cards are out while the panel is closed.
        tapAndSettle(*ui().ToolsIconRectangle);
        // Dress 1 replaces the costume left on by the first round. Without it the costume would
        // still hide the lips in the second round, and the make-up would prove nothing.
        chooseCard(icDress, 1);
        chooseCard(covering.category, covering.number);
        // Stops the test if the covering does not hide the lips, since the checks after each
        // answer would then have nothing to protect.
        ASSERT_FALSE(ui().LipsRectangle->visible()) << covering.what;
        tapAndSettle(*ui().ToolsIconRectangle);
        for (const auto& answer : answers) {
            if (answer.about)
                openAbout();
            else
                openSettings();
            tapAndSettle(*(ui().*answer.answer));
            // Asserted because the next answer opens its overlay from play; carrying on from a
            // stuck overlay would only pile up misleading failures.
            ASSERT_EQ(state().OverlayState, osPlay) << covering.what << ", " << answer.what;
            EXPECT_FALSE(ui().LipsRectangle->visible()) << covering.what << ", " << answer.what;
        }
    }
}

} // namespace
} // namespace velmora
