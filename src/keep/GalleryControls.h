#pragma once

#include <array>
#include <cstddef>

namespace velmora {

class LayoutNode;
class PieNode;
class RectangleNode;
class Timer;

// How many thumbnails one page of the gallery shows.
inline constexpr std::size_t GalleryPageSize = 6;

// The gallery of kept pictures, built once with the form: a plane over the whole view (its backdrop takes every
// press, so nothing of play beneath hears one), with a page of thumbnails between the card arrows and a cross back to
// play; and the big picture with its tick (wear again), cross (back to the page) and bin, whose ring fills while the
// bin is held. Its timer polls the thumbnails and the bin's hold.
struct GalleryControls {
    LayoutNode* GalleryLayout = nullptr;
    RectangleNode* GalleryBackdropRectangle = nullptr;
    std::array<RectangleNode*, GalleryPageSize> GalleryThumbnailRectangles {};
    RectangleNode* GalleryPreviousRectangle = nullptr;
    RectangleNode* GalleryNextRectangle = nullptr;
    RectangleNode* GalleryCloseRectangle = nullptr;
    RectangleNode* GalleryPictureRectangle = nullptr;
    RectangleNode* GalleryWearRectangle = nullptr;
    RectangleNode* GalleryBackRectangle = nullptr;
    RectangleNode* GalleryDeleteRectangle = nullptr;
    RectangleNode* GalleryDeleteRingTrackRectangle = nullptr;
    PieNode* GalleryDeleteRingPie = nullptr;
    Timer* GalleryTimer = nullptr;
};

} // namespace velmora
