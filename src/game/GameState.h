#pragma once

#include "game/Devices.h"
#include "game/state/AudioState.h"
#include "game/state/CameraState.h"
#include "game/state/ColourState.h"
#include "game/state/DollLayerState.h"
#include "game/state/GrownUpState.h"
#include "game/state/IconPressState.h"
#include "game/state/ItemCardState.h"
#include "game/state/KeepState.h"
#include "game/state/LayoutModelState.h"
#include "game/state/OverlayState.h"
#include "game/state/PictureShare.h"
#include "game/state/ResizeLayoutState.h"
#include "game/state/SelectionState.h"
#include "game/state/StartScreenState.h"
#include "game/state/StartupLoadState.h"
#include "game/state/WarningCalloutState.h"
#include "platform/Clock.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace velmora {

class ResourcePack;

// Window of both input guards: a press within it of the last accepted one is dropped, a longer hold is no tap.
inline constexpr int DefaultTapWindowMs = 500;

// The one program-wide record every handler reads and writes. Each subsystem owns its slice (a plain struct of its
// own folder that includes nothing of the game above the platform); the fields every subsystem shares are here.
// Fields carry the names the handlers use; the start values are those form creation leaves. Nothing else keeps state
// across events.
struct GameState : LayoutModelState,
                   StartupLoadState,
                   ResizeLayoutState,
                   DollLayerState,
                   ItemCardState,
                   StartScreenState,
                   SelectionState,
                   ColourState,
                   AudioState,
                   CameraState,
                   OverlaysState,
                   WarningCalloutState,
                   IconsState,
                   KeepState,
                   GrownUpState {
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

    bool AssetsLoaded = false;
    // The class of device, once the start-up load has asked; Unknown before and where the platform names none.
    DeviceClass DeviceKind = DeviceClass::Unknown;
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
    QSize SavedWindowSize;
    double CaptionHeight = 0;

    double ViewWidth = 0;
    double ViewHeight = 0;
    int LandscapeOrientation = 1;
    double ScreenScale = 1.0;
};

} // namespace velmora
