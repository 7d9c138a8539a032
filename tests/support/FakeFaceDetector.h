#pragma once

#include "platform/FaceDetector.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace velmora::testing {

// A detector that reports the faces the test gives it, whatever the picture, and keeps the last picture searched and
// the threads that called it. Told to fail, it throws as a broken detector might; told to take its time, it is as
// slow as a search on a large picture. The test changes it only while no tracker is at work.
class FakeFaceDetector final : public FaceDetector {
public:
    void Prepare() override { }
    std::vector<DetectedFace> FindFaces(const QImage& picture) override
    {
        searched = picture;
        callers.push_back(std::this_thread::get_id());
        std::this_thread::sleep_for(searchTime);
        if (fails)
            throw std::runtime_error("the detector broke");
        return faces;
    }

    std::vector<DetectedFace> faces;
    bool fails = false;
    std::chrono::milliseconds searchTime { 0 };
    QImage searched;
    std::vector<std::thread::id> callers;
};

} // namespace velmora::testing
