/*
 * Checks where a 640 x 480 layout puts the icons, lips, eyes and dialog answers, and that no two
 * shown icons overlap in three window shapes. Each test brings the form into play first; the
 * placement tests then change pictures or positions, lay the screen out again and compare the
 * result with numbers worked out from the doll's frame. The order matters, because bitmaps and
 * marker positions set before the resize are what reveal its work. The dialog cases reach their
 * overlay through taps, so they also depend on the tool panel opening.
 */
#include "support/LayoutFixture.h"

#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Expected numbers are rounded to two decimals and so can be off by 0.005; the bound sits just
// above that.
constexpr double Tolerance = 0.006;

// One icon and the centre its slot should have. The centre is compared instead of the corner
// because an icon's width varies with its picture.
struct IconSlotCase {
    RectangleNode* Controls::*icon;
    double centreX;
    double centreY;
    int homeId; // 0: no home record
};

class IconPlacement : public testing::LayoutFixture {
protected:
    void SetUp() override
    {
        LayoutFixture::SetUp();
        playIn({ 640, 480 });
    }

    // The 640 x 480 desktop view after its second wide layout: doll X 312.31, W 317.75, H 464.29.
    void layOutAgain() { resize(640, 480); }
};

TEST_F(IconPlacement, IconsSitInTheirSlotsAroundTheDoll)
{
    // A wider picture gives a wider icon of the same height.
    ui().SettingsIconRectangle->setFillBitmap(Bitmap(160, 128));
    // Icon widths follow the picture during a layout, so the new bitmap needs another one before
    // anything is measured.
    layOutAgain();
    // The columns lie 0.1 and 0.3 doll widths either side of doll X: 312.31 - 0.3 x 317.75 =
    // 216.99 and 312.31 + 0.1 x 317.75 = 344.09. The rows are 0.15, 0.45 and 0.85 of the doll
    // height, so 0.15 x 464.29 = 69.64. Several icons share a slot, such as the black skin and
    // about icons.
    const IconSlotCase iconSlots[] = {
        { &Controls::BlackSkinIconRectangle, 216.99, 69.64, BlackSkinIconId },
        { &Controls::ColoredHairIconRectangle, 280.54, 69.64, ColoredHairIconId },
        { &Controls::ColoredEyeIconRectangle, 344.09, 69.64, ColoredEyeIconId },
        { &Controls::SettingsIconRectangle, 407.64, 69.64, SettingsIconId },
        { &Controls::TakePhotoIconRectangle, 216.99, 394.65, TakePhotoIconId },
        { &Controls::ToolsIconRectangle, 407.64, 208.93, 0 },
        { &Controls::AboutIconRectangle, 216.99, 69.64, 0 },
        { &Controls::SoundMuteIconRectangle, 280.54, 69.64, 0 },
        { &Controls::CameraIconRectangle, 344.09, 69.64, CameraIconId },
        { &Controls::SwitchFrontAndBackCameraIconRectangle, 407.64, 69.64, SwitchCameraIconId },
    };
    for (const IconSlotCase& slot : iconSlots) {
        const Node& icon = *(ui().*slot.icon);
        SCOPED_TRACE(icon.name().toStdString());
        EXPECT_NEAR(icon.height(), 38.4, Tolerance);
        EXPECT_NEAR(icon.x() + icon.width() / 2, slot.centreX, Tolerance);
        EXPECT_NEAR(icon.y() + icon.height() / 2, slot.centreY, Tolerance);
        if (slot.homeId == 0)
            continue;
        // The home record holds single-precision corners, hence the casts. A layout must renew it
        // along with the icon, or a released icon would return to its old place.
        const IconPressState& home = state().IconPress[static_cast<std::size_t>(slot.homeId)];
        EXPECT_FLOAT_EQ(home.HomeX, static_cast<float>(icon.x()));
        EXPECT_FLOAT_EQ(home.HomeY, static_cast<float>(icon.y()));
        EXPECT_NEAR(home.CentreX, slot.centreX, Tolerance);
        EXPECT_NEAR(home.CentreY, slot.centreY, Tolerance);
    }
    // 38.4 x 160 / 128 = 48: the height is fixed and the picture's aspect gives the width.
    EXPECT_NEAR(ui().SettingsIconRectangle->width(), 48, Tolerance);
}

