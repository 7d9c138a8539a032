#include "dressup/OutfitDresser.h"

#include "audio/TalkingLips.h"
#include "dressup/ColourTools.h"
#include "dressup/DollLayers.h"
#include "dressup/HairTransition.h"
#include "dressup/ItemCards.h"
#include "dressup/OutfitRules.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/SoundNames.h"
#include "platform/Nodes.h"
#include "platform/effects/SepiaEffect.h"

#include <initializer_list>

#include <array>

namespace velmora {

namespace {

// An accessory's selection, its partner that remembers the last choice, and its field of the outfit.
struct AccessoryPart {
    ItemCategory category;
    int GameState::*selected;
    int GameState::*previous;
};

// In the order the start tap loads them.
constexpr std::array<AccessoryPart, 5> AccessoryParts { {
    { icMask, &GameState::SelectedMask, &GameState::PreviousMask },
    { icMakeup, &GameState::SelectedMakeup, &GameState::PreviousMakeup },
    { icHat, &GameState::SelectedHat, &GameState::PreviousHat },
    { icEarrings, &GameState::SelectedEarrings, &GameState::PreviousEarrings },
    { icNecklace, &GameState::SelectedNecklace, &GameState::PreviousNecklace },
} };

} // namespace

Outfit WornOutfit(const GameContext& context)
{
    const GameState& state = context.state;
    Outfit outfit;
    outfit.Hairstyle = state.SelectedHairstyle;
    outfit.Dress = state.SelectedDress;
    for (const AccessoryPart& part : AccessoryParts)
        outfit.*OutfitItemOf(part.category) = state.*part.selected;
    outfit.SpecialHairstyle = state.SelectedSpecialHairstyle;
    outfit.SpecialDressShown = state.ShownDress == NoShownDress;
    outfit.DressBeforeCostume = state.DressBeforeShown;
    outfit.Hair = { state.ColouredHairOn, state.HairColour };
    outfit.Eyes = { state.ColouredEyesOn, state.EyesColour };
    outfit.Skin = { state.SkinColourOn, state.SkinColour };
    outfit.HairHue = state.HairHue;
    const Controls& ui = context.controls;
    outfit.SkinShade = ui.BlackSkinTrackBar->value();
    if (const SepiaEffect* sepia = ui.FaceSepiaEffect)
        outfit.SkinSepia = sepia->amount();
    outfit.DarkSkinOpacity = ui.BlackSkinRectangle->opacity();
    return outfit;
}

void OutfitDresser::PutOn(const Outfit& outfit, Dressing how) const
{
    GameState& state = m_context.state;
    const Outfit worn = WornOutfit(m_context);
    const bool atStart = how == Dressing::AtStart;
    const bool newHairstyle = how != Dressing::Changes || outfit.Hairstyle != worn.Hairstyle;
    const bool newDress
        = atStart || outfit.Dress != worn.Dress || outfit.SpecialDressShown != worn.SpecialDressShown;

    state.SelectedHairstyle = outfit.Hairstyle;
    state.SelectedSpecialHairstyle = outfit.SpecialHairstyle;
    if (atStart)
        PutOnHairstyleAtStart();
    bool rulesNeeded = false;
    for (std::size_t index = 0; index < AccessoryParts.size(); ++index)
        rulesNeeded |= PutOnAccessory(index, outfit.*OutfitItemOf(AccessoryParts[index].category), atStart);
    if (newDress)
        PutOnDress(outfit);
    state.DressBeforeShown = outfit.DressBeforeCostume;
    if (atStart)
        return;
    // Before the hairstyle's own steps: its coloured copy is prepared for the colour switch as it will be.
    const bool switched = PutOnColours(outfit, worn);

    if (newHairstyle) {
        m_context.LoadAsset(state.NextHairBitmap, HairstylePictureName(state, catalogue::SuffixBig));
        state.ShownHairstyle = state.SelectedHairstyle;
    }
    if (rulesNeeded || newHairstyle || newDress)
        ApplyVisibilityRules(m_context);
    if (newHairstyle || newDress) {
        FinishKissChange(newHairstyle);
        return;
    }
    m_cards.RefreshCardPictures();
    if (switched)
        m_context.RequestEffect(ClickEffect);
}

bool OutfitDresser::PutOnColours(const Outfit& outfit, const Outfit& worn) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (outfit.Hair.Colour != worn.Hair.Colour || outfit.Eyes.Colour != worn.Eyes.Colour
        || outfit.Skin.Colour != worn.Skin.Colour || outfit.HairHue != worn.HairHue) {
        state.HairColour = outfit.Hair.Colour;
        state.EyesColour = outfit.Eyes.Colour;
        state.SkinColour = outfit.Skin.Colour;
        state.HairHue = outfit.HairHue;
        m_colours.ShowRememberedColours();
    }
    if (outfit.SkinShade != worn.SkinShade || outfit.SkinSepia != worn.SkinSepia
        || outfit.DarkSkinOpacity != worn.DarkSkinOpacity) {
        ui.BlackSkinTrackBar->setValueSilently(outfit.SkinShade);
        m_colours.ShowSkinShade(outfit.SkinSepia, outfit.DarkSkinOpacity);
    }
    bool switched = false;
    // The costume covers the hair: there is nothing to colour.
    if (outfit.Hair.On != state.ColouredHairOn && !WearsCostume(state)) {
        m_colours.SwitchColouredHair(outfit.Hair.On);
        switched = true;
    }
    const CameraLayoutPort* camera = m_context.Camera;
    const bool cameraActive = camera && camera->cameraActive();
    if (state.CameraMode == CameraModeSwitch::Off && outfit.Eyes.On != state.ColouredEyesOn) {
        m_colours.SwitchColouredEyes(outfit.Eyes.On);
        switched = true;
    }
    if (state.CameraMode == CameraModeSwitch::Off && !cameraActive && outfit.Skin.On != state.SkinColourOn) {
        m_colours.SwitchSkinColour(outfit.Skin.On);
        switched = true;
    }
    // A switch shows its mode's controls; with the tool panel closed they stay put away as the panel left them.
    if (switched && !state.ToolsPanelOpen)
        for (Node* control : std::initializer_list<Node*> {
                 ui.ColorPanel, ui.HueTrackBar, ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar })
            control->setVisible(false);
    return switched;
}

