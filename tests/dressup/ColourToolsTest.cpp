/*
 * Drives the hair, eye and skin colour modes by simulated touches, then reads the result back from
 * the game state, the effects and the visibility of the controls. A tap on a mode's icon toggles
 * that mode; the hair and eye modes share one colour panel, while the skin mode has a slider of
 * its own. The fixture's helpers turn a share or value into a touch point, so the tests state what
 * is chosen rather than where. The tests that switch modes open the tool panel first, and time has
 * to be advanced after a tap before its outcome is read.
 */
#include "support/PlayFixture.h"

#include "audio/GameAudio.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include <algorithm>

namespace velmora {
namespace {

// Play has begun at 640 x 480, the help is over and the tool panel is open; a finger taps the colour icons and
// slides the colour controls through the pointer router.
class ColourToolsTest : public testing::PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        startPlayWithoutHelp(SettleMs);
    }

    // SetUp leaves the panel closed, so a test calls this itself. The icon is a toggle: a second
    // tap on it closes the panel again. A failed assertion here ends only this helper, not the
    // test that called it.
    void openPanel()
    {
        tapIcon(*ui().ToolsIconRectangle);
        ASSERT_TRUE(state().ToolsPanelOpen);
    }
    // A quick tap, then time for the flights and the next press's tap window.
    void tapIcon(Node& icon)
    {
        tap(icon);
        advance(SettleMs);
    }
    Node& hairIcon() { return *ui().ColoredHairIconRectangle; }
    Node& eyeIcon() { return *ui().ColoredEyeIconRectangle; }
    Node& skinIcon() { return *ui().BlackSkinIconRectangle; }

    // A touch on the panel's hue strip at `share` of its height.
    void pickHue(double share)
    {
        // The share runs from the top of the strip downwards: with a strip from y = 100 that is
        // 200 high, 0.66 touches y = 232. Press and release fall on the same point, so the touch
        // picks one hue with no drag in between.
        const QRectF strip = ui().ColorPanel->hueStripRect();
        const QPointF at(strip.center().x(), strip.top() + share * strip.height());
        press(*ui().ColorPanel, at);
        release(*ui().ColorPanel, at);
    }

    // A touch on the skin slider where its thumb stands at `value` (at its ends, a touch beyond the thumb's reach).
    void slideSkinTo(double value)
    {
        TrackBarNode& bar = *ui().BlackSkinTrackBar;
        // The thumb's centre travels only between half a thumb from either end. On a bar 200 wide
        // with a thumb of 40, value 0 lies at 20, 0.5 at 100 and 1 at 180. The clamp keeps the
        // touch at least one unit inside the bar even for a very small thumb.
        const double x = bar.thumbSize() / 2 + value * (bar.width() - bar.thumbSize());
        const QPointF at(std::clamp(x, 1.0, bar.width() - 1), bar.height() / 2);
        press(bar, at);
        release(bar, at);
        ASSERT_NEAR(bar.value(), value, Exact);
    }
    // Tolerance for values that went through a position and back, where rounding can spoil strict
    // equality.
    static constexpr double Exact = 1e-9;

    double sepia() { return ui().FaceSepiaEffect->amount(); }

    static constexpr int SettleMs = 2000;
};

TEST_F(ColourToolsTest, HairColourOnThenOffGivesBackThePlainPicture)
{
    openPanel();
    tap(hairIcon());
    // Read straight after the tap and before time moves on; the state of the mode itself is
    // checked only once the wait is over.
    EXPECT_EQ(state().PendingEffect, ClickEffect);
    advance(SettleMs);
    ASSERT_TRUE(state().ColouredHairOn);
    const QImage grey = PackPicture(QStringLiteral("hair_015_big_black"));
    // The viewer and the coloured layer must both hold the grey picture; the effects on the layer
    // then give it its colour.
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), grey);
    EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.image(), grey);
    EXPECT_TRUE(ui().ColoredHairRectangle->visible());
    EXPECT_TRUE(ui().ColoredHairFillRGBEffect->enabled());
    EXPECT_TRUE(ui().HairHueAdjustEffect->enabled());
    EXPECT_TRUE(ui().ColorPanel->visible());
    EXPECT_TRUE(ui().HueTrackBar->visible());
    EXPECT_EQ(ui().ColoredHairFillRGBEffect->color().rgba(), state().HairColour);
    EXPECT_EQ(hairIcon().fill().bitmap.image(), PackPicture(QStringLiteral("colored_hair_on_icon_001")));

    tapIcon(hairIcon());
    const QImage plain = PackPicture(QStringLiteral("hair_015_big"));
    EXPECT_FALSE(state().ColouredHairOn);
    EXPECT_EQ(ui().HairImageViewer->bitmap().image(), plain);
    EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.image(), plain);
    EXPECT_FALSE(ui().ColoredHairFillRGBEffect->enabled());
    EXPECT_FALSE(ui().HairHueAdjustEffect->enabled());
    EXPECT_FALSE(ui().ColorPanel->visible());
    EXPECT_FALSE(ui().HueTrackBar->visible());
    EXPECT_EQ(hairIcon().fill().bitmap.image(), PackPicture(QStringLiteral("colored_hair_off_icon_001")));
}