TEST_F(IconPlacement, ControlsWithoutAPictureCollapseInsteadOfDividingByZero)
{
    for (Node* icon : IconRectangles(ui()))
        icon->setFillBitmap(Bitmap());
    for (Node* layer : { ui().FaceRectangle, ui().BlackSkinRectangle, ui().EyesRectangle })
        layer->setFillBitmap(Bitmap());
    state().BodyBitmap = Bitmap();
    layOutAgain();
    // Zero width leaves the corner on the slot's centre, which is why x below is 407.64 itself,
    // while the height still comes from the view.
    EXPECT_EQ(ui().ToolsIconRectangle->width(), 0);
    EXPECT_NEAR(ui().ToolsIconRectangle->height(), 38.4, Tolerance);
    EXPECT_NEAR(ui().ToolsIconRectangle->x(), 407.64, Tolerance);
    EXPECT_EQ(state().LipsWidth, 0);
    EXPECT_EQ(state().LipsHeight, 0);
    EXPECT_EQ(ui().EyesRectangle->height(), 0);
    EXPECT_TRUE(std::isfinite(ui().EyesRectangle->x()));
}

TEST_F(IconPlacement, LipsAndEyesFollowTheBodyPictureScale)
{
    layOutAgain();
    // 464.29 / 1280 layer pixels per picture pixel: lips 64 x that x 1.1 = 25.54 high, rounded to 26, and 72/64 wide.
    EXPECT_EQ(state().LipsHeight, 26);
    EXPECT_EQ(state().LipsWidth, 29);
    // Round(317.75 x 0.526) - 29 div 2 and Round(464.29 x 0.492) - 26 div 2.
    EXPECT_EQ(state().LipsX, 167 - 14);
    // The stored place is in whole pixels: 228.43 rounds to 228, half of 26 is 13, giving 215, and
    // the rectangle must sit exactly there.
    EXPECT_EQ(state().LipsY, 228 - 13);
    EXPECT_EQ(ui().LipsRectangle->position(), QPointF(153, 215));
    const Node& eyes = *ui().EyesRectangle;
    EXPECT_NEAR(eyes.height(), 464.29 * 80 / 1280, Tolerance);
    // Eye coordinates are relative to the doll layer, so no doll X of 312.31 is added to the share
    // of its width.
    EXPECT_NEAR(eyes.x() + eyes.width() / 2, 317.75 * layout::EyesCentreX, Tolerance);
    EXPECT_NEAR(eyes.y() + eyes.height() / 2, 464.29 * layout::EyesCentreY, Tolerance);
    // 464.29 x 0.0014 x 60 = 39.0004 and x 150 = 97.5011, just above the half.
    EXPECT_EQ(state().StartImageMinSize, 39);
    EXPECT_EQ(state().StartImageMaxSize, 98);
}

// Expected sizes and centres for one overlay. A yesCentreX of 0 means the layout must leave both
// answers where they were, though their heights are still set.
struct DialogCase {
    const char* name;
    OverlayKind overlayState;
    double answerHeight;
    double privacyHeight;
    double yesCentreX, yesCentreY;
    double noCentreX, noCentreY;
    bool privacyPlaced;
    double privacyCentreX;
};

class DialogIconPlacement : public testing::LayoutFixture, public ::testing::WithParamInterface<DialogCase> {
protected:
    void tapAndSettle(Node& node)
    {
        tap(node);
        advance(SettleMs);
    }

    // A finger (or the Escape key, for the exit question) opens `overlay` from play with the tool panel open.
    void open(OverlayKind overlay)
    {
        // Needed in every case: the settings icon is reached through the open panel, and plain
        // play is tested in that same state.
        tapAndSettle(*ui().ToolsIconRectangle);
        if (overlay == osExitConfirm) {
            pressEscape();
            advance(SettleMs);
        }
        // About is reached by way of the settings, so both overlays start with this tap.
        if (overlay == osSettings || overlay == osAbout)
            tapAndSettle(*ui().SettingsIconRectangle);
        if (overlay == osAbout)
            tapAndSettle(*ui().AboutIconRectangle);
        ASSERT_EQ(state().OverlayState, overlay);
    }
};

