#pragma once

namespace velmora {

class CameraPhoto;
class ColourTools;
class GameCamera;
class GameContext;

// The camera's icons: the camera icon turns camera mode on and off, the switch changes between the front and the
// back camera, the photo icon takes a photo or lets the live picture run again.
class CameraTools {
public:
    CameraTools(const GameContext& context, GameCamera& camera, const ColourTools& colours, const CameraPhoto& photo)
        : m_context(context)
        , m_camera(camera)
        , m_colours(colours)
        , m_photo(photo)
    {
    }

    // Binds the taps on the camera, camera switch and photo icons.
    void Bind() const;

    // A tap toggles camera mode, unless there is no camera, a transition runs, or the last toggle was less than
    // 500 ms ago (that tap only restarts the wait). On: the live picture replaces the room behind the hair, the
    // face, dress, eyes and lips hide, skin and eye colours switch off. Off: the room and the doll come back.
    void CameraIconRectangleClick() const;
    // A tap changes between the front (mirrored) and the back camera and starts it on its default resolution.
    void SwitchFrontAndBackCameraIconRectangleClick() const;
    // A tap, while no transition runs, takes a photo or resumes the live picture (TakePhoto).
    void TakePhotoIconRectangleClick() const;

private:
    void EnterCameraMode() const;

    const GameContext& m_context;
    GameCamera& m_camera;
    const ColourTools& m_colours;
    const CameraPhoto& m_photo;
};

} // namespace velmora
