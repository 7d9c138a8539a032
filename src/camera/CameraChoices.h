#pragma once

#include "game/CameraSettingsPort.h"

namespace velmora {

class GameCamera;
class GameContext;

// The camera's side of the settings overlay: what the camera was when the overlay opened, the resolution the bar
// chose applied by Yes, and the camera put back by No.
class CameraChoices final : public CameraSettingsPort {
public:
    CameraChoices(const GameContext& context, GameCamera& camera)
        : m_context(context)
        , m_camera(camera)
    {
    }

    void KeepCameraChoices() override;
    void ApplyChosenResolution() override;
    void PutBackCameraChoices() override;

private:
    const GameContext& m_context;
    GameCamera& m_camera;
};

} // namespace velmora
