#pragma once

#include "keep/GalleryControls.h"

namespace velmora {

class LayoutNode;
class RectangleNode;
class Timer;

// The controls of the undo history, the surprise dice and the kept pictures, built once with the form: three round icons in a group of
// their own on the tool layer (so the tool layer's press rule, which lets every other icon rest while one is held,
// leaves their dimmed state alone), and the timers of the die's roll and of the icons' state.
struct KeepControls {
    LayoutNode* KeepIconsLayout = nullptr;
    RectangleNode* UndoIconRectangle = nullptr;
    RectangleNode* RedoIconRectangle = nullptr;
    RectangleNode* DiceIconRectangle = nullptr;
    Timer* DiceRollTimer = nullptr;
    Timer* KeepIconsTimer = nullptr;
    // The white flash over the whole view when a picture is kept, and the picture itself, which shrinks into the
    // gallery icon; both take no press. Their timer runs while a picture is being kept.
    RectangleNode* KeptPictureFlashRectangle = nullptr;
    RectangleNode* KeptPictureRectangle = nullptr;
    Timer* KeptPictureTimer = nullptr;
    GalleryControls Gallery;
};

} // namespace velmora
