/*
 * Lets the player recolour the doll's hair, eyes and skin through one shared colour square and one
 * shared hue bar. A tap flips a flag in the game state, and the matching switch method shows or
 * hides the controls, swaps the icon and sets the effects. Switching a part on also makes it the
 * target of both shared controls, so a later change is stored for that part and passed to its
 * effect. Each switch hides the other parts' controls but leaves their flags alone, so several
 * parts can stay coloured at once.
 */
#include "dressup/ColourTools.h"

#include "audio/GameAudio.h"
#include "dressup/DollLayers.h"
#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/GameContext.h"
#include "game/InputGuards.h"
#include "platform/Nodes.h"
#include "platform/effects/FillRGBEffect.h"
#include "platform/effects/HueAdjustEffect.h"
#include "platform/effects/SepiaEffect.h"

#include <algorithm>

namespace velmora {

namespace {

void SetHidden(std::initializer_list<Node*> nodes)
{
    for (Node* node : nodes)
        node->setVisible(false);
}

// The colour square, the hue bar and the skin sliders open where the save icon stands: it gives way to them (the
// kept pictures' icon tick brings it back once they are gone).
void MakeRoomForColourControls(const Controls& ui)
{
    ui.SavePictureIconRectangle->setVisible(false);
}

// Sepia on the light body for slider value v: none at 1, full from 0.5 down to 0.
double SkinSepiaAmount(double v)
{
    // At v = 0.8 this gives 0.25, at 0.5 exactly 1, and at 0.25 the 3 is capped to 1. Zero is
    // handled first because 1 / v would divide by it.
    return v == 0 ? 1 : std::min(1 / v - 1, 1.0);
}

} // namespace

void ColourTools::Bind() const
{
    const Controls& ui = m_context.controls;
    // A switch tapped is one step of the undo history; a colour or the skin is one step per drag, taken when the
    // finger lifts.
    m_context.clicks.Register(&Controls::ColoredHairIconRectangle, [this] {
        ColoredHairIconRectangleClick();
        m_context.DollChanged();
    });
    m_context.clicks.Register(&Controls::ColoredEyeIconRectangle, [this] {
        ColoredEyeIconRectangleClick();
        m_context.DollChanged();
    });
    m_context.clicks.Register(&Controls::BlackSkinIconRectangle, [this] {
        BlackSkinIconRectangleClick();
        m_context.DollChanged();
    });
    ui.ColorPanel->onChange = [this](Node&) { ColorPanelChange(); };
    ui.HueTrackBar->onChange = [this](Node&) { HueTrackBarChange(); };
    ui.BlackSkinTrackBar->onChange = [this](Node&) { BlackSkinTrackBarChange(); };
    for (Node* control : std::initializer_list<Node*> { ui.ColorPanel, ui.HueTrackBar, ui.BlackSkinTrackBar })
        control->onMouseUp = [this](Node&, const PointerEvent&) { m_context.DollChanged(); };
}

// Brings the effects and controls in line with the state at the start; it switches no part on or
// off.
void ColourTools::SetUpColours() const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    ui.ColoredEyesFillRGBEffect->setColor(QColor::fromRgba(state.EyesColour));
    ui.BlackSkinFillRGBEffect->setColor(QColor::fromRgba(state.SkinColour));
    // The hair effect starts from a fixed colour, while the colour square below gets the
    // remembered one. The remembered colour reaches the effect when coloured hair is switched on
    // or ShowRememberedColours runs.
    ui.ColoredHairFillRGBEffect->setColor(QColor::fromRgba(StartHairFillColour));
    // A flat fill would turn the hair and the irises into silhouettes.
    ui.ColoredHairFillRGBEffect->setKeepShading(true);
    ui.ColoredEyesFillRGBEffect->setKeepShading(true);
    ui.ColorPanel->setColorSilently(QColor::fromRgba(state.HairColour));
    ui.HueTrackBar->setValueSilently(0);
    SetHidden({ ui.ColorPanel, ui.HueTrackBar });
}

// The costume check and the click effect belong to the tap alone: SwitchColouredHair does neither,
// so a caller that wants a given state must check for the costume itself.
void ColourTools::ColoredHairIconRectangleClick() const
{
    const GameState& state = m_context.state;
    // The costume covers the hair: there is nothing to colour.
    if (WearsCostume(state))
        return;
    m_context.RequestEffect(ClickEffect);
    SwitchColouredHair(!state.ColouredHairOn);
}

