/*
 * Builds the gallery's nodes under one layout in the tool layer and stores plain pointers to them
 * in GalleryControls. The nodes belong to their parents and the timer to the list passed in, so
 * those must outlive any use of the pointers. Nothing is given a place or a picture here.
 */
#include "keep/GalleryDesign.h"

#include "game/Controls.h"
#include "keep/GalleryControls.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// A soft lilac behind the pictures, the room's colour when the lights are low.
const QColor BackdropColour { 0x3a, 0x2a, 0x4a };
constexpr qreal RingStartAngle = -90;

// The defaults suit a button: a bitmap fill, no outline and a hand cursor. Without takesPress the
// picture is for looking at only.
RectangleNode* AddPicture(Node& parent, const char* name, bool takesPress = true)
{
    RectangleNode* picture = parent.add(std::make_unique<RectangleNode>(QString::fromLatin1(name)));
    Fill fill = picture->fill();
    fill.kind = FillKind::Bitmap;
    picture->setFill(fill);
    Stroke stroke = picture->stroke();
    stroke.enabled = false;
    picture->setStroke(stroke);
    picture->setCursor(takesPress ? CursorShape::HandPoint : CursorShape::Default);
    picture->setHitTest(takesPress);
    return picture;
}

} // namespace

void BuildGalleryDesign(
    const Controls& ui, Clock& clock, GalleryControls& gallery, std::vector<std::unique_ptr<Timer>>& timers)
{
    gallery.GalleryLayout = ui.ToolsLayer3D->add(std::make_unique<LayoutNode>(QStringLiteral("GalleryLayout")));
    // Hiding the layout hides everything in it, so the children need no hiding of their own.
    gallery.GalleryLayout->setVisible(false);
    LayoutNode& layout = *gallery.GalleryLayout;
    // Added before the pictures so that they lie over it. It keeps its hit test to catch presses
    // that miss them, but loses the bitmap fill and the hand cursor.
    gallery.GalleryBackdropRectangle = AddPicture(layout, "GalleryBackdropRectangle");
    gallery.GalleryBackdropRectangle->setFillKind(FillKind::Solid);
    gallery.GalleryBackdropRectangle->setFillColour(BackdropColour);
    gallery.GalleryBackdropRectangle->setCursor(CursorShape::Default);
    for (std::size_t i = 0; i < GalleryPageSize; ++i) {
        // The names count from 1 while the array counts from 0, so index 0 holds
        // GalleryThumbnailRectangle1.
        const QByteArray name = "GalleryThumbnailRectangle" + QByteArray::number(qulonglong(i + 1));
        gallery.GalleryThumbnailRectangles.at(i) = AddPicture(layout, name.constData());
    }
    gallery.GalleryPreviousRectangle = AddPicture(layout, "GalleryPreviousRectangle");
    gallery.GalleryNextRectangle = AddPicture(layout, "GalleryNextRectangle");
    gallery.GalleryCloseRectangle = AddPicture(layout, "GalleryCloseRectangle");
    gallery.GalleryPictureRectangle = AddPicture(layout, "GalleryPictureRectangle", false);
    gallery.GalleryWearRectangle = AddPicture(layout, "GalleryWearRectangle");
    gallery.GalleryBackRectangle = AddPicture(layout, "GalleryBackRectangle");
    gallery.GalleryDeleteRectangle = AddPicture(layout, "GalleryDeleteRectangle");
    // The track and the pie take no press, so that neither keeps a hold from reaching the bin.
    gallery.GalleryDeleteRingTrackRectangle = AddPicture(layout, "GalleryDeleteRingTrackRectangle", false);
    gallery.GalleryDeleteRingPie = layout.add(std::make_unique<PieNode>(QStringLiteral("GalleryDeleteRingPie")));
    PieNode& ring = *gallery.GalleryDeleteRingPie;
    ring.setFillKind(FillKind::Bitmap);
    Stroke none = ring.stroke();
    none.enabled = false;
    ring.setStroke(none);
    ring.setStartAngle(RingStartAngle);
    // Equal start and end angles leave the ring empty until the end angle is moved on.
    ring.setEndAngle(RingStartAngle);
    ring.setHitTest(false);
    timers.push_back(std::make_unique<Timer>(clock, GalleryTickMs));
    // The pointer stays good when the list grows, since only the owning pointers move and not the
    // Timer.
    gallery.GalleryTimer = timers.back().get();
    gallery.GalleryTimer->setEnabled(false);
}

} // namespace velmora