TEST_P(DialogIconPlacement, AnswersSitInTheAboutFrame)
{
    const DialogCase& c = GetParam();
    playIn({ 640, 480 });
    open(c.overlayState);
    // Marks outside the view: an icon still at exactly -999 after the resize was not moved by it.
    for (Node* icon : { ui().YesIconRectangle, ui().NoIconRectangle, ui().PrivacyIconRectangle })
        icon->setPosition({ -999, -999 });
    resize(640, 480);
    const Node& yes = *ui().YesIconRectangle;
    const Node& no = *ui().NoIconRectangle;
    const Node& privacy = *ui().PrivacyIconRectangle;
    EXPECT_NEAR(yes.height(), c.answerHeight, Tolerance);
    EXPECT_NEAR(no.height(), c.answerHeight, Tolerance);
    EXPECT_NEAR(privacy.height(), c.privacyHeight, Tolerance);
    EXPECT_NEAR(privacy.width(), c.privacyHeight, Tolerance); // square picture
    if (c.yesCentreX == 0) {
        EXPECT_EQ(yes.position(), QPointF(-999, -999));
        EXPECT_EQ(no.position(), QPointF(-999, -999));
    } else {
        EXPECT_NEAR(yes.x() + yes.width() / 2, c.yesCentreX, Tolerance);
        EXPECT_NEAR(yes.y() + yes.height() / 2, c.yesCentreY, Tolerance);
        EXPECT_NEAR(no.x() + no.width() / 2, c.noCentreX, Tolerance);
        EXPECT_NEAR(no.y() + no.height() / 2, c.noCentreY, Tolerance);
    }
    if (c.privacyPlaced)
        EXPECT_NEAR(privacy.x() + privacy.width() / 2, c.privacyCentreX, Tolerance);
    else
        EXPECT_EQ(privacy.position(), QPointF(-999, -999));
}

// 640 x 480: the about picture is 243 x 432 at y 24; doll X 312.31, doll W 317.75.
const DialogCase DialogCases[] = {
    { "Play", osPlay, 34.56, 34.56, 0, 0, 0, 0, false, 0 },
    { "Settings", osSettings, 57.6, 51.84, 264.65, 395.52, 359.98, 395.52, false, 0 },
    { "About", osAbout, 34.56, 34.56, 339.32, 348, 315.49, 348, true, 291.66 },
    { "ExitQuestion", osExitConfirm, 34.56, 34.56, 283.72, 304.8, 347.27, 304.8, false, 0 },
};

// For the exit question, 24 + 0.65 x 432 = 304.8 gives the height of both answers' centres. In
// About yes lies to the right of no, 339.32 against 315.49, with privacy leftmost; in the other
// two dialogs yes is on the left.
INSTANTIATE_TEST_SUITE_P(OverlayStates, DialogIconPlacement, ::testing::ValuesIn(DialogCases),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// Where `node` lies in the view.
QRectF InView(const Node& node)
{
    // Mapping two opposite corners takes in the offset and scale of the parents, so icons from
    // different layers can be compared.
    return QRectF(node.localToAbsolute({ 0, 0 }), node.localToAbsolute({ node.width(), node.height() }));
}

struct WindowCase {
    const char* name;
    QSize view;
};

class IconsApart : public testing::LayoutFixture, public ::testing::WithParamInterface<WindowCase> { };

// With the panel open every icon of play is shown at once: a finger must find each on its own, never two under it.
TEST_P(IconsApart, NoShownIconLiesOverAnotherWithThePanelOpen)
{
    playIn(GetParam().view);
    tap(*ui().ToolsIconRectangle);
    // Icons fly out from the tools icon and would overlap on the way, so they are measured only
    // after landing.
    advance(SettleMs);
    ASSERT_TRUE(state().ToolsPanelOpen);
    // Hidden icons are left out because some share a slot with a shown one, as the about icon does
    // with black skin.
    std::vector<const Node*> shown;
    for (const Node* icon : IconRectangles(ui()))
        if (icon->visible())
            shown.push_back(icon);
    ASSERT_TRUE(ui().DiceIconRectangle->visible() && ui().SavePictureIconRectangle->visible());
    // Each pair is tested once. QRectF counts rectangles that only touch at an edge as apart, and
    // one of zero width as meeting nothing.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(InView(*shown[i]).intersects(InView(*shown[j])))
                << shown[i]->name().toStdString() << " and " << shown[j]->name().toStdString();
}

// Tall has a width of 0.6 of its height, below the 876 / 1280 = 0.684 at which the resize tests
// expect the narrow layout, so both arrangements are covered.
INSTANTIATE_TEST_SUITE_P(Windows, IconsApart,
    ::testing::Values(WindowCase { "Small", { 640, 480 } }, WindowCase { "Wide", { 1280, 720 } },
        WindowCase { "Tall", { 600, 1000 } }),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

} // namespace
} // namespace velmora
