#pragma once

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

namespace velmora {

class CameraDevice;
class FaceTracker;
class FileWriteCalls;

// Asks the machine how much memory is installed.
class MemoryQuery {
public:
    virtual ~MemoryQuery() = default;
    // Installed physical memory in bytes, or nothing when the machine will not say.
    virtual std::optional<std::uint64_t> installedBytes() const = 0;
};

// Orientation as the platform's screen service reports it.
enum class ScreenOrientation : int { Portrait = 0, Landscape = 1, InvertedPortrait = 2, InvertedLandscape = 3 };

// The platform's screen service: orientation and pixel scale of the screen the window is on.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The raw orientation code (0-3 for the four named ones; anything else is possible and means "unknown").
    virtual int orientation() const = 0;
    virtual double scale() const = 0;
};

// The class of device the program runs on.
enum class DeviceClass { Unknown, Desktop, Tablet, Phone };

// The main window as the game sees it: sizes, placement and the screen around it.
class FormWindow {
public:
    virtual ~FormWindow() = default;
    // Size of the whole window including its frame (the form's Width and Height).
    virtual QSize frameSize() const = 0;
    // Size of the drawing area (the form's client size).
    virtual QSize clientSize() const = 0;
    // Size of the screen the window is on.
    virtual QSize screenSize() const = 0;
    // Moves the window's top-left corner (frame included) to `topLeft` in screen coordinates.
    virtual void moveTo(QPoint topLeft) = 0;
    // Asks the window to close; the close request runs as if the player had asked.
    virtual void requestClose() = 0;
    // The window fills its screen without a frame.
    virtual bool isFullScreen() const = 0;
    virtual void showFullScreen() = 0;
    // Leaves full screen for a framed window whose drawing area is `clientSize`.
    virtual void showNormalSized(QSize clientSize) = 0;
    // Height of the window's title bar, 0 without one.
    virtual double captionHeight() const = 0;
};

// The privacy policy window: a second window of the program, modal over the main one, for grown-ups.
class PrivacyPolicyWindow {
public:
    virtual ~PrivacyPolicyWindow() = default;
    // Shows the local HTML document at `path` and returns once the reader has closed the window; the main window takes
    // no input meanwhile.
    virtual void showPolicy(const QString& path) = 0;
};

// Where chance comes from: the surprise dice roll with it, and a test hands in a seeded one so a roll repeats.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 to `bound` - 1, each as likely; `bound` is at least 1.
    virtual int below(int bound) = 0;
};

// The local date and time, which names the kept pictures; a test hands in a fixed one.
class LocalTime {
public:
    virtual ~LocalTime() = default;
    virtual QDateTime now() const = 0;
};

// Every device the game reaches through an interface. A null pointer means the platform has none; every user copes.
struct Devices {
    const MemoryQuery* Memory = nullptr;
    const ScreenService* Screen = nullptr;
    DeviceClass Device = DeviceClass::Desktop;
    FormWindow* Window = nullptr;
    // The camera; null on a machine without one.
    CameraDevice* CameraComponent = nullptr;
    PrivacyPolicyWindow* Privacy = nullptr;
    // Follows the face in the live camera picture off the user-interface thread; null where there is none, and the
    // live picture and every photo then stay as filmed.
    FaceTracker* FaceTracking = nullptr;
    // How the settings file's new text reaches the disk; null writes through the system directly.
    const FileWriteCalls* FileWrites = nullptr;
    // The dice's chance; null rolls with a source seeded afresh each run.
    RandomSource* Random = nullptr;
    // The date and time kept pictures are named by; null reads the system's.
    const LocalTime* Time = nullptr;
};

} // namespace velmora
