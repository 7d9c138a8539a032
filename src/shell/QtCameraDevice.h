#pragma once

#include "platform/CameraDevice.h"
#include "platform/NewestPicture.h"

#include <QCameraDevice>
#include <QList>
#include <QMediaCaptureSession>
#include <QObject>
#include <QVideoSink>

#include <memory>

class QCamera;
class QMediaDevices;

namespace velmora {

// The machine's webcams through Qt Multimedia. A desktop rarely says which way a camera faces, so the front camera
// is the system's default camera and the back camera is the next one; with a single camera both are that camera
// (the game mirrors the front one only), so the switch never leaves a black picture. Pictures arrive on whatever
// thread the camera backend uses; only the newest one waits for the user-interface thread, older ones are dropped.
class QtCameraDevice final : public CameraDevice {
public:
    QtCameraDevice();
    ~QtCameraDevice() override;
    QtCameraDevice(const QtCameraDevice&) = delete;
    QtCameraDevice& operator=(const QtCameraDevice&) = delete;

    // Looks for cameras, then keeps watching for cameras plugged in or out. Until it runs the list is empty, so the
    // start picture does not wait for the camera search; it raises onCamerasChanged. Nothing of Qt Multimedia is
    // made before this call or the first start of a camera.
    void findCameras();

    std::vector<CaptureSetting> availableCaptureSettings() const override;
    CaptureSetting captureSetting() const override { return m_setting; }
    void setCaptureSetting(const CaptureSetting& setting) override;
    CameraKind kind() const override { return m_kind; }
    void setKind(CameraKind kind) override;
    bool active() const override { return m_active; }
    void setActive(bool on) override;
    bool takeNewestPicture(QImage& picture) override;

private:
    // The camera of the current kind, if there is any camera.
    const QCameraDevice* chosenInput() const;
    void applyFormat();
    void stopCamera();
    void camerasChanged();
    void cameraFailed();
    void pictureArrived(const QImage& picture);
    // Raises `callback` from the event loop, so the game never sees it inside one of its own calls.
    void raiseLater(std::function<void()> callback);

    // What carries a running camera's pictures to us.
    struct Capture {
        QMediaCaptureSession session;
        QVideoSink sink;
    };
    // Made when a camera first starts: making it loads the multimedia back end, which most games never need.
    void makeCapture();

    QList<QCameraDevice> m_inputs;
    std::unique_ptr<QMediaDevices> m_mediaDevices;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<Capture> m_capture;
    // Receives the hand-overs on the user-interface thread; gone with the device, and so are hand-overs still queued.
    QObject m_receiver;
    NewestPicture m_newest;
    CaptureSetting m_setting;
    CameraKind m_kind = CameraKind::Front;
    bool m_active = false;
    bool m_pictureSeen = false;
};

} // namespace velmora
