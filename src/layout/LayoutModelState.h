#pragma once

#include "layout/LayoutConstants.h"

namespace velmora {

// The layout model's part of the GameState: the measured view's aspect and the frames derived from it. The view size,
// orientation, scale, device kind and caption height sit with the other shared fields of the GameState.
struct LayoutModelState {
    double ViewAspect = 1; // ViewWidth / ViewHeight; 1 while ViewHeight is 0
    double BackgroundScale = 0; // size of the background plane relative to the view plane
    double BackgroundAspect = 0; // the background's design aspect
    double DollHeightFraction = 0; // set by the start-up load
    double DollHeight = 0;
    double DollWidth = 0;
    double AboutPictureWidth = 0;
    double AboutPictureHeight = 0;
    double CardMaxWidth = 0; // set by the start-up load
    double CardMaxHeight = 0;
    double CardAspect = 1; // CardMaxWidth / CardMaxHeight once both are known
    double CardRowFraction = layout::CardRowFraction;
};

} // namespace velmora
