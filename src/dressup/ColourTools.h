#pragma once

namespace velmora {

class GameContext;

// The three colour tools of the panel, each a mode switched on and off by its icon: coloured hair (the grey hairstyle
// painted in a colour, with a hue bar), coloured eyes (the irises painted in a colour) and skin colour (the dark body
// blended over the light one by a slider). The colour panel and the hue bar change the part of the mode switched on
// last; every part remembers its colour while its mode is off. Holds nothing across events but the context.
class ColourTools {
public:
    explicit ColourTools(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds the taps on the three colour icons and the changes of the colour panel, the hue bar and the skin slider.
    void Bind() const;
    // Form creation: the fills take the remembered colours (the hair copy black until the hair colour is first on),
    // the panel the hair colour, the hue bar 0; the colour pictures keep their light and shade.
    void SetUpColours() const;

    // Toggles coloured hair; ignored under the costume dress, on a hold and while a page turns or the hair changes.
    void ColoredHairIconRectangleClick() const;
    // Toggles coloured eyes; ignored on a hold and while busy.
    void ColoredEyeIconRectangleClick() const;
    // Toggles skin colour; ignored on a hold, while busy and while the camera runs.
    void BlackSkinIconRectangleClick() const;

    // The panel's colour goes to the part it changes (ColourPanelTarget); ignored while busy.
    void ColorPanelChange() const;
    // The hue bar's value goes to the part it changes (HueTarget); ignored while busy.
    void HueTrackBarChange() const;
    // The skin slider: 0 shows the dark body fully, 1 the light body untinted; ignored while busy.
    void BlackSkinTrackBarChange() const;

    // Switches coloured hair, coloured eyes or skin colour on or off as their icons do, without the icons' guards and
    // click: the mode's controls show or hide, the doll's layers and the icon's picture follow.
    void SwitchColouredHair(bool on) const;
    void SwitchColouredEyes(bool on) const;
    void SwitchSkinColour(bool on) const;
    // Gives the colour effects, and the panel and the hue bar where they change that part, the colours and the hair's
    // hue the GameState remembers.
    void ShowRememberedColours() const;
    // Shows a skin shade on the doll: the light body's `sepia` and the dark body's opacity.
    void ShowSkinShade(double sepia, double darkOpacity) const;

private:
    // Loads the worn hairstyle's picture with `suffix` into the hair viewer and the coloured copy.
    void ShowHairstylePicture(const char* suffix) const;

    const GameContext& m_context;
};

} // namespace velmora
