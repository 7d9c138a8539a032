#include "keep/KeepDesign.h"

#include "game/Controls.h"
#include "keep/GalleryDesign.h"
#include "keep/KeepControls.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

RectangleNode* AddIcon(LayoutNode& group, const char* name)
{
    RectangleNode* icon = group.add(std::make_unique<RectangleNode>(QString::fromLatin1(name)));
    Fill fill = icon->fill();
    fill.kind = FillKind::Bitmap;
    fill.colour = Qt::black;
    icon->setFill(fill);
    Stroke stroke = icon->stroke();
    stroke.enabled = false;
    icon->setStroke(stroke);
    icon->setCursor(CursorShape::HandPoint);
    icon->setVisible(false);
    icon->setHitTest(false);
    return icon;
}

Timer* AddTimer(Clock& clock, std::vector<std::unique_ptr<Timer>>& timers, int intervalMs)
{
    timers.push_back(std::make_unique<Timer>(clock, intervalMs));
    return timers.back().get();
}

} // namespace

void BuildKeepDesign(const Controls& ui, Clock& clock, KeepControls& keep, std::vector<std::unique_ptr<Timer>>& timers)
{
    keep.KeepIconsLayout = ui.ToolsLayer3D->add(std::make_unique<LayoutNode>(QStringLiteral("KeepIconsLayout")));
    keep.UndoIconRectangle = AddIcon(*keep.KeepIconsLayout, "UndoIconRectangle");
    keep.RedoIconRectangle = AddIcon(*keep.KeepIconsLayout, "RedoIconRectangle");
    keep.DiceIconRectangle = AddIcon(*keep.KeepIconsLayout, "DiceIconRectangle");
    keep.DiceRollTimer = AddTimer(clock, timers, DiceRollTickMs);
    keep.DiceRollTimer->setEnabled(false);
    keep.KeepIconsTimer = AddTimer(clock, timers, KeepIconsTickMs);
    keep.KeptPictureFlashRectangle = AddIcon(*keep.KeepIconsLayout, "KeptPictureFlashRectangle");
    Fill flash = keep.KeptPictureFlashRectangle->fill();
    flash.kind = FillKind::Solid;
    flash.colour = Qt::white;
    keep.KeptPictureFlashRectangle->setFill(flash);
    keep.KeptPictureFlashRectangle->setCursor(CursorShape::Default);
    keep.KeptPictureRectangle = AddIcon(*keep.KeepIconsLayout, "KeptPictureRectangle");
    keep.KeptPictureRectangle->setCursor(CursorShape::Default);
    keep.KeptPictureTimer = AddTimer(clock, timers, KeptPictureTickMs);
    keep.KeptPictureTimer->setEnabled(false);
    BuildGalleryDesign(ui, clock, keep.Gallery, timers);
}

} // namespace velmora
