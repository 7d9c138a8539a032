/*
 * Runs the gallery of kept pictures over the play view, as either a page of thumbnails or one big
 * picture with wear, back and delete buttons. GameState holds which of the two is up:
 * GalleryShownPicture is an index into GalleryPictures, or -1 for the page. ShowPage and
 * ShowPicture switch the nodes over and ask m_maker and m_reader for images, and the gallery timer
 * collects the answers, so pale tiles or an enlarged thumbnail stand in until then. The same timer
 * measures how long the bin is held. Bind must have run before any button responds.
 */
#include "keep/PictureGallery.h"

#include "dressup/OutfitDresser.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/SoundNames.h"
#include "game/WarningTicks.h"
#include "keep/BigPictureReader.h"
#include "keep/GalleryControls.h"
#include "keep/GalleryPlaces.h"
#include "keep/KeptPictureFiles.h"
#include "keep/OutfitText.h"
#include "keep/Thumbnails.h"
#include "platform/Clock.h"
#include "platform/Nodes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace velmora {

namespace {

const char* const NoPicturesText = QT_TRANSLATE_NOOP("Callout", "No pictures have been saved yet.");
const char* const PictureGoneText = QT_TRANSLATE_NOOP("Callout", "That picture is no longer in the folder.");
const char* const PictureDamagedText = QT_TRANSLATE_NOOP("Callout", "That picture cannot be opened.");
const char* const NotDeletedText = QT_TRANSLATE_NOOP("Callout", "The picture could not be deleted.");

// A thumbnail still being made, or one that could not be, shows as a pale tile.
const QColor PlaceholderColour { 0xe8, 0xdc, 0xf0 };
constexpr double FullTurnDegrees = 360;
constexpr double RingTrackOpacity = 0.35;

// Rounds up: if a page held 12, 13 pictures would give (13 + 11) / 12 = 2 pages. An empty folder
// still counts as one page, which keeps the clamp in ReadFolder valid and the remainder in
// TurnPage from dividing by zero.
int PageCount(const GameState& state)
{
    const auto size = static_cast<int>(GalleryPageSize);
    return std::max(1, (static_cast<int>(state.GalleryPictures.size()) + size - 1) / size);
}

void SetVisible(std::initializer_list<Node*> nodes, bool visible)
{
    for (Node* node : nodes)
        node->setVisible(visible);
}

QSizeF ViewOf(const GameState& state)
{
    return { state.ViewWidth, state.ViewHeight };
}

} // namespace

// The handlers capture `this`, so the gallery object must live as long as the nodes can call them.
void PictureGallery::Bind() const
{
    m_context.clicks.Register(&Controls::GalleryIconRectangle, [this] { GalleryIconRectangleClick(); });
    const GalleryControls& g = m_gallery;
    g.GalleryCloseRectangle->onClick = [this](Node&) { CloseGallery(); };
    g.GalleryPreviousRectangle->onClick = [this](Node&) { TurnPage(-1); };
    g.GalleryNextRectangle->onClick = [this](Node&) { TurnPage(1); };
    for (std::size_t slot = 0; slot < GalleryPageSize; ++slot)
        g.GalleryThumbnailRectangles.at(slot)->onClick = [this, slot](Node&) { ShowPicture(slot); };
    g.GalleryWearRectangle->onClick = [this](Node&) { WearAgain(); };
    g.GalleryBackRectangle->onClick = [this](Node&) { BackToPage(); };
    // The bin has no click handler: pressing starts a hold that the timer measures, and letting go
    // or sliding off cancels it.
    g.GalleryDeleteRectangle->onMouseDown = [this](Node&, const PointerEvent&) { BinMouseDown(); };
    g.GalleryDeleteRectangle->onMouseUp = [this](Node&, const PointerEvent&) { BinLetGo(); };
    g.GalleryDeleteRectangle->onMouseLeave = [this](Node&) { BinLetGo(); };
    g.GalleryTimer->onTimer = [this] { GalleryTimerTimer(); };
}

