#pragma once

#include <QLatin1StringView>
#include <QSize>
#include <QString>

#include <vector>

namespace velmora::assets {

// Pictures the interface loads by fixed name (item pictures are named by ItemPictureName).
inline constexpr QLatin1StringView BackgroundStart{"background_start_001"};
inline constexpr QLatin1StringView Background{"background_001"};

inline constexpr QLatin1StringView AboutIcon{"about_icon_001"};
inline constexpr QLatin1StringView PrivacyIcon{"privacy_icon_001"};
inline constexpr QLatin1StringView SettingsIcon{"settings_icon_001"};
inline constexpr QLatin1StringView ToolsIconOpen{"tools_icon_001"};
inline constexpr QLatin1StringView ToolsIconClosed{"tools_icon_002"};
inline constexpr QLatin1StringView CameraIconOn{"camera_icon_001"};
inline constexpr QLatin1StringView CameraIconOff{"camera_icon_002"};
inline constexpr QLatin1StringView CameraPhotoIcon{"camera_photo_icon_001"};
inline constexpr QLatin1StringView CameraFrontIcon{"camera_front_001"};
inline constexpr QLatin1StringView CameraBackIcon{"camera_back_001"};
inline constexpr QLatin1StringView CameraResolutionsIcon{"camera_resolutions_icon_001"};
inline constexpr QLatin1StringView ColoredHairOffIcon{"colored_hair_off_icon_001"};
inline constexpr QLatin1StringView ColoredHairOnIcon{"colored_hair_on_icon_001"};
inline constexpr QLatin1StringView ColoredEyesOffIcon{"colored_eyes_off_icon_001"};
inline constexpr QLatin1StringView ColoredEyesOnIcon{"colored_eyes_on_icon_001"};
inline constexpr QLatin1StringView ColoredSkinOffIcon{"colored_skin_off_icon_001"};
inline constexpr QLatin1StringView ColoredSkinOnIcon{"colored_skin_on_icon_001"};
inline constexpr QLatin1StringView SoundOnIcon{"sound_on_icon_001"};
inline constexpr QLatin1StringView SoundOffIcon{"sound_off_icon_001"};
inline constexpr QLatin1StringView MusicVolumeIcon{"music_volume_icon_001"};
inline constexpr QLatin1StringView SoundEffectsVolumeIcon{"sound_effects_volume_icon_001"};
inline constexpr QLatin1StringView AnswerYesIcon{"answer_yes_icon_001"};
inline constexpr QLatin1StringView AnswerNoIcon{"answer_no_icon_001"};
inline constexpr QLatin1StringView UndoIcon{"undo_icon_001"};
inline constexpr QLatin1StringView RedoIcon{"redo_icon_001"};
inline constexpr QLatin1StringView DiceIcon{"dice_icon_001"};
// The kept pictures: the save and gallery icons, and the bin that deletes a picture.
inline constexpr QLatin1StringView SavePictureIcon{"save_picture_icon_001"};
inline constexpr QLatin1StringView GalleryIcon{"gallery_icon_001"};
inline constexpr QLatin1StringView DeletePictureIcon{"delete_picture_icon_001"};

// The grown-up corner's pictures: the ring that fills while a door is held, the gate's lock, the clock of the
// time-to-rest screen and the doll asleep on it.
inline constexpr QLatin1StringView GateRing{"gate_ring_001"};
inline constexpr QLatin1StringView GateLock{"gate_lock_001"};
inline constexpr QLatin1StringView RestClock{"rest_clock_001"};
inline constexpr QLatin1StringView RestDoll{"rest_doll_001"};

inline constexpr QLatin1StringView ExitPicture{"exit_001"};
inline constexpr QLatin1StringView AboutPicture{"about_velmora_001"};

inline constexpr QLatin1StringView Eyes{"eyes_001"};
inline constexpr QLatin1StringView ColoredEyes{"colored_eyes_001"};
inline constexpr QLatin1StringView BodyWhite{"body_white_full_big"};
inline constexpr QLatin1StringView BodyBlack{"body_black_full_big"};
inline constexpr QLatin1StringView SpecialHairstyleDress{"dress_025_big"};

inline constexpr QLatin1StringView HandPoint{"hand_point"};
inline constexpr QLatin1StringView DollCard{"doll_001_small"};
inline constexpr QLatin1StringView ArrowPrevious{"arrow_001_small"};
inline constexpr QLatin1StringView ArrowNext{"arrow_002_small"};
inline constexpr QLatin1StringView ArrowPreviousPressed{"arrow_003_small"};
inline constexpr QLatin1StringView ArrowNextPressed{"arrow_004_small"};

// Pictures carried by the form itself, not by the pack: file names in the generator's "form" folder.
inline constexpr QLatin1StringView FormFolder{"form"};
inline constexpr QLatin1StringView StartPictureFile{"start_picture.png"};
inline constexpr QLatin1StringView LipsStripFile{"lips_strip.png"};
// The doll's yawn when play time is over: as many frames as the lips strip, laid out alike, so it plays on the lips.
inline constexpr QLatin1StringView YawnStripFile{"yawn_strip.png"};

// Pixel sizes. All doll pictures share one canvas so they line up when stacked.
inline constexpr QSize DollCanvasSize{876, 1280};
inline constexpr QSize CardPictureSize{220, 320};
inline constexpr QSize BackgroundSize{1920, 1080};
inline constexpr QSize IconSize{128, 128};
inline constexpr QSize OverlayPictureSize{720, 1280};
inline constexpr QSize EyesPictureSize{216, 80};
inline constexpr QSize ColoredEyesPictureSize{216, 80};
inline constexpr QSize StartPictureSize{320, 284};
inline constexpr QSize LipsFrameSize{72, 64};
inline constexpr int LipsFrameCount = 43;
inline constexpr int LipsStripColumns = 5;
inline constexpr int LipsStripRows = 9;
inline constexpr QSize LipsStripSize{LipsFrameSize.width() * LipsStripColumns,
                                     LipsFrameSize.height() * LipsStripRows};

// What a picture shows, so a generator knows how to draw it and a checker what size to expect.
enum class PictureKind {
    DollLayer,    // drawn on the doll canvas
    Card,         // a card of the card row
    Eyes,         // the eye region of the doll canvas
    Background,
    Icon,
    Overlay,      // about and exit pictures
};

struct PictureSpec {
    QString name;
    QSize size;
    PictureKind kind;
};

// Every picture name the game can ever ask the pack for, each once, with its expected pixel size.
std::vector<PictureSpec> AllPackPictures();

// The expected pixel size of `kind`'s pictures (eyes: the plain eye picture's size).
QSize PictureSizeOf(PictureKind kind);

} // namespace velmora::assets
