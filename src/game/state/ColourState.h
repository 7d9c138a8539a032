#pragma once

#include <QRgb>

namespace velmora {

// What the colour panel and the hue bar change: nothing, the eyes, the hair or the skin.
inline constexpr int ColourTargetNone = 0;
inline constexpr int ColourTargetEyes = 1;
inline constexpr int ColourTargetHair = 2;
inline constexpr int ColourTargetSkin = 3;

// The colours a run starts with, as the panel holds them (ARGB; the panel's alpha is not used).
inline constexpr QRgb StartEyesColour = 0x010505CC;
inline constexpr QRgb StartHairColour = 0x01EEE135;
inline constexpr QRgb StartSkinColour = 0x00880404;
// The hair copy's fill colour until the hair colour is first switched on.
inline constexpr QRgb StartHairFillColour = 0x01000000;

// The colour tools' share of the GameState: which part the controls change and the colours and hues remembered for
// each part while its mode is off. Nothing here is saved.
struct ColourState {
    int ColourPanelTarget = ColourTargetNone;
    int HueTarget = ColourTargetNone;
    QRgb EyesColour = StartEyesColour;
    QRgb HairColour = StartHairColour;
    QRgb SkinColour = StartSkinColour;
    double EyesHue = 0;
    double HairHue = 0;
    double SkinHue = 0;
};

} // namespace velmora
