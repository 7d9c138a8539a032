#pragma once

#include "platform/FaceDetector.h"

#include <QString>

#include <future>
#include <memory>

namespace velmora {

// The faces of a photo as dlib sees them: its frontal face detector finds them on a copy of the picture no longer
// than SearchedLength pixels, and its 68-point landmark model places the eyes. The models load once per detector, on
// a worker thread started by Prepare or by the first search. Without the landmark model it finds no faces and says
// why, once, on standard error.
class DlibFaceDetector final : public FaceDetector {
public:
    // Reads the landmark model from `landmarkModelPath` when the models are first needed.
    explicit DlibFaceDetector(QString landmarkModelPath);
    ~DlibFaceDetector() override;

    // Starts loading the models on a worker thread, unless they are loading or loaded.
    void Prepare() override;
    // Waits for the models, then reports the faces whose detection is not weak, the most certain first.
    std::vector<DetectedFace> FindFaces(const QImage& picture) override;

    // The longer side of the copy that is searched; a larger picture is scaled down to it, a smaller one searched
    // as it is.
    static constexpr int SearchedLength = 800;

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
    std::future<Loaded> m_loading;
    std::unique_ptr<Models> m_models;
    bool m_waitedForModels = false;
};

// Where Debian's libdlib-data puts the 68-point landmark model.
QString DefaultLandmarkModelPath();

} // namespace velmora
