// libFuzzer target: any bytes as the picture named with --camera-picture. Reads it as the game does; a picture that
// loads must fit the camera's largest size, and the picture camera must film it at every size it offers.
#include "FuzzCheck.h"
#include "FuzzEnvironment.h"
#include "platform/PictureCamera.h"

#include <cstddef>
#include <cstdint>

namespace {

QString g_picturePath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader sets its own decode limit; the process-wide one stays above it so that the reader's is what is
    // tested.
    StartQtForFuzzing("fuzz_camera_picture", 2 * velmora::CameraPictureDecodeMegabytes);
    g_picturePath = FuzzScratchFolder() + QStringLiteral("/camera-picture");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!WriteFuzzInput(g_picturePath, data, size))
        return 0;
    velmora::PictureRead read = velmora::ReadCameraPicture(g_picturePath);
    FUZZ_CHECK(read.picture.isNull() != read.problem.isEmpty());
    if (read.picture.isNull())
        return 0;
    FUZZ_CHECK(read.picture.width() <= velmora::LargestCameraPicture.width()
        && read.picture.height() <= velmora::LargestCameraPicture.height());

    velmora::ManualClock clock;
    velmora::PictureCamera camera(clock, std::move(read.picture));
    camera.setActive(true);
    for (const velmora::CaptureSetting& setting : camera.availableCaptureSettings()) {
        camera.setCaptureSetting(setting);
        clock.advance(100);
        QImage frame;
        FUZZ_CHECK(camera.takeNewestPicture(frame));
        FUZZ_CHECK(frame.size() == QSize(setting.Width, setting.Height));
    }
    return 0;
}
