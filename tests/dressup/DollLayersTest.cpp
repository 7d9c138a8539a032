/*
 * Checks the functions that arrange the doll's picture layers and decide which of them show:
 * stacking, the visibility rules for dress and makeup, the fit of the hairstyle, the coloured hair
 * layer, the place of the lips and the loading of an item's picture. Each test sets up state and
 * nodes by hand, calls a function directly and reads the nodes and the state back. The packs hold
 * plain pictures of different sizes, so the width of a layer's bitmap tells which picture it
 * received.
 */
#include "support/DollFixture.h"
#include "layout/DollFrameLayout.h"
#include "platform/effects/FillRGBEffect.h"

#include <QStringList>

namespace velmora {
namespace {

using testing::FilledImage;

const QSize Canvas { 876, 1280 };

class DollLayers : public testing::DollFixture {
protected:
    // Names in the order children() holds them. The stacking test compares the whole list, so an
    // added, missing or moved child fails it.
    QStringList childNames()
    {
        QStringList names;
        for (const auto& child : ui().OutputImageLayer3D->children())
            names << child->name();
        return names;
    }
};

TEST_F(DollLayers, ArrangeStacksTheLayersFromEyesToStartPicture)
{
    ArrangeDollLayers(ui());
    EXPECT_EQ(childNames(),
        QStringList({ "EyesRectangle", "CameraRectangle", "FaceRectangle", "BlackSkinRectangle", "MakeUpRectangle",
            "DressRectangle", "LoadingProgressPie", "NecklaceRectangle", "HairImageViewer", "ColoredHairRectangle",
            "EarringsRectangle", "LipsRectangle", "ColoredEyesRectangle", "MaskRectangle", "HatRectangle",
            "StartImage" }));
}

struct VisibilityCase {
    const char* name;
    int dress;
    int makeup; // -1: none worn
    bool lipsShown;
    // One flag for the four covered layers and for ColouredHairOn, which are expected to change
    // together.
    bool hairAndJewelleryShown;
};

class VisibilityRules : public testing::DollFixture, public ::testing::WithParamInterface<VisibilityCase> { };

TEST_P(VisibilityRules, DressAndMakeupDecideWhatShows)
{
    const VisibilityCase& c = GetParam();
    // The widths 500 and 100 identify the pictures later: 500 in the viewer means the plain
    // hairstyle, 100 on the icon means the off icon.
    usePack({ { QStringLiteral("hair_015_big"), FilledImage({ 500, 1000 }, Qt::darkRed) },
        { QStringLiteral("colored_hair_off_icon_001"), FilledImage({ 100, 128 }, Qt::gray) } });
    wear(icDress, c.dress);
    wear(icMakeup, c.makeup);
    // Worn in each case, so that the jewellery has a reason to show unless the dress hides it.
    wear(icEarrings, 1);
    wear(icNecklace, 1);
    state().ColouredHairOn = true;
    // Emptied first, so that a width of 500 afterwards can only come from the rules loading the
    // hairstyle.
    ui().HairImageViewer->setBitmap(Bitmap());
    const std::initializer_list<Node*> covered { ui().ColoredHairRectangle, ui().EarringsRectangle,
        ui().HairImageViewer, ui().NecklaceRectangle };
    // Each layer, the lips included, starts in the opposite of its expected state, so a rule that
    // leaves it untouched fails.
    for (Node* layer : covered)
        layer->setVisible(!c.hairAndJewelleryShown);
    ui().LipsRectangle->setVisible(!c.lipsShown);

    ApplyVisibilityRules(form().context());

    EXPECT_EQ(ui().LipsRectangle->visible(), c.lipsShown);
    for (Node* layer : covered)
        EXPECT_EQ(layer->visible(), c.hairAndJewelleryShown) << layer->name().toStdString();
    // Only the costume switches coloured hair off, and it leaves the plain hairstyle in the hidden viewer.
    EXPECT_EQ(state().ColouredHairOn, c.hairAndJewelleryShown);
    // Both checks work in two directions: with dress 24 the new pictures must be there, with dress
    // 5 they must not.
    EXPECT_EQ(ui().ColoredHairIconRectangle->fill().bitmap.width() == 100, !c.hairAndJewelleryShown);
    EXPECT_EQ(ui().HairImageViewer->bitmap().width() == 500, !c.hairAndJewelleryShown);
    if (!c.hairAndJewelleryShown) { // the plain hairstyle is fitted into the viewer
        EXPECT_FLOAT_EQ(static_cast<float>(ui().HairImageViewer->bitmapScale()),
            static_cast<float>(std::min(ui().HairImageViewer->width() / 500, ui().HairImageViewer->height() / 1000)));
    }
}

// Makeup 3 and 5 stand on either side of 4, so a rule that tested a range instead of the single
// number would fail a row.
const VisibilityCase VisibilityCases[] = {
    { "Dress24HidesLipsHairAndJewellery", 24, -1, false, false },
    { "Makeup4PaintsTheLips", 5, 4, false, true },
    { "Makeup3LeavesTheLips", 5, 3, true, true },
    { "NoMakeupShowsTheLips", 5, -1, true, true },
    { "Makeup5ShowsEverything", 5, 5, true, true },
};

// The name field becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Worn, VisibilityRules, ::testing::ValuesIn(VisibilityCases),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

TEST_F(DollLayers, FitHairToViewerFitsThePictureAndLeavesAnEmptyOneAlone)
{
    ImageViewerNode& viewer = *ui().HairImageViewer;
    viewer.setAlign(Align::None);
    viewer.setSize(250, 400);
    viewer.setBitmap(Bitmap(500, 1000));
    FitHairToViewer(ui());
    // The width allows 250 / 500 = 0.5 and the height 400 / 1000 = 0.4; the smaller ratio wins, so
    // the whole picture fits.
    EXPECT_FLOAT_EQ(static_cast<float>(viewer.bitmapScale()), 0.4f);

    // Differs from the 0.4 of the first fit, so a scale that was computed again or reset would be
    // noticed. An empty picture has no size to divide by.
    viewer.setBitmapScale(0.7);
    viewer.setBitmap(Bitmap());
    FitHairToViewer(ui());
    EXPECT_DOUBLE_EQ(viewer.bitmapScale(), 0.7);
}

TEST_F(DollLayers, ColouredHairLayerGetsTheGreyBaseAndKeepsItsEffectState)
{
    // Width 8 marks the ordinary hairstyle and 16 the grey base.
    usePack({ { QStringLiteral("hair_015_big"), FilledImage({ 8, 8 }, Qt::darkRed) },
        { QStringLiteral("hair_015_big_black"), FilledImage({ 16, 16 }, Qt::gray) } });
    // The layer takes ownership of the effect; the controls only keep the plain pointer.
    auto* effect = ui().ColoredHairRectangle->addEffect(std::make_unique<FillRGBEffect>());
    ui().ColoredHairFillRGBEffect = effect;
    // Both states are tried, because code that forced the effect on or off would still pass one of
    // them.
    for (const bool effectOn : { false, true }) {
        SCOPED_TRACE(effectOn);
        effect->setEnabled(effectOn);
        state().ColouredHairOn = true;
        PrepareColouredHairLayer(form().context());
        EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.width(), 16);
        EXPECT_EQ(ui().ColoredHairRectangle->fill().kind, FillKind::Bitmap);
        EXPECT_FALSE(ui().ColoredHairRectangle->visible());
        EXPECT_EQ(effect->enabled(), effectOn);
    }
    // With coloured hair off, the same call puts the ordinary picture, 8 wide, into the layer.
    state().ColouredHairOn = false;
    PrepareColouredHairLayer(form().context());
    EXPECT_EQ(ui().ColoredHairRectangle->fill().bitmap.width(), 8);
}

TEST_F(DollLayers, ColouredHairEffectIsOffWithoutAHairstyle)
{
    auto* effect = ui().ColoredHairRectangle->addEffect(std::make_unique<FillRGBEffect>());
    ui().ColoredHairFillRGBEffect = effect;
    state().SelectedHairstyle = item(icDress, 3); // repaired away in play; here it stands for a broken selection
    PrepareColouredHairLayer(form().context());
    EXPECT_FALSE(effect->enabled());
    EXPECT_FALSE(ui().ColoredHairRectangle->visible());
}

TEST_F(DollLayers, PlaceLipsRoundsHalvesToEven)
{
    Node& doll = *ui().OutputImageLayer3D;
    doll.setAlign(Align::None);
    // 1000 x 0.526 - 43 / 2 = 504.5 and 500 x 0.492 - 21 / 2 = 235.5.
    doll.setSize(1000, 500);
    state().LipsWidth = 43;
    state().LipsHeight = 21;
    PlaceLips(form().context());
    // Both values are exact ties and go to the even neighbour. Rounding halves up would give 505
    // here, and cutting off the fraction would give 235 below, so the pair rules out both.
    EXPECT_EQ(state().LipsX, 504);
    EXPECT_EQ(state().LipsY, 236);
    EXPECT_EQ(ui().LipsRectangle->position(), QPointF(504, 236));
}

TEST_F(DollLayers, LoadingAnItemShowsItsLayerEvenWhenThePictureIsMissing)
{
    // Only necklace 3 is in the pack, so asking for number 4 below takes the failing path.
    usePack({ { QStringLiteral("necklace_003_big"), FilledImage({ 12, 10 }, Qt::yellow) } });
    RectangleNode& necklace = *ItemLayer(ui(), icNecklace);
    necklace.setVisible(false);
    LoadItemIntoLayer(form().context(), necklace, icNecklace, 3);
    EXPECT_TRUE(necklace.visible());
    EXPECT_EQ(necklace.fill().bitmap.width(), 12);
    // Checked before the failing load, so that the warning seen later must come from that load.
    EXPECT_FALSE(ui().WarningCalloutRectangle->visible());

    necklace.setVisible(false);
    LoadItemIntoLayer(form().context(), necklace, icNecklace, 4);
    EXPECT_TRUE(necklace.visible());
    // The failed load leaves the previous picture, 12 wide, in the layer and still makes the layer
    // visible.
    EXPECT_EQ(necklace.fill().bitmap.width(), 12);
    EXPECT_TRUE(ui().WarningCalloutRectangle->visible());
    EXPECT_EQ(ui().WarningText->text(), QStringLiteral("Error: necklace_004_big not found."));
}

} // namespace
} // namespace velmora