TEST_F(ColourToolsTest, TheCostumeBlocksTheHairColour)
{
    chooseCard(icDress, catalogue::CostumeDress);
    openPanel();
    // Choosing the card and opening the panel are taps too and may have left an effect here.
    // Clearing it first, and not advancing time after the tap, ties the last check to the hair
    // icon alone.
    state().PendingEffect = -1;
    tap(hairIcon());
    EXPECT_FALSE(state().ColouredHairOn);
    EXPECT_FALSE(ui().ColorPanel->visible());
    EXPECT_EQ(state().PendingEffect, -1) << "not even a click";
}

TEST_F(ColourToolsTest, AHoldOnAnIconTogglesNothing)
{
    openPanel();
    for (Node* icon : { &hairIcon(), &eyeIcon(), &skinIcon() }) {
        press(*icon);
        advance(600);
        release(*icon);
        advance(SettleMs);
    }
    EXPECT_FALSE(state().ColouredHairOn);
    EXPECT_FALSE(state().ColouredEyesOn);
    EXPECT_FALSE(state().SkinColourOn);
}

TEST_F(ColourToolsTest, AChosenColourComesBackTheNextTimeItsModeIsOn)
{
    openPanel();
    tapIcon(hairIcon());
    pickHue(0.66);
    const QRgb hair = ui().ColorPanel->color().rgba();
    // Without a colour that differs from the starting one, the later checks could not tell a
    // remembered colour from a reset one.
    ASSERT_NE(hair, StartHairColour);
    EXPECT_EQ(state().HairColour, hair);
    tapIcon(hairIcon());

    tapIcon(eyeIcon());
    EXPECT_EQ(ui().ColorPanel->color().rgba(), StartEyesColour) << "the eyes have a colour of their own";
    pickHue(0.33);
    const QRgb eyes = ui().ColorPanel->color().rgba();
    EXPECT_EQ(ui().ColoredEyesFillRGBEffect->color().rgba(), eyes);
    tapIcon(eyeIcon());

    tapIcon(hairIcon());
    EXPECT_EQ(ui().ColorPanel->color().rgba(), hair);
    EXPECT_EQ(ui().ColoredHairFillRGBEffect->color().rgba(), hair);
    // The hair mode is still on from the tap before, so both modes are on now and the panel has to
    // change hands.
    tapIcon(eyeIcon());
    EXPECT_EQ(ui().ColorPanel->color().rgba(), eyes);
    EXPECT_EQ(state().ColourPanelTarget, ColourTargetEyes) << "the mode switched on last owns the panel";
}

TEST_F(ColourToolsTest, TheColourFollowsTheFingerOnEveryMove)
{
    openPanel();
    tapIcon(hairIcon());
    ColorPanelNode& panel = *ui().ColorPanel;
    const QRectF quad = panel.quadRect();
    press(panel, quad.center());
    QRgb last = ui().ColoredHairFillRGBEffect->color().rgba();
    for (int step = 1; step <= 4; ++step) {
        // Each position is measured from the centre, not from the last move: one tenth of the
        // width to the right and one tenth of the height up per step. The fourth lies 40% off
        // centre, still inside the quad, so every move reaches a new point.
        drag(panel, quad.center() + QPointF(step * quad.width() / 10, -step * quad.height() / 10));
        const QRgb now = ui().ColoredHairFillRGBEffect->color().rgba();
        EXPECT_NE(now, last) << "move " << step;
        EXPECT_EQ(now, panel.color().rgba());
        last = now;
    }
    release(panel, quad.center());

    HueTrackBarNode& hue = *ui().HueTrackBar;
    const QPointF grip(hue.width() * 0.8, hue.height() / 2);
    press(hue, grip);
    // Checked while the finger is still down: the press alone must pass the value on, without
    // waiting for the release.
    EXPECT_DOUBLE_EQ(ui().HairHueAdjustEffect->hue(), hue.value());
    EXPECT_DOUBLE_EQ(state().HairHue, hue.value());
    release(hue, grip);
}

// One slider position and the blend expected there. The dark body's opacity falls as the value
// rises, 1, 0.5 and 0 in the cases below, but the sepia amount is still full at 0.5 and gone at 1,
// so the two must not be derived from each other.
struct SkinCase {
    const char* name;
    double value;
    double sepia;
    double darkOpacity;
};

class SkinSlider : public ColourToolsTest, public ::testing::WithParamInterface<SkinCase> { };

