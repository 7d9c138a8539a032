#pragma once

#include <QString>

#include <cstddef>

namespace velmora {

class BigPictureReader;
class GameContext;
class Node;
class OutfitDresser;
class ThumbnailMaker;
struct BigPicture;
struct GalleryControls;
struct ThumbnailSize;

// The gallery of kept pictures, opened from the tool panel: a page of thumbnails at a time, newest first, turned with
// the card arrows (round, like the cards); a tap shows a picture big. From there the tick dresses the doll in the
// picture's outfit and goes back to play, the cross goes back to the page, and the bin, held for two seconds while its
// ring fills, deletes the picture. Pictures the game did not make, or whose outfit it cannot read, show without the
// tick. Thumbnails and the big picture are read off the UI thread: the page shows at once and fills in as they come,
// and the big picture shows its thumbnail enlarged until it has been read.
class PictureGallery {
public:
    PictureGallery(const GameContext& context, const GalleryControls& gallery, const OutfitDresser& dresser,
        ThumbnailMaker& maker, BigPictureReader& reader)
        : m_context(context)
        , m_gallery(gallery)
        , m_dresser(dresser)
        , m_maker(maker)
        , m_reader(reader)
    {
    }

    // Registers the gallery icon's tap and binds the gallery's controls and timer.
    void Bind() const;
    // Gives the arrows, crosses, tick, bin and ring their pictures; run once the picture pack is open.
    void LoadPictures() const;
    // Lays the open gallery out again for the view; run after every layout.
    void PlaceGallery() const;

    // Opens the gallery on its first page; only in play.
    void GalleryIconRectangleClick() const;
    // Back to play as it was.
    void CloseGallery() const;
    // The page before or after the one shown, going round.
    void TurnPage(int step) const;
    // Shows the picture of the thumbnail at `slot` of the page big: its thumbnail enlarged at once, the picture
    // itself (and the tick, when its outfit can be worn) once it has been read.
    void ShowPicture(std::size_t slot) const;
    // Puts the big picture's outfit on the doll and goes back to play.
    void WearAgain() const;
    // From the big picture back to its page.
    void BackToPage() const;
    // True while the picture shown big is still being read and its thumbnail stands in.
    bool PictureComing() const;
    // Takes the big picture once read and the thumbnails made so far, and moves the bin's ring on; a hold of
    // DeleteHoldMs deletes the picture.
    void GalleryTimerTimer() const;
    // The size of the desktop's thumbnail cache that shows the page's thumbnails, as now placed, without enlarging.
    const ThumbnailSize& thumbnailSize() const;

private:
    void ShowPage() const;
    // Puts the picture read for the big view in place of its thumbnail, or goes back to the page saying why not.
    void ShowReadPicture(const BigPicture& read) const;
    // Reads the folder again, keeping the page in range.
    void ReadFolder() const;
    void DeleteShownPicture() const;
    void BinMouseDown() const;
    void BinLetGo() const;
    QString ShownPath() const;

    const GameContext& m_context;
    const GalleryControls& m_gallery;
    const OutfitDresser& m_dresser;
    ThumbnailMaker& m_maker;
    BigPictureReader& m_reader;
};

// How long the bin must be held for a picture to be deleted.
inline constexpr int DeleteHoldMs = 2000;

} // namespace velmora