void PictureGallery::LoadPictures() const
{
    const GalleryControls& g = m_gallery;
    m_context.LoadAsset(g.GalleryPreviousRectangle->editFillBitmap(), assets::ArrowPrevious);
    m_context.LoadAsset(g.GalleryNextRectangle->editFillBitmap(), assets::ArrowNext);
    m_context.LoadAsset(g.GalleryCloseRectangle->editFillBitmap(), assets::AnswerNoIcon);
    m_context.LoadAsset(g.GalleryBackRectangle->editFillBitmap(), assets::AnswerNoIcon);
    m_context.LoadAsset(g.GalleryWearRectangle->editFillBitmap(), assets::AnswerYesIcon);
    m_context.LoadAsset(g.GalleryDeleteRectangle->editFillBitmap(), assets::DeletePictureIcon);
    m_context.LoadAsset(g.GalleryDeleteRingTrackRectangle->editFillBitmap(), assets::GateRing);
    g.GalleryDeleteRingTrackRectangle->setOpacity(RingTrackOpacity);
    // The pie sweeps the same ring picture over the dimmed track, so this has to follow the
    // loading of the track's bitmap.
    g.GalleryDeleteRingPie->setFillBitmap(g.GalleryDeleteRingTrackRectangle->fill().bitmap);
}

void PictureGallery::PlaceGallery() const
{
    const GameState& state = m_context.state;
    if (!state.GalleryOpen)
        return;
    m_gallery.GalleryLayout->setSize(state.ViewWidth, state.ViewHeight);
    if (state.GalleryShownPicture < 0) {
        PlaceGalleryPage(m_gallery, ViewOf(state));
        return;
    }
    PlaceGalleryPicture(m_gallery, ViewOf(state));
}

// Opens on the first page, which holds the newest pictures, and only from play. The folder is read
// again at each opening, so files added or removed in the meantime are noticed.
void PictureGallery::GalleryIconRectangleClick() const
{
    GameState& state = m_context.state;
    if (state.OverlayState != osPlay || state.GalleryOpen)
        return;
    state.GalleryOpen = true;
    state.GalleryPage = 0;
    state.GalleryShownPicture = -1;
    state.GalleryDeleteHeldSinceMs = -1;
    m_gallery.GalleryLayout->bringToFront();
    // The callout stays in front of the gallery: what goes wrong in it is said there.
    m_context.controls.WarningCalloutRectangle->bringToFront();
    m_gallery.GalleryLayout->setVisible(true);
    m_gallery.GalleryTimer->setEnabled(true);
    ReadFolder();
    if (state.GalleryPictures.isEmpty())
        m_context.ShowWarning(QCoreApplication::translate("Callout", NoPicturesText), WarningTicksStandard);
    ShowPage();
    m_context.RequestEffect(ClickEffect);
}

void PictureGallery::CloseGallery() const
{
    GameState& state = m_context.state;
    state.GalleryOpen = false;
    state.GalleryShownPicture = -1;
    state.GalleryDeleteHeldSinceMs = -1;
    m_reader.forget();
    m_gallery.GalleryLayout->setVisible(false);
    m_gallery.GalleryTimer->setEnabled(false);
    // The pictures of the big picture and the thumbnails are let go: the gallery may not open again this run.
    m_gallery.GalleryPictureRectangle->editFillBitmap() = Bitmap();
    for (RectangleNode* thumbnail : m_gallery.GalleryThumbnailRectangles)
        thumbnail->editFillBitmap() = Bitmap();
    m_maker.forget();
    m_context.RequestEffect(ClickEffect);
}

void PictureGallery::ReadFolder() const
{
    GameState& state = m_context.state;
    state.GalleryPictures = KeptPicturesNewestFirst(KeptPicturesFolder(state.PicturesPath));
    // Deleting the only picture on the last page leaves one page fewer, so the page number is
    // pulled back to the new last one.
    state.GalleryPage = std::clamp(state.GalleryPage, 0, PageCount(state) - 1);
}

// Rebuilds the page from GalleryPictures and leaves the big picture if one is up. It does not read
// the folder, so callers that changed the files call ReadFolder first.
void PictureGallery::ShowPage() const
{
    GameState& state = m_context.state;
    const GalleryControls& g = m_gallery;
    state.GalleryShownPicture = -1;
    m_reader.forget();
    SetVisible({ g.GalleryPictureRectangle, g.GalleryWearRectangle, g.GalleryBackRectangle, g.GalleryDeleteRectangle,
                   g.GalleryDeleteRingTrackRectangle, g.GalleryDeleteRingPie },
        false);
    SetVisible({ g.GalleryCloseRectangle }, true);
    SetVisible({ g.GalleryPreviousRectangle, g.GalleryNextRectangle }, PageCount(state) > 1);
    QStringList paths;
    for (std::size_t slot = 0; slot < GalleryPageSize; ++slot) {
        const qsizetype index = qsizetype(state.GalleryPage) * qsizetype(GalleryPageSize) + qsizetype(slot);
        RectangleNode& thumbnail = *g.GalleryThumbnailRectangles.at(slot);
        // An empty bitmap marks the slot as still waiting; the timer fills only such slots.
        thumbnail.editFillBitmap() = Bitmap();
        thumbnail.setFillKind(FillKind::Solid);
        thumbnail.setFillColour(PlaceholderColour);
        thumbnail.setVisible(index < state.GalleryPictures.size());
        // Filled slots come first, so a path's place in the list equals its slot, which the timer
        // relies on when it hands out the thumbnails.
        if (index < state.GalleryPictures.size())
            paths << state.GalleryPictures.at(index);
    }
    // Placing comes before the start, because thumbnailSize measures the first thumbnail as it is
    // laid out.
    PlaceGallery();
    m_maker.start(paths, state.ThumbnailCacheHome, thumbnailSize());
}