TEST_P(SkinSlider, BlendsTheDarkBodyOverTheTintedLightOne)
{
    const SkinCase& c = GetParam();
    openPanel();
    tapIcon(skinIcon());
    ASSERT_TRUE(state().SkinColourOn);
    EXPECT_TRUE(ui().BlackSkinTrackBar->visible());
    EXPECT_TRUE(ui().BlackSkinRectangle->visible());
    EXPECT_TRUE(ui().FaceSepiaEffect->enabled());
    EXPECT_FALSE(ui().ColorPanel->visible());
    // The slider is moved away first, so that the value asked for is a change.
    slideSkinTo(c.value == 1 ? 0.5 : 1);
    slideSkinTo(c.value);
    EXPECT_NEAR(sepia(), c.sepia, Exact);
    EXPECT_NEAR(ui().BlackSkinRectangle->opacity(), c.darkOpacity, Exact);

    tapIcon(skinIcon());
    EXPECT_FALSE(ui().BlackSkinRectangle->visible());
    EXPECT_FALSE(ui().BlackSkinTrackBar->visible());
    EXPECT_FALSE(ui().FaceSepiaEffect->enabled());
}

// The last argument turns the case name into the end of the test's name, as in "/Dark". Names must
// therefore be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, SkinSlider,
    ::testing::Values(SkinCase { "Dark", 0, 1, 1 }, SkinCase { "Half", 0.5, 1, 0.5 }, SkinCase { "Light", 1, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourToolsTest, ColourChangesWaitWhileTheHairChanges)
{
    openPanel();
    tapIcon(hairIcon());
    const QRgb before = ui().ColoredHairFillRGBEffect->color().rgba();
    // Switching the timer on by hand is enough to make the game treat the hair as changing; no
    // real change of hairstyle is started. It is switched off again before the test ends.
    ui().TransitionEffectTimer->setEnabled(true);
    pickHue(0.5);
    EXPECT_EQ(ui().ColoredHairFillRGBEffect->color().rgba(), before);
    EXPECT_EQ(state().HairColour, StartHairColour);
    ui().TransitionEffectTimer->setEnabled(false);
}

TEST_F(ColourToolsTest, ADressChoiceLeavesColouredHairColoured)
{
    openPanel();
    tapIcon(hairIcon());
    // The same icon opened the panel, so this tap shuts it before a card is chosen. The hair mode
    // outlives that, which the checks after the dress choice rely on.
    tapIcon(*ui().ToolsIconRectangle);
    chooseCard(icDress, 7);
    EXPECT_TRUE(state().ColouredHairOn);
    EXPECT_TRUE(ui().ColoredHairRectangle->visible());
    EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.image(), PackPicture(QStringLiteral("hair_015_big_black")));

    // The costume switches the mode off; the dress before it and a hairstyle bring the hair back uncoloured.
    chooseCard(icDress, catalogue::CostumeDress);
    EXPECT_FALSE(state().ColouredHairOn);
    EXPECT_EQ(hairIcon().fill().bitmap.image(), PackPicture(QStringLiteral("colored_hair_off_icon_001")));
}

TEST_F(ColourToolsTest, ClosingThePanelPutsTheColourControlsAway)
{
    openPanel();
    tapIcon(hairIcon());
    // Makes sure there was something to hide; otherwise the checks after closing would pass
    // without proving anything.
    ASSERT_TRUE(ui().HueTrackBar->visible());
    tapIcon(*ui().ToolsIconRectangle);
    EXPECT_FALSE(ui().ColorPanel->visible());
    EXPECT_FALSE(ui().HueTrackBar->visible());
    EXPECT_TRUE(state().ColouredHairOn) << "the mode stays on";
}

// The colour controls at 640 x 480: a fingertip wide, apart from each other and below the doll's face.
TEST_F(ColourToolsTest, TheColourControlsFitAFingerAndLeaveTheFaceFree)
{
    // No panel is opened and no mode is switched on here: only positions and sizes are compared,
    // and these are read without the controls being shown.
    const Controls& c = ui();
    const Node& doll = *c.OutputImageLayer3D;
    // Maps two opposite corners to the view, so nodes with different parents can be compared. The
    // y axis points down, so a top greater than the lips' bottom means the control lies below
    // them.
    const auto onScreen = [](const Node& node) {
        return QRectF(node.localToAbsolute({ 0, 0 }), node.localToAbsolute({ node.width(), node.height() }));
    };
    const QRectF lips = onScreen(*c.LipsRectangle);
    constexpr double Fingertip = 40;
    for (const Node* control : std::initializer_list<const Node*> { c.HueTrackBar, c.BlackSkinTrackBar }) {
        EXPECT_GE(control->height(), Fingertip) << control->name().toStdString();
        EXPECT_GT(onScreen(*control).top(), lips.bottom()) << control->name().toStdString();
    }
    // The hue strip may be narrower than a full fingertip: three quarters of 40, which is 30.
    EXPECT_GE(c.ColorPanel->hueStripRect().width(), Fingertip * 0.75);
    EXPECT_GT(onScreen(*c.ColorPanel).top(), lips.bottom());
    EXPECT_FALSE(onScreen(*c.HueTrackBar).intersects(onScreen(*c.ColorPanel)));
    EXPECT_LE(onScreen(*c.ColorPanel).bottom(), state().ViewHeight);
    // Only the panel's centre has to lie over the doll; its edges may reach past it.
    EXPECT_TRUE(onScreen(doll).contains(onScreen(*c.ColorPanel).center()));
}

} // namespace
} // namespace velmora
