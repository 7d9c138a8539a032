/*
 * Decides which of the doll's stacked picture layers are seen and which pictures they hold,
 * reading the worn items and the camera mode from GameState and writing to the nodes in Controls.
 * A selection is an item number that runs through the whole catalogue, so it is turned into a
 * number within its category before a picture name is made from it. LipsShown answers for the lips
 * in ApplyVisibilityRules, HiddenByCameraMode for the layer that LoadItemIntoLayer fills.
 * NextHairBitmap and ColouredHairBitmap in the state carry the hair pictures from one step to the
 * next.
 */
#include "dressup/DollLayers.h"

#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "layout/DollFrameLayout.h"
#include "layout/Placement.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/Nodes.h"

#include <initializer_list>

namespace velmora {

namespace {

void SetVisible(std::initializer_list<Node*> nodes, bool visible)
{
    for (Node* node : nodes)
        node->setVisible(visible);
}

// A missing effect counts as switched off, so callers need no null check of their own.
bool EffectEnabled(const Effect* effect)
{
    return effect && effect->enabled();
}

void SetEffectEnabled(Effect* effect, bool on)
{
    if (effect)
        effect->setEnabled(on);
}

} // namespace

int HairstyleNumber(const GameState& state)
{
    return CategoryNumberOrFirst(state.ItemCatalogue, icHairstyle, state.SelectedHairstyle);
}

bool WearsHairstyle(const GameState& state)
{
    const int code = TypeCodeOf(state.CardTypeTable, state.SelectedHairstyle);
    return code == catalogue::CodeHairstyle || code == catalogue::CodeSpecialHairstyle;
}

QString HairstylePictureName(const GameState& state, const char* suffix)
{
    return ItemPictureName(CategoryPictureStem(icHairstyle), HairstyleNumber(state), QString::fromLatin1(suffix));
}

bool WearsCostume(const GameState& state)
{
    // Taking off the category's First gives the dress's number within its category, the form
    // CostumeDress has: were First 40, a selection of 47 would be dress 7.
    return state.SelectedDress - state.ItemCatalogue[icDress].First == catalogue::CostumeDress;
}

void ArrangeDollLayers(const Controls& ui)
{
    // Each call puts its layer behind those moved before it, so this list runs from front to back:
    // the dress ends up in front, the camera layer behind.
    for (Node* layer :
        { ui.DressRectangle, ui.MakeUpRectangle, ui.BlackSkinRectangle, ui.FaceRectangle, ui.CameraRectangle })
        layer->sendToBack();
    // Here the list runs from back to front, since each layer goes in front of those before it.
    for (Node* layer : std::initializer_list<Node*> { ui.NecklaceRectangle, ui.HairImageViewer, ui.ColoredHairRectangle,
             ui.EarringsRectangle, ui.LipsRectangle, ui.ColoredEyesRectangle })
        layer->bringToFront();
    // Comes after the other sendToBack calls, so the eyes end up behind the camera layer too.
    ui.EyesRectangle->sendToBack();
    for (Node* layer : std::initializer_list<Node*> { ui.MaskRectangle, ui.HatRectangle, ui.StartImage })
        layer->bringToFront();
}

bool LipsShown(const GameState& state)
{
    const int makeup = state.SelectedMakeup - state.ItemCatalogue[icMakeup].First;
    return state.CameraMode == CameraModeSwitch::Off && !WearsCostume(state) && !MakeupPaintsLips(makeup);
}

bool HiddenByCameraMode(const GameContext& context, const Node& layer)
{
    const Controls& ui = context.controls;
    // The layer is recognised by its address, so it has to be the very node that Controls holds,
    // not one like it.
    return context.state.CameraMode == CameraModeSwitch::On
        && (&layer == ui.FaceRectangle || &layer == ui.EyesRectangle || &layer == ui.LipsRectangle
            || &layer == ui.DressRectangle);
}

void ApplyVisibilityRules(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    const bool costume = WearsCostume(state);
    // LipsShown already takes camera mode into account, so the lips are missing from the list
    // hidden below.
    ui.LipsRectangle->setVisible(LipsShown(state));
    // A choice in camera mode must not bring the doll's face or dress back over the child's own picture.
    if (state.CameraMode == CameraModeSwitch::On)
        SetVisible({ ui.FaceRectangle, ui.EyesRectangle, ui.DressRectangle }, false);

    const std::initializer_list<Node*> coveredByCostume { ui.ColoredHairRectangle, ui.EarringsRectangle,
        ui.HairImageViewer, ui.NecklaceRectangle };
    if (!costume) {
        SetVisible({ ui.ColoredHairRectangle, ui.HairImageViewer }, true);
        // Earrings and a necklace come out from under the costume only when they are worn: taken off, they stay off.
        ui.EarringsRectangle->setVisible(state.SelectedEarrings != -1);
        ui.NecklaceRectangle->setVisible(state.SelectedNecklace != -1);
        return;
    }
    // The costume covers the hair, so there is no hair to colour; the colour controls keep their settings.
    state.ColouredHairOn = false;
    context.LoadAsset(ui.ColoredHairIconRectangle->editFillBitmap(), assets::ColoredHairOffIcon);
    // HairstyleNumber falls back to the first hairstyle, so without this check a selection outside
    // the hairstyles would put that picture into the viewer.
    if (WearsHairstyle(state)) {
        context.LoadAsset(state.NextHairBitmap, HairstylePictureName(state, catalogue::SuffixBig));
        ui.HairImageViewer->setBitmap(state.NextHairBitmap);
    }
    FitHairToViewer(ui);
    SetVisible(coveredByCostume, false);
}

void PrepareColouredHairLayer(const GameContext& context)
{
    GameState& state = context.state;
    const Controls& ui = context.controls;
    RectangleNode& layer = *ui.ColoredHairRectangle;
    // Shown only while it is being filled; the last line hides it again, and the end of the
    // transition brings it back.
    layer.setVisible(true);
    bool effectAfterwards = false;
    if (WearsHairstyle(state)) {
        const char* suffix = state.ColouredHairOn ? catalogue::SuffixBigBlack : catalogue::SuffixBig;
        context.LoadAsset(state.ColouredHairBitmap, HairstylePictureName(state, suffix));
        // Must be read before the effect is forced on below, or the former setting would be lost.
        // Without a hairstyle picture it stays false, and the effect ends up off.
        effectAfterwards = EffectEnabled(ui.ColoredHairFillRGBEffect);
        SetEffectEnabled(ui.ColoredHairFillRGBEffect, true);
        Stroke stroke = layer.stroke();
        stroke.enabled = false;
        layer.setStroke(stroke);
        layer.setFillBitmap(state.ColouredHairBitmap);
        layer.setHitTest(false);
    }
    FitHairToViewer(ui);
    SetEffectEnabled(ui.ColoredHairFillRGBEffect, effectAfterwards);
    layer.setVisible(false);
}

void PlaceLips(const GameContext& context)
{
    GameState& state = context.state;
    const Node& doll = *context.controls.OutputImageLayer3D;
    // The lips' centre is a fraction of the doll's size, and half the lips' size leads from there
    // to the corner. Were the doll 400 wide, LipsCentreX 0.5 and LipsWidth 60, LipsX would be 200
    // - 30 = 170. Call again whenever one of these sizes changes.
    state.LipsX = RoundToInt(doll.width() * layout::LipsCentreX - state.LipsWidth / 2.0);
    state.LipsY = RoundToInt(doll.height() * layout::LipsCentreY - state.LipsHeight / 2.0);
    context.controls.LipsRectangle->setPosition({ static_cast<double>(state.LipsX), static_cast<double>(state.LipsY) });
}

void LoadItemIntoLayer(const GameContext& context, Node& layer, ItemCategory category, int categoryNumber)
{
    context.LoadAsset(layer.editFillBitmap(),
        ItemPictureName(CategoryPictureStem(category), categoryNumber, QString::fromLatin1(catalogue::SuffixBig)));
    // Settles this one layer only. A new dress or make-up can also change the lips and what the
    // costume covers, which is left to ApplyVisibilityRules.
    layer.setVisible(!HiddenByCameraMode(context, layer));
}

// Callers must check for nullptr before they use the result, as a hairstyle gives no layer.
RectangleNode* ItemLayer(const Controls& ui, ItemCategory category)
{
    switch (category) {
    case icHairstyle:
        return nullptr;
    case icMask:
        return ui.MaskRectangle;
    case icMakeup:
        return ui.MakeUpRectangle;
    case icEarrings:
        return ui.EarringsRectangle;
    case icNecklace:
        return ui.NecklaceRectangle;
    case icDress:
        return ui.DressRectangle;
    case icHat:
        return ui.HatRectangle;
    }
    return nullptr;
}

} // namespace velmora
