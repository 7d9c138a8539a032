#pragma once

#include "platform/FaceDetector.h"

#include <QString>

#include <future>
#include <memory>

namespace velmora {

// The faces of a picture as dlib sees them: its frontal face detector finds them on a copy of the picture no longer
// than a searched length, and its 68-point landmark model places the eyes (and follows a face from box to box). The models load once per detector, on
// a worker thread started by Prepare or by the first search. Without the landmark model it finds no faces and says
// why, once, on standard error.
class DlibFaceDetector final : public FaceDetector {
public:
    // The longer side of the copy that is searched unless told otherwise: a face a child holds up to the camera is
    // found on it in tens of milliseconds, where the whole of a 1920 × 1080 photo takes several times as long.
    static constexpr int DefaultSearchedLength = 800;

    // Reads the landmark model from `landmarkModelPath` when the models are first needed. A picture longer than
    // `searchedLength` is searched on a copy scaled down to it; a smaller one is searched as it is.
    explicit DlibFaceDetector(QString landmarkModelPath, int searchedLength = DefaultSearchedLength);
    ~DlibFaceDetector() override;

    // Starts loading the models on a worker thread, unless they are loading or loaded.
    void Prepare() override;
    // Waits for the models, then reports the faces whose detection is not weak, the most certain first.
    std::vector<DetectedFace> FindFaces(const QImage& picture) override;
    // Waits for the models, then places the landmark model on `box`: a few milliseconds, against a search's tens.
    std::optional<DetectedFace> FollowFace(const QImage& picture, const QRectF& box) override;

private:
    struct Models;
    // What a load gives: the models, or why there are none.
    struct Loaded {
        std::unique_ptr<Models> models;
        QString failure;
    };
    // The loaded models, waiting for a load under way (and starting one first if none is); null when loading failed.
    Models* models();

    QString m_modelPath;
    int m_searchedLength;
    std::future<Loaded> m_loading;
    std::unique_ptr<Models> m_models;
    bool m_waitedForModels = false;
};

// Where Debian's libdlib-data puts the 68-point landmark model.
QString DefaultLandmarkModelPath();

} // namespace velmora
