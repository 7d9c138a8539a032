#pragma once

namespace velmora {

class GameContext;

// The camera's icons: camera on and off, front and back, and the photo. For now a tap on them passes the tap test
// and clicks; camera mode itself is still to come.
class CameraTools {
public:
    explicit CameraTools(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds the taps on the camera, camera switch and photo icons.
    void Bind() const;

    void CameraIconRectangleClick() const;
    void SwitchFrontAndBackCameraIconRectangleClick() const;
    void TakePhotoIconRectangleClick() const;

private:
    const GameContext& m_context;
};

} // namespace velmora
