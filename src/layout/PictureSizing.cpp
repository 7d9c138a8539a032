/*
 * Scales a control to its fill picture: a 300 x 200 picture at height 100 gives width 150.
 */
#include "layout/PictureSizing.h"

#include "platform/Nodes.h"

namespace velmora {

void FitPictureHeight(Node& control, double height)
{
    const Bitmap& picture = control.fill().bitmap;
    const double width = picture.height() > 0 ? height * picture.width() / picture.height() : 0;
    control.setSize(width, height);
}

} // namespace velmora
