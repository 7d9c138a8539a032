/*
 * Builds the list of pack pictures, pairing each name with its kind and pixel size. Fixed names
 * come from the header's constants, while item names are generated from the catalogue's categories
 * and counts. PictureSizeOf supplies the size for the fixed names added in groups; the other
 * entries state theirs directly.
 */
#include "game/AssetNames.h"

#include "game/ItemCatalogue.h"

#include <initializer_list>

namespace velmora::assets {

namespace {

void addAll(std::vector<PictureSpec>& out, std::initializer_list<QLatin1StringView> names, PictureKind kind)
{
    for (QLatin1StringView name : names)
        out.push_back({QString(name), PictureSizeOf(kind), kind});
}

void addItemPictures(std::vector<PictureSpec>& out)
{
    // Item numbers start at 1 and include the count, so a category of 3 items yields numbers 1, 2
    // and 3. Each number gives a doll layer and a card, and a hairstyle gives a third entry, its
    // black variant on the same canvas.
    for (ItemCategory category : AllItemCategories) {
        const QString stem = CategoryPictureStem(category);
        for (int n = 1; n <= CategoryItemCount(category); ++n) {
            out.push_back({ItemPictureName(stem, n, catalogue::SuffixBig), DollCanvasSize, PictureKind::DollLayer});
            out.push_back({ItemPictureName(stem, n, catalogue::SuffixSmall), CardPictureSize, PictureKind::Card});
            if (category == icHairstyle)
                out.push_back(
                    {ItemPictureName(stem, n, catalogue::SuffixBigBlack), DollCanvasSize, PictureKind::DollLayer});
        }
    }
}

} // namespace

QSize PictureSizeOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::DollLayer: return DollCanvasSize;
    case PictureKind::Card: return CardPictureSize;
    case PictureKind::Eyes: return EyesPictureSize;
    case PictureKind::Background: return BackgroundSize;
    case PictureKind::Icon: return IconSize;
    case PictureKind::Overlay: return OverlayPictureSize;
    }
    // Reached only by a value outside the enumerators; the result is then Qt's invalid default
    // size.
    return {};
}

std::vector<PictureSpec> AllPackPictures()
{
    std::vector<PictureSpec> out;
    addAll(out, {BackgroundStart, Background}, PictureKind::Background);
    addAll(out,
           {AboutIcon, PrivacyIcon, SettingsIcon, ToolsIconOpen, ToolsIconClosed, CameraIconOn, CameraIconOff,
            CameraPhotoIcon, CameraFrontIcon, CameraBackIcon, CameraResolutionsIcon, ColoredHairOffIcon,
            ColoredHairOnIcon, ColoredEyesOffIcon, ColoredEyesOnIcon, ColoredSkinOffIcon, ColoredSkinOnIcon,
            SoundOnIcon, SoundOffIcon, MusicVolumeIcon, SoundEffectsVolumeIcon, AnswerYesIcon, AnswerNoIcon,
            UndoIcon, RedoIcon, DiceIcon, SavePictureIcon, GalleryIcon, DeletePictureIcon, GateRing, GateLock,
            RestClock},
           PictureKind::Icon);
    addAll(out, {ExitPicture, AboutPicture, RestDoll}, PictureKind::Overlay);
    out.push_back({QString(Eyes), EyesPictureSize, PictureKind::Eyes});
    // Added directly because PictureSizeOf knows only the plain eyes' size for this kind; through
    // addAll, a change to ColoredEyesPictureSize would have no effect here.
    out.push_back({QString(ColoredEyes), ColoredEyesPictureSize, PictureKind::Eyes});
    addAll(out, {BodyWhite, BodyBlack, SpecialHairstyleDress}, PictureKind::DollLayer);
    addAll(out, {HandPoint, DollCard, ArrowPrevious, ArrowNext, ArrowPreviousPressed, ArrowNextPressed},
           PictureKind::Card);
    // Nothing removes duplicates, so a name listed above must not also come out of the catalogue
    // loop.
    addItemPictures(out);
    return out;
}

} // namespace velmora::assets
