#pragma once

#include "platform/FaceDetector.h"

#include <optional>

namespace velmora {

class GameCamera;
class GameContext;

// Photos in camera mode. A photo freezes the live picture behind the doll's hair as it is shown (the camera stops) and
// is not saved anywhere: while the tracker follows a face, the photo is turned and scaled as the live picture was, so
// that the face's eyes meet the doll's eyes. No face is searched for here: a search would hold the game still. The
// next photo tap lets the live picture run again.
class CameraPhoto {
public:
    CameraPhoto(const GameContext& context, GameCamera& camera)
        : m_context(context)
        , m_camera(camera)
    {
    }

    // A running camera: takes a photo of its last picture. A stopped one (a photo is shown): starts it again on the
    // chosen resolution, the next picture clearing what the photo left.
    void TakePhoto() const;
private:
    void FreezePhoto() const;
    void ComposePhoto(const std::optional<DetectedFace>& shownFace) const;
    void ResumeLivePicture() const;

    const GameContext& m_context;
    GameCamera& m_camera;
};

} // namespace velmora
