#pragma once

#include "keep/GalleryControls.h"

namespace velmora {

class LayoutNode;
class RectangleNode;
class Timer;

// The controls of the undo history, the surprise dice and the kept pictures that the icon table does not hold, built
// once with the form: the timers of the die's roll and of the history icons' state, and the kept picture's flash.
struct KeepControls {
    Timer* DiceRollTimer = nullptr;
    Timer* KeepIconsTimer = nullptr;
    // The white flash over the whole view when a picture is kept, and the picture itself, which shrinks into the
    // gallery icon, in a group of their own over the tool layer; both take no press. Their timer runs while a picture
    // is being kept.
    LayoutNode* KeptPictureLayout = nullptr;
    RectangleNode* KeptPictureFlashRectangle = nullptr;
    RectangleNode* KeptPictureRectangle = nullptr;
    Timer* KeptPictureTimer = nullptr;
    GalleryControls Gallery;
};

} // namespace velmora
