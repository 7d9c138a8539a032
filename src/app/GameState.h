#pragma once

#include "assets/PictureShare.h"
#include "assets/StartupLoadState.h"
#include "audio/EffectSegmentTable.h"
#include "audio/MediaTime.h"
#include "dressup/DollLayerState.h"
#include "dressup/ItemCardState.h"
#include "dressup/ItemCatalogue.h"
#include "dressup/StartScreenState.h"
#include "layout/LayoutModelState.h"
#include "layout/ResizeLayoutState.h"
#include "overlays/WarningCalloutState.h"
#include "platform/Clock.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace velmora {

class ResourcePack;

// What the tool layer shows. Handlers compare against these numbers, so they never change: the exit question is 9.
inline constexpr int osStart = 0;
inline constexpr int osPlay = 1;
inline constexpr int osSettings = 2;
inline constexpr int osAbout = 3;
inline constexpr int osExitConfirm = 9;

// Window of both input guards: a press within it of the last accepted one is dropped, a longer hold is no tap.
inline constexpr int DefaultTapWindowMs = 500;

// The one program-wide record every handler reads and writes. Fields carry the names the handlers use; the start
// values are those form creation leaves. Nothing else keeps state across events.
struct GameState : LayoutModelState,
                   StartupLoadState,
                   ResizeLayoutState,
                   DollLayerState,
                   ItemCardState,
                   StartScreenState,
                   WarningCalloutState {
    explicit GameState(const Clock& clock)
        : TapStopwatch(clock)
        , PressStopwatch(clock)
        , CameraToggleStopwatch(clock)
        , EffectStopwatch(clock)
        , TransitionStopwatch(clock)
        , PageFlipStopwatch(clock)
        , HelpStopwatch(clock)
    {
    }

    // --- application core and assets ---------------------------------------------------------------------------
    int OverlayState = osStart;
    bool AssetsLoaded = false;
    int DeviceKind = 0; // 1 desktop, 2 tablet, 3 phone once the start-up load has asked
    // The seven stopwatches exist from creation on, stopped at zero; the start-up load resets them.
    Stopwatch TapStopwatch;
    Stopwatch PressStopwatch;
    Stopwatch CameraToggleStopwatch;
    Stopwatch EffectStopwatch;
    Stopwatch TransitionStopwatch;
    Stopwatch PageFlipStopwatch;
    Stopwatch HelpStopwatch;
    int TapWindowMs = DefaultTapWindowMs;
    int PressedIcon = 0;
    int WarningTickCount = 0;
    int WarningDurationTicks = 0;
    // The open picture pack (its stream, names and entries); empty until the start-up load opens it.
    std::shared_ptr<ResourcePack> Pack;
    // Pictures of the pack that are decoded and still held somewhere, shared by name.
    PictureShare LoadedPictures;
    QString IniPath;
    QString SettingsFolder;
    QString ProgramFolder;
    QString ResourceFolder;
    QString SoundsFolder;
    QString PrivacyPolicyPath;
    bool LoadAllSavedSettings = false;
    std::int64_t InstalledMemoryMb = 0;
    bool ExitConfirmed = false;
    int ExitPromptShown = 0;
    bool SettingsWasVisible = false;
    QSize SavedWindowSize;
    double CaptionHeight = 0;

    // --- dress-up (item numbers; -1 for none) -------------------------------------------------------------------
    // Category numbers until the saved-settings load turns them into item numbers.
    int SelectedHairstyle = catalogue::DefaultHairstyle;
    int SelectedDress = catalogue::DefaultDress;
    // The special hairstyle once chosen (it keeps its own dress); -1 before.
    int SelectedSpecialHairstyle = -1;
    int SelectedMask = -1;
    int SelectedMakeup = -1;
    int SelectedEarrings = -1;
    int SelectedNecklace = -1;
    int SelectedHat = -1;
    // The dress last loaded into DressRectangle by a dress choice or the start tap, and the one before it.
    int ShownDress = catalogue::DefaultDress;
    int DressBeforeShown = -1;
    // The hairstyle last chosen on this page; -1 after a page turn, so choosing it again reloads it.
    int ShownHairstyle = -1;
    int PreviousMask = -2;
    int PreviousMakeup = -2;
    int PreviousEarrings = -2;
    int PreviousNecklace = -2;
    int PreviousHat = -2;
    velmora::ItemCatalogue ItemCatalogue;
    int ItemCount = 0;
    int CardsPerPage = catalogue::CardsPerPage;
    int PageCount = 0;
    int CurrentPage = 0;
    int CardTableSize = 0;
    velmora::CardTypeTable CardTypeTable;
    bool ColouredEyesOn = false;
    bool ColouredHairOn = false;
    bool SkinColourOn = false;

    // --- layout, audio, camera ----------------------------------------------------------------------------------
    double ViewWidth = 0;
    double ViewHeight = 0;
    int LandscapeOrientation = 1;
    double ScreenScale = 1.0;
    double MusicVolume = 1.0;
    double EffectsVolume = 1.0;
    bool SoundMuted = false;
    int PendingEffect = -1;
    // Volumes kept while muted (the settings overlay's snapshot writes them too).
    double SavedMusicVolume = 1.0;
    double SavedEffectsVolume = 1.0;
    // Segment i of the effect track runs from EffectStart[i] to EffectEnd[i], in media time; 64-bit so that any
    // boundary a table holds multiplies without overflow.
    std::array<MediaTime, EffectSegmentCount> EffectStart {};
    std::array<MediaTime, EffectSegmentCount> EffectEnd {};
    // Playing time of the current segment less the cut before its end, in milliseconds.
    std::int64_t EffectDurationMs = 0;
    // The last page turn went forward (the next-page arrow was tapped); set by the card flow.
    bool FlipForward = false;
    // 1 while a page-arrow card shows its pressed picture; set by the page flip, cleared when its sound ends.
    int ArrowPressedShown = 0;
    int CameraMode = 0;
    bool CameraEnabled = false;
    bool CameraWasActive = false;
    int ExitCameraTicks = 0;
};

} // namespace velmora
