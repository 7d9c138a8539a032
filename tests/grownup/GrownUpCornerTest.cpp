/*
 * Works the grown-up corner by tapping its controls, then checks the game state, the nodes on
 * screen and the devices behind them. The table-driven suite taps one control per case and runs
 * the same check twice, on the running form and on a new one after a restart, so a choice must
 * both act at once and survive in the saved settings. The remaining tests look at labels and
 * colours, the settings page without a camera, the layout at several window sizes and the two-step
 * delete. The corner has to be open before its controls are tapped, and is left before a restart
 * or a visit to the settings.
 */
#include "audio/AudioPlayers.h"
#include "keep/KeptPictureFiles.h"
#include "platform/TextNode.h"
#include "support/GrownUpFixture.h"
#include "support/TestPictures.h"

#include <functional>

namespace velmora {
namespace {

class GrownUpCornerTest : public testing::GrownUpFixture {
protected:
    // The game closes (saving) and starts again from the same home, as a player would run it the next day.
    void restart()
    {
        // Closing comes first because createForm() puts a new form in place of this one. The same
        // window object then serves the new form, so it goes back to a normal 640 x 480 before
        // that: full screen seen afterwards must come from the loaded settings, not from the
        // earlier run.
        form().Form3DClose();
        window().showNormalSized({ 640, 480 });
        createForm(Devices {
            nullptr, &screen(), DeviceClass::Desktop, &window(), nullptr, nullptr, nullptr, nullptr, random() });
        form().viewResized(window().size.width(), window().size.height());
        show();
        // A failed ASSERT returns from the function it stands in, which is why this helper returns
        // void. It ends restart() alone, not the test that called it.
        ASSERT_TRUE(state().AssetsLoaded);
    }
};

// One switch or choice of the corner: the control tapped, what it must change at once, and what must hold again
// after a restart (each check sees the form as it is when it runs).
struct CornerCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    // A function rather than a node, because the table is built before a form exists. The control
    // is looked up when the test runs.
    std::function<Node&(GrownUpControls&)> control;
    std::function<void(TVelmoraMainForm&)> check;
};

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class CornerSwitchTest : public GrownUpCornerTest, public ::testing::WithParamInterface<CornerCase> { };

TEST_P(CornerSwitchTest, TakesEffectAtOnceAndComesBackAfterARestart)
{
    const CornerCase& c = GetParam();
    openCorner();
    tapAndSettle(c.control(corner()));
    c.check(form());
    leaveCorner();

    restart();
    c.check(form());
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerSwitchTest,
    ::testing::Values(
        CornerCase { "LockClosing", [](GrownUpControls& ui) -> Node& { return *ui.LockClosingSwitch.Button; },
            [](TVelmoraMainForm& form) {
                // One tap flips a switch from its starting value. Locking starts off and ends on,
                // while the camera, kept photos and face tracking start on and end off.
                EXPECT_TRUE(form.state().LockClosing);
                // Kiosk mode is full screen.
                EXPECT_TRUE(form.context().devices.Window->isFullScreen());
            } },
        CornerCase { "CameraNotAllowed", [](GrownUpControls& ui) -> Node& { return *ui.CameraAllowedSwitch.Button; },
            [](TVelmoraMainForm& form) { EXPECT_FALSE(form.state().CameraAllowed); } },
        CornerCase { "PhotosNotKept", [](GrownUpControls& ui) -> Node& { return *ui.KeepPhotosSwitch.Button; },
            [](TVelmoraMainForm& form) { EXPECT_FALSE(form.state().KeepPhotos); } },
        CornerCase { "NoFaceTracking", [](GrownUpControls& ui) -> Node& { return *ui.FaceTrackingSwitch.Button; },
            [](TVelmoraMainForm& form) { EXPECT_FALSE(form.state().FaceTracking); } },
        CornerCase { "RememberAll", [](GrownUpControls& ui) -> Node& { return *ui.RememberAllSwitch.Button; },
            [](TVelmoraMainForm& form) { EXPECT_TRUE(form.state().LoadAllSavedSettings); } },
        CornerCase { "HalfVolume", [](GrownUpControls& ui) -> Node& { return *ui.VolumeCeilingChoice.Buttons.at(1); },
            [](TVelmoraMainForm& form) {
                // The button at index 1 stands for 50 percent, which the mixer holds as a factor:
                // 50 / 100 = 0.5.
                EXPECT_EQ(form.state().VolumeCeilingPercent, 50);
                // The ceiling stands over what the players really play.
                EXPECT_FLOAT_EQ(form.audioPlayers().Mixer.ceiling(), 0.5f);
            } },
        CornerCase { "TwentyMinutes", [](GrownUpControls& ui) -> Node& { return *ui.PlayTimeChoice.Buttons.at(2); },
            [](TVelmoraMainForm& form) {
                EXPECT_EQ(form.state().PlayMinutes, 20);
                // In the second run nobody taps the choice, so the loaded 20 minutes alone must
                // set the timer going.
                EXPECT_TRUE(form.controls().GrownUp.PlayTimeTimer->enabled());
            } }),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

TEST_F(GrownUpCornerTest, EverySwitchShowsWhereItStands)
{
    openCorner();
    const ButtonNode& lock = *corner().LockClosingSwitch.Button;
    EXPECT_EQ(lock.text(), QStringLiteral("Off"));
    // Copied before the tap, since the lock reference follows the live button and will show the
    // new colour afterwards.
    const QColor off = lock.fill().colour;
    tapAndSettle(*corner().LockClosingSwitch.Button);
    EXPECT_EQ(lock.text(), QStringLiteral("On"));
    EXPECT_NE(lock.fill().colour, off);
    // The chosen play time is the one marked.
    tapAndSettle(*corner().PlayTimeChoice.Buttons.at(1));
    // The lock switch is on by now, so its fill serves as the "on" colour. The choice at index 0
    // must show the "off" colour, which proves that the mark is not on both.
    EXPECT_EQ(corner().PlayTimeChoice.Buttons.at(1)->fill().colour, lock.fill().colour);
    EXPECT_EQ(corner().PlayTimeChoice.Buttons.at(0)->fill().colour, off);
}

TEST_F(GrownUpCornerTest, WithoutTheCameraTheSettingsOfferNoWayToIt)
{
    openCorner();
    tapAndSettle(*corner().CameraAllowedSwitch.Button);
    leaveCorner();
    openSettings();
    for (Node* camera : std::initializer_list<Node*> { ui().CameraIconRectangle,
             ui().SwitchFrontAndBackCameraIconRectangle, ui().CameraResolutionsTrackBar, ui().CameraResolutionsLabel })
        EXPECT_FALSE(camera->visible()) << camera->name().toStdString();
    // Shows that the settings page is really open. Without this, the hidden camera controls would
    // also pass on a page that never appeared.
    EXPECT_TRUE(ui().SoundMuteIconRectangle->visible());
}

TEST_F(GrownUpCornerTest, TheCornerFollowsTheWindowAndFitsInIt)
{
    openCorner();
    for (QSize size : { QSize(640, 480), QSize(1280, 720), QSize(480, 800) }) {
        // The window's size and the form's view are set separately, and the corner stays open
        // throughout, so each size must be laid out afresh without reopening it.
        window().size = size;
        form().viewResized(size.width(), size.height());
        EXPECT_EQ(corner().CornerRectangle->width(), size.width());
        // Every switch and choice lies inside the page.
        for (const Node* control : std::initializer_list<const Node*> { corner().LockClosingSwitch.Button,
                 corner().PlayTimeChoice.Buttons.back(), corner().VolumeCeilingChoice.Buttons.back(),
                 corner().DeleteAllPictures.Button, corner().CornerDoneIconRectangle }) {
            // The small allowance lets a control end exactly at the edge despite floating-point
            // rounding.
            EXPECT_LE(control->x() + control->width(), size.width() + 1e-6) << control->name().toStdString();
            EXPECT_LE(control->y() + control->height(), size.height() + 1e-6) << control->name().toStdString();
        }
    }
}

TEST_F(GrownUpCornerTest, DeletingEverySavedPictureTakesASecondTap)
{
    const QString folder = KeptPicturesFolder(picturesPath());
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : { "Velmora 2026-12-15 18-04-31.png", "Velmora 2026-12-15 18-04-32.png" }) {
        QFile file(folder + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file closes at the end of each round, so both pictures are written out before the
        // corner opens.
        file.write(SolidPng({ 4, 4 }, Qt::red));
    }
    openCorner();
    // The same button is followed through all its labels: the question after one tap, "Deleted"
    // after the second, and "Delete" once the corner is opened anew.
    ButtonNode& remove = *corner().DeleteAllPictures.Button;
    tapAndSettle(remove);
    EXPECT_EQ(KeptPicturesNewestFirst(folder).size(), 2) << "one tap only asks";
    EXPECT_EQ(remove.text(), QStringLiteral("Tap again to delete"));
    tapAndSettle(remove);
    EXPECT_TRUE(KeptPicturesNewestFirst(folder).isEmpty());
    EXPECT_EQ(remove.text(), QStringLiteral("Deleted"));
    // Back in the corner another day, the button asks again from the start.
    leaveCorner();
    openCorner();
    EXPECT_EQ(remove.text(), QStringLiteral("Delete"));
}

} // namespace
} // namespace velmora
