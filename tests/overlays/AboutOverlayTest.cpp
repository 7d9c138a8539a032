/*
 * Drives the about page by taps on the overlay fixture and checks the game state, the visible
 * nodes and the sound that result. The page is reached through the settings, takes over their
 * background and the Yes icon, and returns straight to play. A fake privacy window is attached to
 * the form during set-up and records the paths it is asked to show, so no real window is needed.
 */
#include "support/OverlayFixture.h"

#include "audio/GameAudio.h"

namespace velmora {
namespace {

class AboutOverlayTest : public testing::OverlayFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the fake window is attached to a form that is ready,
        // before the test body taps anything.
        OverlayFixture::SetUp();
        form().setPrivacyWindow(&privacyWindow);
    }

    testing::FakePrivacyWindow privacyWindow;
};

TEST_F(AboutOverlayTest, ReplacesTheSettingsWithItsPictureThePrivacyIconAndYes)
{
    openSettings();
    tap(*ui().AboutIconRectangle);
    EXPECT_EQ(state().PendingEffect, AboutEffect);
    EXPECT_EQ(state().OverlayState, osAbout);
    const Node& about = *ui().AboutRectangle;
    EXPECT_FALSE(ui().AboutRectangle->fill().bitmap.isEmpty());
    // The about icon stays, small in the picture's corner: the grown-up corner's door.
    for (Node* shown : std::initializer_list<Node*> { ui().AboutRectangle, ui().SettingsRectangle,
             ui().PrivacyIconRectangle, ui().YesIconRectangle, ui().AboutIconRectangle })
        EXPECT_TRUE(shown->visible()) << shown->name().toStdString();
    // The settings' own controls must go although SettingsRectangle itself stays visible. No goes
    // too, which leaves Yes as the answer on this page.
    for (Node* hidden : std::initializer_list<Node*> { ui().NoIconRectangle,
             ui().SoundMuteIconRectangle, ui().CameraIconRectangle, ui().CameraResolutionsLabel,
             ui().CameraResolutionsTrackBar, ui().SoundEffectsVolumeTrackBar, ui().BackgroundMusicVolumeTrackBar,
             ui().BackgroundMusicRectangle, ui().SoundEffectsRectangle, ui().CameraResolutionsRectangle,
             ui().ToolsIconRectangle, ui().SettingsIconRectangle })
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();

    // All three icons 0.08 of the 432-high picture, on one line at three quarters of it, the privacy icon left of
    // the doll's middle and Yes right of it.
    // The doll layer is a plane: its X is its middle.
    const double middle = ui().OutputImageLayer3D->x();
    // No is hidden here but is still laid out with the others, so its size and line are checked
    // while its side is not. The shared centre lies 0.75 * 432 = 324 below the picture's top,
    // which puts each icon's top edge at 324 - 17.28 = 306.72.
    for (Node* icon : { ui().PrivacyIconRectangle, ui().YesIconRectangle, ui().NoIconRectangle }) {
        EXPECT_NEAR(icon->height(), 34.56, 1e-9) << icon->name().toStdString();
        EXPECT_NEAR(icon->y() + icon->height() / 2, about.y() + 0.75 * about.height(), 1e-9);
    }
    // The right edge of one icon and the left edge of the other are compared with the middle, so
    // the two cannot overlap.
    EXPECT_LT(ui().PrivacyIconRectangle->x() + ui().PrivacyIconRectangle->width(), middle);
    EXPECT_GT(ui().YesIconRectangle->x(), middle);
}

TEST_F(AboutOverlayTest, YesGoesBackToPlayKeepingTheSoundChangedBefore)
{
    openSettings();
    const TrackBarNode& bar = *ui().BackgroundMusicVolumeTrackBar;
    // Pressing and releasing at one place is enough to set the volume; no move is needed in
    // between.
    press(bar, PlaceOf(bar, 0.4));
    release(bar, PlaceOf(bar, 0.4));
    tapAndSettle(*ui().AboutIconRectangle);
    tapAndSettle(*ui().YesIconRectangle);
    // Yes on this page skips the settings and lands in play. The volume must survive in the state
    // and in the player, since the two hold it separately.
    EXPECT_EQ(state().OverlayState, osPlay);
    EXPECT_NEAR(state().MusicVolume, 0.4, 1e-6);
    EXPECT_NEAR(players().BackgroundMusicMediaPlayer.volume(), 0.4, 1e-6);
    for (Node* gone : std::initializer_list<Node*> {
             ui().AboutRectangle, ui().SettingsRectangle, ui().PrivacyIconRectangle, ui().YesIconRectangle })
        EXPECT_FALSE(gone->visible()) << gone->name().toStdString();
    // These two icons are hidden while the page is open, so leaving it has to bring them back.
    EXPECT_TRUE(ui().SettingsIconRectangle->visible());
    EXPECT_TRUE(ui().ToolsIconRectangle->visible());
}

TEST_F(AboutOverlayTest, APressOnThePictureChangesNothing)
{
    openAbout();
    tapAndSettle(*ui().AboutRectangle);
    // The tap must neither close the page nor raise the warning callout.
    EXPECT_EQ(state().OverlayState, osAbout);
    EXPECT_TRUE(ui().AboutRectangle->visible());
    EXPECT_FALSE(ui().WarningCalloutRectangle->visible());
}

struct PrivacyCase {
    const char* name;
    bool documentThere;
};

// The fixture already derives from GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrivacyIcon : public AboutOverlayTest, public ::testing::WithParamInterface<PrivacyCase> { };

// Without a policy the window still opens, to say why there is none: a shield that does nothing tells a parent nothing.
TEST_P(PrivacyIcon, AlwaysOpensThePolicyWindow)
{
    // The path is redirected before the page opens, into a folder that does not exist. The other
    // case keeps the path the fixture set.
    if (!GetParam().documentThere)
        state().PrivacyPolicyPath = root() + QStringLiteral("/no such folder/Velmora_privacy_policy.html");
    openAbout();
    // Opening the page requests an effect of its own, so the field is cleared to -1 first; a sound
    // requested by the next tap would then show.
    state().PendingEffect = -1;
    tap(*ui().PrivacyIconRectangle);
    // Comparing with a list of one entry also proves that a single tap opens the window just once,
    // with the same path whether or not the document exists.
    EXPECT_EQ(privacyWindow.shown, QStringList { state().PrivacyPolicyPath });
    EXPECT_EQ(state().PendingEffect, -1) << "the grown-ups' window opens without a sound";
    EXPECT_EQ(state().OverlayState, osAbout);
}

INSTANTIATE_TEST_SUITE_P(Documents, PrivacyIcon,
    ::testing::Values(PrivacyCase { "There", true }, PrivacyCase { "Missing", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