void PictureGallery::TurnPage(int step) const
{
    GameState& state = m_context.state;
    const int pages = PageCount(state);
    // Wraps at both ends. The added `pages` is for a negative remainder: from page 0 of 4, a step
    // of -1 gives (-1 + 4) % 4 = 3.
    state.GalleryPage = ((state.GalleryPage + step) % pages + pages) % pages;
    ShowPage();
    m_context.RequestEffect(PageTurnEffect);
}

const ThumbnailSize& PictureGallery::thumbnailSize() const
{
    const RectangleNode& thumbnail = *m_gallery.GalleryThumbnailRectangles.front();
    // The longer side is converted to screen pixels and rounded up, so the thumbnail is not chosen
    // too small: 150.2 at a scale of 2 asks for 301.
    const double shown = std::max(thumbnail.width(), thumbnail.height()) * m_context.state.ScreenScale;
    return ThumbnailSizeShowing(static_cast<int>(std::ceil(shown)));
}

QString PictureGallery::ShownPath() const
{
    const GameState& state = m_context.state;
    if (state.GalleryShownPicture < 0 || state.GalleryShownPicture >= state.GalleryPictures.size())
        return {};
    return state.GalleryPictures.at(state.GalleryShownPicture);
}

// Shows the picture in `slot` of the current page at once with whatever image is at hand, and asks
// the reader for the full one, which ShowReadPicture puts in later.
void PictureGallery::ShowPicture(std::size_t slot) const
{
    GameState& state = m_context.state;
    const GalleryControls& g = m_gallery;
    const int index = state.GalleryPage * static_cast<int>(GalleryPageSize) + static_cast<int>(slot);
    if (index >= state.GalleryPictures.size())
        return;
    state.GalleryShownPicture = index;
    m_reader.ask(state.GalleryPictures.at(index), ViewOf(state).toSize());
    // The thumbnail stands in, enlarged, while the picture is read; a pale tile when it has not come either.
    const RectangleNode& thumbnail = *g.GalleryThumbnailRectangles.at(slot);
    RectangleNode& picture = *g.GalleryPictureRectangle;
    picture.editFillBitmap() = thumbnail.fill().bitmap;
    picture.setFillKind(picture.fill().bitmap.isEmpty() ? FillKind::Solid : FillKind::Bitmap);
    picture.setFillColour(PlaceholderColour);
    for (RectangleNode* each : g.GalleryThumbnailRectangles)
        each->setVisible(false);
    // The tick stays hidden until the file's outfit text has been read and found whole.
    SetVisible({ g.GalleryPreviousRectangle, g.GalleryNextRectangle, g.GalleryCloseRectangle, g.GalleryWearRectangle,
                   g.GalleryDeleteRingPie },
        false);
    SetVisible({ g.GalleryPictureRectangle, g.GalleryBackRectangle, g.GalleryDeleteRectangle,
                   g.GalleryDeleteRingTrackRectangle },
        true);
    PlaceGallery();
    m_context.RequestEffect(ClickEffect);
}

bool PictureGallery::PictureComing() const
{
    return m_reader.answerDue();
}

void PictureGallery::ShowReadPicture(const BigPicture& read) const
{
    const GameState& state = m_context.state;
    switch (read.Reading) {
    case BigPictureReading::Gone:
        m_context.ShowWarning(QCoreApplication::translate("Callout", PictureGoneText), WarningTicksStandard);
        // The list still names the missing file, so it is read again before the page is drawn. A
        // damaged file is still in the folder, so that case keeps the list.
        ReadFolder();
        ShowPage();
        return;
    case BigPictureReading::Damaged:
        m_context.ShowWarning(QCoreApplication::translate("Callout", PictureDamagedText), WarningTicksStandard);
        ShowPage();
        return;
    case BigPictureReading::Read:
        break;
    }
    RectangleNode& picture = *m_gallery.GalleryPictureRectangle;
    picture.editFillBitmap() = Bitmap(read.Picture);
    picture.setFillKind(FillKind::Bitmap);
    const ReadOutfit outfit = ReadOutfitText(read.OutfitText, state.ItemCatalogue);
    m_gallery.GalleryWearRectangle->setVisible(outfit.Reading == OutfitReading::Read);
    // The picture may differ in shape from the tile or thumbnail that stood in for it, so
    // everything is placed again.
    PlaceGallery();
}