// Sets the given state rather than flipping it, and does the whole work even when the flag already
// has that value, so it can also be used to bring the controls and pictures in line.
void ColourTools::SwitchColouredHair(bool on) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.ColouredHairOn = on;
    SetHidden({ ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar });
    // This changes the selection itself, not just the picture shown: a selection of -1 becomes
    // item 1. It has to come before ShowHairstylePicture, which picks its picture from the state.
    if (state.SelectedHairstyle < 0 || state.SelectedHairstyle > state.ItemCount)
        state.SelectedHairstyle = 1;

    RectangleNode& copy = *ui.ColoredHairRectangle;
    if (state.ColouredHairOn) {
        copy.setVisible(true);
        // From here on ColorPanelChange and HueTrackBarChange write to the hair's values. The
        // shared controls may still show another part's colour, so they are loaded with the hair's
        // own below.
        state.ColourPanelTarget = ColourTargetHair;
        state.HueTarget = ColourTargetHair;
        m_context.LoadAsset(ui.ColoredHairIconRectangle->editFillBitmap(), assets::ColoredHairOnIcon);
        ui.ColorPanel->setColorSilently(QColor::fromRgba(state.HairColour));
        ui.ColoredHairFillRGBEffect->setColor(ui.ColorPanel->color());
        ui.ColorPanel->setVisible(true);
        MakeRoomForColourControls(ui);
        ui.ColoredHairFillRGBEffect->setEnabled(true);
        ui.HueTrackBar->setVisible(true);
        ui.HueTrackBar->setValueSilently(state.HairHue);
        ui.HairHueAdjustEffect->setHue(state.HairHue);
        ui.HairHueAdjustEffect->setEnabled(true);
        // Both views are emptied first because ShowHairstylePicture returns early when no
        // hairstyle is worn; without this the previous picture would stay.
        ui.HairImageViewer->setBitmap(Bitmap());
        copy.setFillBitmap(Bitmap());
        ShowHairstylePicture(catalogue::SuffixBigBlack);
    } else {
        // The remembered hair colour and hue are kept in the state, so switching on again brings
        // them back.
        copy.setVisible(false);
        m_context.LoadAsset(ui.ColoredHairIconRectangle->editFillBitmap(), assets::ColoredHairOffIcon);
        ui.ColorPanel->setVisible(false);
        ui.ColoredHairFillRGBEffect->setEnabled(false);
        ui.HueTrackBar->setVisible(false);
        ui.HairHueAdjustEffect->setEnabled(false);
        ShowHairstylePicture(catalogue::SuffixBig);
    }
    copy.setHitTest(false);
}

// Gives the hair view and its coloured copy the same picture, so that the two match. The suffix
// picks the variant: one for coloured hair, another for plain hair. Nothing changes when no
// hairstyle is worn.
void ColourTools::ShowHairstylePicture(const char* suffix) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (!WearsHairstyle(state))
        return;
    m_context.LoadAsset(state.NextHairBitmap, HairstylePictureName(state, suffix));
    ui.HairImageViewer->setBitmap(state.NextHairBitmap);
    RectangleNode& copy = *ui.ColoredHairRectangle;
    // The stroke is read, changed and set again so that only its enabled flag differs.
    Stroke stroke = copy.stroke();
    stroke.enabled = false;
    copy.setStroke(stroke);
    copy.setFillKind(FillKind::Bitmap);
    copy.setFillBitmap(state.NextHairBitmap);
}

void ColourTools::ColoredEyeIconRectangleClick() const
{
    const GameState& state = m_context.state;
    m_context.RequestEffect(ClickEffect);
    SwitchColouredEyes(!state.ColouredEyesOn);
}

// Works like SwitchColouredHair but offers the colour square alone: the hue bar is hidden in both
// states. Coloured hair that is on stays on and only loses its controls.
void ColourTools::SwitchColouredEyes(bool on) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.ColouredEyesOn = on;
    SetHidden({ ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar, ui.HueTrackBar });
    RectangleNode& eyes = *ui.ColoredEyesRectangle;
    if (state.ColouredEyesOn) {
        // Raised at each switching on, so the coloured eyes are not left beneath a sibling raised
        // since.
        eyes.bringToFront();
        eyes.setVisible(true);
        state.ColourPanelTarget = ColourTargetEyes;
        state.HueTarget = ColourTargetEyes;
        m_context.LoadAsset(ui.ColoredEyeIconRectangle->editFillBitmap(), assets::ColoredEyesOnIcon);
        ui.ColorPanel->setColorSilently(QColor::fromRgba(state.EyesColour));
        ui.ColoredEyesFillRGBEffect->setColor(ui.ColorPanel->color());
        ui.ColorPanel->setVisible(true);
        MakeRoomForColourControls(ui);
        ui.ColoredEyesFillRGBEffect->setEnabled(true);
    } else {
        eyes.setVisible(false);
        m_context.LoadAsset(ui.ColoredEyeIconRectangle->editFillBitmap(), assets::ColoredEyesOffIcon);
        ui.ColorPanel->setVisible(false);
        ui.ColoredEyesFillRGBEffect->setEnabled(false);
    }
}

// A tap does nothing while the camera is active; without a camera port the camera counts as
// inactive.
void ColourTools::BlackSkinIconRectangleClick() const
{
    const GameState& state = m_context.state;
    const CameraLayoutPort* camera = m_context.Camera;
    if (camera && camera->cameraActive())
        return;
    m_context.RequestEffect(ClickEffect);
    SwitchSkinColour(!state.SkinColourOn);
}

