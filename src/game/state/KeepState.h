#pragma once

#include "game/state/Outfit.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace velmora {

// How many changes of the doll can be taken back; older ones are forgotten.
inline constexpr std::size_t HistorySteps = 100;

// The undo history and the surprise dice's share of the GameState. The history lasts for the run; nothing here is
// saved.
struct KeepState {
    // Outfits to go back to, the oldest first, and to go forward to again after an undo, the nearest last.
    std::deque<Outfit> UndoOutfits;
    std::vector<Outfit> RedoOutfits;
    // What the history last saw the doll wear; empty until the start tap has dressed her.
    std::optional<Outfit> KeptOutfit;
    // Ticks of the die's roll so far; 0 while it rests.
    int DiceRollTicks = 0;
    // The desktop's pictures folder, in which the kept pictures have a folder of their own.
    QString PicturesPath;
    // Ticks left of the white flash of a picture being kept; 0 when none shows.
    int KeptPictureFlashTicks = 0;
    // The desktop's cache folder, whose shared thumbnails the gallery reads and adds to.
    QString ThumbnailCacheHome;
    // The gallery: whether it is open, the pictures it lists (newest first), the page shown (0 the first), the
    // picture shown big (-1 none) and, while the bin is held, when the hold began on the game clock (-1 not held).
    bool GalleryOpen = false;
    QStringList GalleryPictures;
    int GalleryPage = 0;
    int GalleryShownPicture = -1;
    qint64 GalleryDeleteHeldSinceMs = -1;
};

} // namespace velmora
