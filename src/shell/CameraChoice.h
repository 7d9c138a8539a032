#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

class CameraDevice;
class Clock;
class GameContext;

// The camera the program uses, or none with the reason why.
struct CameraChoice {
    std::unique_ptr<CameraDevice> camera;
    QString problem; // for the grown-up who named a picture that cannot be filmed; empty otherwise
};

// With `--camera-picture FILE` a camera that films that picture (a still one, an animated GIF or WebP, or a folder of
// numbered pictures at 30 a second), otherwise the machine's webcams (searched for a second after the event loop
// starts, once the start picture is up). A picture that cannot be read (a FIFO or a device is refused at once) is
// reported on standard error and the game runs without a camera.
CameraChoice ChooseCamera(const QStringList& arguments, Clock& clock);

// Tells the grown-up in the game's callout why the named picture is not filmed; nothing when `problem` is empty.
void ShowCameraPictureProblem(const GameContext& context, const QString& problem);

} // namespace velmora