bool OutfitDresser::PutOnAccessory(std::size_t index, int item, bool always) const
{
    GameState& state = m_context.state;
    const AccessoryPart& part = AccessoryParts.at(index);
    int& selected = state.*part.selected;
    if (selected == item && !always)
        return false;
    selected = item;
    state.*part.previous = item;
    Node& layer = *ItemLayer(m_context.controls, part.category);
    if (item != -1) {
        LoadItemIntoLayer(
            m_context, layer, part.category, CategoryNumberOrFirst(state.ItemCatalogue, part.category, item));
        return true;
    }
    layer.setVisible(false);
    // Its picture is not needed until another item of the category goes on, which loads its own.
    layer.setFillBitmap(Bitmap());
    // Without the make-up the lips show again, unless the costume dress still covers them.
    return part.category == icMakeup;
}

void OutfitDresser::PutOnDress(const Outfit& outfit) const
{
    GameState& state = m_context.state;
    RectangleNode& layer = *m_context.controls.DressRectangle;
    state.SelectedDress = outfit.Dress;
    if (outfit.SpecialDressShown) {
        // The doll wears the hairstyle's own dress, which has no card: no dress card shows her, and a tap on the
        // dress chosen last puts it back on.
        m_context.LoadAsset(layer.editFillBitmap(), assets::SpecialHairstyleDress);
        layer.setVisible(!HiddenByCameraMode(m_context, layer));
        state.ShownDress = NoShownDress;
        return;
    }
    LoadItemIntoLayer(m_context, layer, icDress, CategoryNumberOrFirst(state.ItemCatalogue, icDress, outfit.Dress));
    state.ShownDress = outfit.Dress;
}

void OutfitDresser::PutOnHairstyleAtStart() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    m_context.LoadAsset(state.StartHairBitmap, HairstylePictureName(state, catalogue::SuffixBig));
    ui.HairImageViewer->setBitmap(state.StartHairBitmap);
    ui.ColoredHairRectangle->setFillBitmap(state.StartHairBitmap);
    // Both layers share its pixels now; the work bitmap itself is not read again.
    state.StartHairBitmap = Bitmap();
}

void OutfitDresser::FinishKissChange(bool newHairstyle) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    const CameraLayoutPort* camera = m_context.Camera;
    const bool cameraActive = camera && camera->cameraActive();
    if (!cameraActive && state.CameraMode == CameraModeSwitch::Off)
        m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    // A new dress leaves coloured hair coloured: emptying the copy would show the grey base picture.
    if (newHairstyle || !state.ColouredHairOn) {
        ui.ColoredHairRectangle->setFillBitmap(Bitmap());
        ui.ColoredHairRectangle->setVisible(false);
    }
    if (newHairstyle) {
        PrepareColouredHairLayer(m_context);
        StartHairTransition(m_context);
    }
    PlaceLips(m_context);
    m_cards.RefreshCardPictures();
    PlayLips(ui);
    m_context.RequestEffect(KissEffect);
}

} // namespace velmora
