#pragma once

#include "platform/Bitmap.h"
#include "platform/CameraDevice.h"
#include "platform/FaceDetector.h"
#include "platform/SmoothedEyes.h"

#include <QRectF>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace velmora {

// The 640 × 480 setting the camera gets while no resolution has been chosen, once the camera has offered it twice.
inline constexpr CaptureSetting StartDefaultCaptureSetting { 640, 480, 0, 0, 0 };

// Whether the camera's picture or the room stands behind the doll.
enum class CameraModeSwitch { Off, On };

// The face followed in the live camera picture, as the user-interface thread keeps it between frames.
struct LiveFaceState {
    // The tracked eyes, smoothed, in pixels of the camera picture as shown; known once a face was seen.
    SmoothedEyes Eyes;
    bool EyesKnown = false;
    // When the tracker last reported a face, and when the weight below last moved (game clock).
    std::int64_t LastSeenMs = 0;
    std::int64_t LastStepMs = 0;
    // How far the picture is turned onto the doll's eyes: 0 the plain picture, 1 the eyes on hers; eased when used.
    double Weight = 0;
    // The size of the frames followed; a new size starts the following afresh.
    QSize FrameSize;
};

// The camera's share of the GameState.
struct CameraState {
    // On while the live picture (or a photo) stands behind the doll instead of the background.
    CameraModeSwitch CameraMode = CameraModeSwitch::Off;
    // The front camera is chosen; its picture is mirrored.
    bool FrontCameraSelected = true;
    // Set once the picture pack is open; until then the camera switch and the resolution list do nothing.
    bool CameraEnabled = false;
    // What the camera offers, in its own order, and the entries offered on the resolution bar (each size once, at
    // its highest frame rate); entries 0 … LastResolutionIndex are in use, the bar's right end is entry 0.
    std::vector<CaptureSetting> AvailableCaptureSettings;
    std::vector<CaptureSetting> ResolutionEntries;
    int LastResolutionIndex = 0;
    QStringList ResolutionLabels;
    CaptureSetting DefaultCaptureSetting = StartDefaultCaptureSetting;
    // The setting applied by the settings overlay's Yes, as the camera read it back.
    CaptureSetting ChosenCaptureSetting;
    // No resolution chosen yet, or the camera was switched since.
    bool UseDefaultResolution = true;
    // The background is cleared to black before the next camera picture is drawn.
    bool ClearBackgroundPending = true;
    // The camera's capture size when last read, and the width / height of the picture as it stands on screen.
    QSize CameraFrameSize { 0, 0 };
    double FrameAspect = 0;
    // The camera icon has toggled camera mode at least once (CameraToggleStopwatch then guards a second toggle).
    bool CameraToggledOnce = false;
    // A released move of the resolution bar since the settings overlay opened.
    bool CameraSettingsChanged = false;
    bool CameraWasActive = false;
    // The camera as the settings overlay found it, for its No.
    CaptureSetting SnapshotCaptureSetting;
    double SnapshotResolutionValue = 0;
    bool SnapshotFrontCamera = true;
    // Ticks of ExitCameraTimer counted while a running camera shuts down before the window closes.
    int ExitCameraTicks = 0;

    // The last photo had a face, what its search found (the most certain first), and the first face, kept for
    // lining the photo up again after a turn of the device (all zeros when none was found).
    bool FaceFound = false;
    std::vector<DetectedFace> FoundFaces;
    DetectedFace KeptFace;
    // The live picture's face, and the last camera picture as it was shown turned and scaled onto the doll's eyes
    // (while LiveAligned), with the eyes it was aligned by, in background pixels.
    LiveFaceState LiveFace;
    bool LiveAligned = false;
    Bitmap LiveAlignedFrame;
    QPointF LiveShownLeftEye;
    QPointF LiveShownRightEye;
    // The whole background, and where the photo is drawn into AlignedPhotoBitmap before it is turned and scaled.
    QRectF PhotoFullRect;
    QRectF AlignedPhotoDestRect;
};

} // namespace velmora
