#pragma once

#include <QRgb>

namespace velmora {

// One colour tool's part of an outfit: whether its mode is on and the colour it remembers.
struct OutfitColour {
    bool On = false;
    QRgb Colour = 0;

    bool operator==(const OutfitColour&) const = default;
};

// Everything the child has set on the doll, as one value: the worn items (item numbers, -1 for none), which dress
// shows over the special hairstyle, the dress the costume gives back, and the three colours with their switches, the
// hair's hue and the skin slider. Two outfits are equal exactly when the doll looks and behaves alike.
struct Outfit {
    int Hairstyle = -1;
    int Dress = -1;
    int Mask = -1;
    int Makeup = -1;
    int Earrings = -1;
    int Necklace = -1;
    int Hat = -1;
    // The special hairstyle once chosen (-1 before): it stays the one the cards repair to.
    int SpecialHairstyle = -1;
    // The special hairstyle's own dress is on show in place of Dress.
    bool SpecialDressShown = false;
    // The real dress that a hairstyle brings back when it is chosen over the costume.
    int DressBeforeCostume = -1;
    OutfitColour Hair;
    OutfitColour Eyes;
    OutfitColour Skin;
    double HairHue = 0;
    // The skin slider (0 the dark body, 1 the light one) and what it last made of the doll: the light body's sepia
    // and the dark body's opacity, which before the first slide are not yet the slider's.
    double SkinShade = 0;
    double SkinSepia = 0;
    double DarkSkinOpacity = 1;

    bool operator==(const Outfit&) const = default;
};

} // namespace velmora
