#pragma once

namespace velmora {

class GameContext;

// Where the 9:16 about picture goes in a view: its size and its top-left corner.
struct AboutPictureFrame {
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
};

// 90 % of the view height with 5 % above it when that fits the width; otherwise the full width, centred vertically
// and then moved down by 5 % of the view height.
AboutPictureFrame AboutPictureFrameFor(double viewWidth, double viewHeight);

// Measures the view, then sizes and places AboutRectangle by AboutPictureFrameFor, and its by-line on it, and keeps its
// size in the state.
void PlaceAboutPicture(const GameContext& context);

} // namespace velmora
