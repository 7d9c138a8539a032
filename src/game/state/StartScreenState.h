#pragma once

namespace velmora {

class Layer3DNode;

// How fast the help wobbles the card row, radians per millisecond.
inline constexpr double HelpWobbleRadiansPerMs = 0.0005;

// The start screen's, the help's and the hairstyle transition's share of the GameState.
struct StartScreenState {
    // Direction of the start picture's pulse.
    bool StartImageGrowing = true;

    // The hand-pointer help runs once per program run; true once it has run or was cut short.
    bool HelpShown = false;
    // The help's hand while the help runs; it belongs to the card row's layout.
    Layer3DNode* HandPointerLayer = nullptr;
    // Where the card the help starts from rests, its size, and the hand's glide.
    double HelpRowX = 0;
    double HelpRowY = 0;
    double HelpCardWidth = 0;
    double HelpCardHeight = 0;
    double HandStartX = 0;
    double HandStartY = 0;
    double HandTargetX = 0;
    double HandTargetY = 0;
    // Radians per millisecond of the row's wobble.
    double HelpWobbleRate = HelpWobbleRadiansPerMs;
};

} // namespace velmora
