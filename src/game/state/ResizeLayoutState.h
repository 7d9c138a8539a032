#pragma once

namespace velmora {

// What the resize layout keeps in the GameState between layouts, and the geometry it hands to the doll, the start
// picture and the cards.
struct ResizeLayoutState {
    bool FirstWideLayoutDone = false; // the first wide layout gives the doll layer a larger frame, once per run
    bool NarrowLayout = false; // the doll spans the view's width and stands at its bottom
    int WasNarrow = 0; // 1 after a narrow layout: the next wide one reloads the background

    // LipsRectangle's size and top-left in the doll layer.
    int LipsWidth = 0;
    int LipsHeight = 0;
    int LipsX = 0;
    int LipsY = 0;

    // Bounds of the start picture's pulse.
    int StartImageMinSize = 0;
    int StartImageMaxSize = 0;

    // The card row.
    double CardWidth = 0;
    double CardHeight = 0;
    double CardGap = 0;
    double CardStep = 0;
    double CardRowLeft = 0;
    double CardRowY = 0;
};

} // namespace velmora
