#pragma once

namespace velmora {

class GameCamera;
class GameContext;

// Photos in camera mode. A photo freezes the live picture behind the doll's hair (the camera stops) and is not
// saved anywhere; when the detector finds a face in it, the photo is turned and scaled so that the face's eyes meet
// the doll's eyes. The next photo tap lets the live picture run again.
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
    // Searches the photo's part of the background for faces and keeps what was found in FoundFaces, in background
    // pixels; none without a detector.
    void FindFacesInPhoto() const;

private:
    void FreezePhoto() const;
    void ComposePhoto() const;
    void ResumeLivePicture() const;

    const GameContext& m_context;
    GameCamera& m_camera;
};

} // namespace velmora