// The skin is shaded by its own slider, so the colour square and hue bar are hidden in both
// states. The slider is not moved here: the sepia amount and the dark layer's opacity stay as
// ShowSkinShade last set them.
void ColourTools::SwitchSkinColour(bool on) const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.SkinColourOn = on;
    SetHidden({ ui.HueTrackBar, ui.ColorPanel });
    if (state.SkinColourOn) {
        ui.FaceSepiaEffect->setEnabled(true);
        ui.BlackSkinTrackBar->setVisible(true);
        MakeRoomForColourControls(ui);
        ui.BlackSkinRectangle->setVisible(true);
        state.ColourPanelTarget = ColourTargetSkin;
        state.HueTarget = ColourTargetSkin;
        m_context.LoadAsset(ui.BlackSkinIconRectangle->editFillBitmap(), assets::ColoredSkinOnIcon);
        ui.ColorPanel->setColorSilently(QColor::fromRgba(state.SkinColour));
        ui.BlackSkinFillRGBEffect->setColor(ui.ColorPanel->color());
    } else {
        ui.FaceSepiaEffect->setEnabled(false);
        SetHidden({ ui.BlackSkinTrackBar, ui.FaceSepiaTrackBar, ui.BlackSkinRectangle });
        m_context.LoadAsset(ui.BlackSkinIconRectangle->editFillBitmap(), assets::ColoredSkinOffIcon);
        // Switching off also loads the standard background into the background bitmap, replacing
        // whatever picture it held.
        m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    }
}

// Stores the colour for the part switched on last and shows it at once. While the game is busy the
// change is dropped, so neither the state nor the effect takes it. The undo step is not taken here
// but when the pointer is released.
void ColourTools::ColorPanelChange() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (IsBusy(ui))
        return;
    const QColor colour = ui.ColorPanel->color();
    switch (state.ColourPanelTarget) {
    case ColourTargetEyes:
        state.EyesColour = colour.rgba();
        ui.ColoredEyesFillRGBEffect->setColor(colour);
        break;
    case ColourTargetHair:
        state.HairColour = colour.rgba();
        ui.ColoredHairFillRGBEffect->setColor(colour);
        break;
    case ColourTargetSkin:
        state.SkinColour = colour.rgba();
        ui.BlackSkinFillRGBEffect->setColor(colour);
        break;
    default:
        break;
    }
}

void ColourTools::HueTrackBarChange() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (IsBusy(ui))
        return;
    const double hue = ui.HueTrackBar->value();
    // The hue has a target field of its own, which the switch methods set together with the colour
    // square's. With no target the value is ignored.
    switch (state.HueTarget) {
    case ColourTargetEyes:
        state.EyesHue = hue;
        ui.ColoredEyesHueAdjustEffect->setHue(hue);
        break;
    case ColourTargetHair:
        state.HairHue = hue;
        ui.HairHueAdjustEffect->setHue(hue);
        break;
    case ColourTargetSkin:
        state.SkinHue = hue;
        ui.BlackSkinHueAdjustEffect->setHue(hue);
        break;
    default:
        break;
    }
}

// Moves two things with one slider: at 0.8 the sepia is 0.25 and the dark layer's opacity 0.2; at
// 0.25 the sepia is already full and the opacity is 0.75. Below 0.5 only the dark layer still
// changes.
void ColourTools::BlackSkinTrackBarChange() const
{
    const Controls& ui = m_context.controls;
    if (IsBusy(ui))
        return;
    const double v = ui.BlackSkinTrackBar->value();
    ShowSkinShade(SkinSepiaAmount(v), 1 - v);
}

// Takes both amounts directly, so a shade can be shown without moving the slider. Neither amount
// is written to the game state here.
void ColourTools::ShowSkinShade(double sepia, double darkOpacity) const
{
    const Controls& ui = m_context.controls;
    ui.FaceSepiaEffect->setAmount(sepia);
    ui.BlackSkinRectangle->setOpacity(darkOpacity);
}

// Passes the colours in the state on to the effects and the shared controls, for use after the
// state was changed by something other than those controls. It changes no switch and shows or
// hides nothing.
void ColourTools::ShowRememberedColours() const
{
    const GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    ui.ColoredEyesFillRGBEffect->setColor(QColor::fromRgba(state.EyesColour));
    ui.ColoredHairFillRGBEffect->setColor(QColor::fromRgba(state.HairColour));
    ui.BlackSkinFillRGBEffect->setColor(QColor::fromRgba(state.SkinColour));
    ui.HairHueAdjustEffect->setHue(state.HairHue);
    // Indexed by ColourPanelTarget, so the order must follow the target values. The first slot
    // only fills the place of no target, which the range check below keeps out.
    const QRgb panelColours[] = { 0, state.EyesColour, state.HairColour, state.SkinColour };
    if (state.ColourPanelTarget > ColourTargetNone && state.ColourPanelTarget <= ColourTargetSkin)
        ui.ColorPanel->setColorSilently(QColor::fromRgba(panelColours[state.ColourPanelTarget]));
    // The bar is moved only while it stands for the hair; otherwise the hair's hue would appear as
    // another part's.
    if (state.HueTarget == ColourTargetHair)
        ui.HueTrackBar->setValueSilently(state.HairHue);
}

} // namespace velmora
