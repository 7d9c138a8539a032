#pragma once

#include "platform/FaceDetector.h"

#include <stdexcept>
#include <vector>

namespace velmora::testing {

// A detector that reports the faces the test gives it, whatever the picture, and keeps the last picture searched.
// Told to fail, it throws as a broken detector might.
class FakeFaceDetector final : public FaceDetector {
public:
    void Prepare() override { ++prepared; }
    std::vector<DetectedFace> FindFaces(const QImage& picture) override
    {
        searched = picture;
        if (fails)
            throw std::runtime_error("the detector broke");
        return faces;
    }

    std::vector<DetectedFace> faces;
    bool fails = false;
    int prepared = 0;
    QImage searched;
};

} // namespace velmora::testing
