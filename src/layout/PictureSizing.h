#pragma once

namespace velmora {

class Node;

// Gives `control` the height `height` and the width that keeps the aspect of the picture it shows. A control without
// a picture gets width 0.
void FitPictureHeight(Node& control, double height);

} // namespace velmora
