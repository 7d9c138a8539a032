#pragma once

namespace velmora {

// The camera's share of the GameState.
struct CameraState {
    // 1 while the live picture (or a photo) stands behind the doll instead of the background.
    int CameraMode = 0;
    bool CameraEnabled = false;
    bool CameraWasActive = false;
    // Ticks of ExitCameraTimer counted while a running camera shuts down before the window closes.
    int ExitCameraTicks = 0;
};

} // namespace velmora