void PictureGallery::WearAgain() const
{
    GameState& state = m_context.state;
    // The outfit is read from the file again at the press. If the file has vanished since it was
    // shown, the text comes back empty and reads as Missing, and the gallery stays open with the
    // warning.
    const ReadOutfit outfit
        = ReadOutfitText(QImageReader(ShownPath()).text(QString(OutfitTextKey)), state.ItemCatalogue);
    if (outfit.Reading != OutfitReading::Read) {
        m_context.ShowWarning(QCoreApplication::translate("Callout", PictureGoneText), WarningTicksStandard);
        return;
    }
    // Closing resets GalleryShownPicture, on which ShownPath depends, so it must come after the
    // outfit is read.
    CloseGallery();
    m_dresser.PutOn(outfit.Worn, Dressing::Changes);
    m_context.DollChanged();
}

void PictureGallery::BackToPage() const
{
    ShowPage();
    m_context.RequestEffect(ClickEffect);
}

void PictureGallery::BinMouseDown() const
{
    GameState& state = m_context.state;
    state.GalleryDeleteHeldSinceMs = m_context.clock.nowMs();
    // The sweep is brought back to nothing before the ring shows, or the end of an earlier hold
    // would appear until the next tick.
    m_gallery.GalleryDeleteRingPie->setEndAngle(m_gallery.GalleryDeleteRingPie->startAngle());
    m_gallery.GalleryDeleteRingPie->setVisible(true);
}

void PictureGallery::BinLetGo() const
{
    m_context.state.GalleryDeleteHeldSinceMs = -1;
    m_gallery.GalleryDeleteRingPie->setVisible(false);
}

void PictureGallery::DeleteShownPicture() const
{
    // Ending the hold first keeps the next tick from coming here again. The path is then taken
    // before ShowPage resets the shown picture.
    BinLetGo();
    const QString path = ShownPath();
    // A file that something else has already removed counts as deleted, so it gives no warning.
    if (!DeleteKeptPicture(path) && QFileInfo::exists(path))
        m_context.ShowWarning(QCoreApplication::translate("Callout", NotDeletedText), WarningTicksStandard);
    ReadFolder();
    ShowPage();
    m_context.RequestEffect(ClickEffect);
}

void PictureGallery::GalleryTimerTimer() const
{
    const GameState& state = m_context.state;
    const GalleryControls& g = m_gallery;
    if (state.GalleryDeleteHeldSinceMs >= 0) {
        // The share of the hold that has passed also sets the ring: half of DeleteHoldMs gives 0.5
        // and a sweep of 180 degrees. It is capped at 1 for drawing, since a late tick can
        // overshoot.
        const double share = double(m_context.clock.nowMs() - state.GalleryDeleteHeldSinceMs) / DeleteHoldMs;
        g.GalleryDeleteRingPie->setEndAngle(g.GalleryDeleteRingPie->startAngle() + std::min(share, 1.0) * FullTurnDegrees);
        if (share >= 1) {
            DeleteShownPicture();
            return;
        }
    }
    if (const std::optional<BigPicture> read = m_reader.take())
        ShowReadPicture(*read);
    // Taken even while a big picture is up, and then dropped; nothing is lost, since ShowPage
    // starts the maker afresh on the way back.
    const std::optional<ThumbnailPage> page = m_maker.take();
    if (!page || state.GalleryShownPicture >= 0)
        return;
    for (std::size_t slot = 0; slot < page->Thumbnails.size() && slot < GalleryPageSize; ++slot) {
        const QImage& thumbnail = page->Thumbnails[slot];
        RectangleNode& rectangle = *g.GalleryThumbnailRectangles.at(slot);
        // A null image leaves its pale tile in place, and a slot that already has its thumbnail is
        // not set again.
        if (thumbnail.isNull() || !rectangle.fill().bitmap.isEmpty())
            continue;
        rectangle.editFillBitmap() = Bitmap(thumbnail);
        rectangle.setFillKind(FillKind::Bitmap);
    }
    PlaceGallery();
}

} // namespace velmora
