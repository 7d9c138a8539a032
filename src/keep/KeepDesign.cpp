/*
 * Creates the nodes and timers behind the kept pictures, the die and the history icons.
 * KeepControls gets plain pointers only: the layout tree owns the nodes and `timers` owns the
 * timers, so both must outlive its use. Nodes added later lie above earlier ones, which makes the
 * order of the calls in BuildKeepDesign matter.
 */
#include "keep/KeepDesign.h"

#include "game/Controls.h"
#include "keep/GalleryDesign.h"
#include "keep/KeepControls.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// A hidden rectangle filled with a picture, taking no press.
RectangleNode* AddPicture(LayoutNode& group, const char* name)
{
    RectangleNode* picture = group.add(std::make_unique<RectangleNode>(QString::fromLatin1(name)));
    Fill fill = picture->fill();
    fill.kind = FillKind::Bitmap;
    fill.colour = Qt::black;
    picture->setFill(fill);
    Stroke stroke = picture->stroke();
    stroke.enabled = false;
    picture->setStroke(stroke);
    picture->setVisible(false);
    picture->setHitTest(false);
    return picture;
}

// The returned pointer stays valid when the vector grows, because the unique_ptr moves and the
// timer itself does not.
Timer* AddTimer(Clock& clock, std::vector<std::unique_ptr<Timer>>& timers, int intervalMs)
{
    timers.push_back(std::make_unique<Timer>(clock, intervalMs));
    return timers.back().get();
}

} // namespace

void BuildKeepDesign(const Controls& ui, Clock& clock, KeepControls& keep, std::vector<std::unique_ptr<Timer>>& timers)
{
    keep.DiceRollTimer = AddTimer(clock, timers, DiceRollTickMs);
    keep.DiceRollTimer->setEnabled(false);
    keep.KeepIconsTimer = AddTimer(clock, timers, KeepIconsTickMs);
    // Added last, the flash lies over every icon and overlay of the tool layer.
    keep.KeptPictureLayout = ui.ToolsLayer3D->add(std::make_unique<LayoutNode>(QStringLiteral("KeptPictureLayout")));
    keep.KeptPictureFlashRectangle = AddPicture(*keep.KeptPictureLayout, "KeptPictureFlashRectangle");
    // AddPicture leaves a black bitmap fill, so the flash swaps it for plain white and keeps the
    // rest: hidden, no stroke, no press.
    Fill flash = keep.KeptPictureFlashRectangle->fill();
    flash.kind = FillKind::Solid;
    flash.colour = Qt::white;
    keep.KeptPictureFlashRectangle->setFill(flash);
    // Added after the flash, so the picture shows on top of the white.
    keep.KeptPictureRectangle = AddPicture(*keep.KeptPictureLayout, "KeptPictureRectangle");
    keep.KeptPictureTimer = AddTimer(clock, timers, KeptPictureTickMs);
    keep.KeptPictureTimer->setEnabled(false);
    BuildGalleryDesign(ui, clock, keep.Gallery, timers);
}

} // namespace velmora
