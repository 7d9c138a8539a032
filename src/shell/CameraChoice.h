#pragma once

#include <QStringList>

#include <memory>

namespace velmora {

class CameraDevice;
class Clock;

// The camera the program uses: with `--camera-picture FILE` a camera that films that picture, otherwise the machine's
// webcams (searched for once the event loop runs). A picture that cannot be read is reported on standard error and
// the game runs without a camera (null).
std::unique_ptr<CameraDevice> ChooseCamera(const QStringList& arguments, Clock& clock);

} // namespace velmora
