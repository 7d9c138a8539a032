/*
 * Runs one camera at a time and passes its pictures from the capture thread to the user-interface
 * thread. findCameras fills m_inputs, chosenInput picks from it by kind, and setActive builds the
 * QCamera, applies m_setting and starts it. A new picture goes into m_newest, and a call queued on
 * m_receiver tells the game to fetch it with takeNewestPicture. Faults and list changes go through
 * the same queue. Changing the kind or losing the chosen camera stops capture and clears the
 * setting, so the game must call setActive again.
 */
#include "shell/QtCameraDevice.h"

#include <QCamera>
#include <QCameraFormat>
#include <QMediaDevices>
#include <QVideoFrame>

#include <algorithm>

namespace velmora {

namespace {

// applyFormat finds a format again by comparing these values, so the settings offered and the
// settings compared must both be built here.
CaptureSetting SettingOf(const QCameraFormat& format)
{
    const QSize size = format.resolution();
    return { size.width(), size.height(), format.maxFrameRate(), format.minFrameRate(), format.maxFrameRate() };
}

bool SameInput(const QCameraDevice& a, const QCameraDevice& b)
{
    return a.id() == b.id();
}

} // namespace

QtCameraDevice::QtCameraDevice() = default;

QtCameraDevice::~QtCameraDevice()
{
    stopCamera();
    // The sink is destroyed after m_newest and m_receiver, which its frame connection uses, so
    // that connection is cut first.
    if (m_capture)
        QObject::disconnect(&m_capture->sink, nullptr, nullptr, nullptr);
}

void QtCameraDevice::makeCapture()
{
    if (m_capture)
        return;
    m_capture = std::make_unique<Capture>();
    m_capture->session.setVideoSink(&m_capture->sink);
    // Direct: the conversion runs on the camera's own thread, and only the finished picture is handed over.
    QObject::connect(
        &m_capture->sink, &QVideoSink::videoFrameChanged, &m_capture->sink,
        [this](const QVideoFrame& frame) { pictureArrived(frame.toImage()); }, Qt::DirectConnection);
}

void QtCameraDevice::findCameras()
{
    if (!m_mediaDevices) {
        m_mediaDevices = std::make_unique<QMediaDevices>();
        QObject::connect(
            m_mediaDevices.get(), &QMediaDevices::videoInputsChanged, &m_receiver, [this] { camerasChanged(); });
    }
    camerasChanged();
}

void QtCameraDevice::camerasChanged()
{
    // chosenInput points into m_inputs, which is replaced below, so the device is copied; a null
    // device stands for no camera.
    const QCameraDevice* before = chosenInput();
    const QCameraDevice wasInUse = before ? *before : QCameraDevice();
    // The system's default camera first: it is the front camera.
    QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    const QCameraDevice preferred = QMediaDevices::defaultVideoInput();
    // The other cameras keep their order: A, B, C with C as the default become C, A, B, so the
    // front camera is C and the back one A.
    std::stable_partition(
        inputs.begin(), inputs.end(), [&](const QCameraDevice& input) { return SameInput(input, preferred); });
    m_inputs = inputs;
    const QCameraDevice* now = chosenInput();
    const bool stillThere = now && !wasInUse.isNull() && SameInput(*now, wasInUse);
    // The first search comes here too, as no camera was in use before it; m_active is then false
    // and no fault is raised.
    if (!stillThere) {
        const bool wasRunning = m_active;
        stopCamera();
        m_setting = {};
        if (wasRunning)
            raiseLater([this] {
                if (onFault)
                    onFault(CameraFault::Lost);
            });
    }
    raiseLater([this] {
        if (onCamerasChanged)
            onCamerasChanged();
    });
}

const QCameraDevice* QtCameraDevice::chosenInput() const
{
    if (m_inputs.isEmpty())
        return nullptr;
    const qsizetype index = m_kind == CameraKind::Back && m_inputs.size() > 1 ? 1 : 0;
    return &m_inputs[index];
}

std::vector<CaptureSetting> QtCameraDevice::availableCaptureSettings() const
{
    std::vector<CaptureSetting> settings;
    if (const QCameraDevice* input = chosenInput())
        for (const QCameraFormat& format : input->videoFormats())
            settings.push_back(SettingOf(format));
    return settings;
}

void QtCameraDevice::setCaptureSetting(const CaptureSetting& setting)
{
    const std::vector<CaptureSetting> offered = availableCaptureSettings();
    if (setting == m_setting || std::find(offered.begin(), offered.end(), setting) == offered.end())
        return;
    // Without a running camera the setting is only remembered, and setActive applies it at the
    // next start.
    m_setting = setting;
    applyFormat();
}

void QtCameraDevice::applyFormat()
{
    const QCameraDevice* input = chosenInput();
    if (!m_camera || !input)
        return;
    // Formats that differ only in pixel format give equal settings; the first match wins.
    for (const QCameraFormat& format : input->videoFormats())
        if (SettingOf(format) == m_setting) {
            m_camera->setCameraFormat(format);
            return;
        }
}

void QtCameraDevice::setKind(CameraKind kind)
{
    if (kind == m_kind)
        return;
    stopCamera();
    m_kind = kind;
    // The old setting came from the other camera's formats; cleared, it lets setActive take the
    // new camera's first one.
    m_setting = {};
}

void QtCameraDevice::setActive(bool on)
{
    // Switching off keeps the QCamera for the next start, unlike stopCamera, but drops the picture
    // still waiting.
    if (!on) {
        if (m_camera)
            m_camera->stop();
        m_active = false;
        m_newest.clear();
        return;
    }
    const QCameraDevice* input = chosenInput();
    if (m_active || !input)
        return;
    // A camera kept from an earlier run still matches the chosen input, because setKind and
    // camerasChanged discard it when that input changes.
    if (!m_camera) {
        m_camera = std::make_unique<QCamera>(*input);
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, &m_receiver, [this](QCamera::Error error) {
            if (error != QCamera::NoError)
                cameraFailed();
        });
        makeCapture();
        m_capture->session.setCamera(m_camera.get());
    }
    // A camera left to choose for itself would not say what size it delivers: the first setting it offers is its own.
    if (m_setting == CaptureSetting {}) {
        const std::vector<CaptureSetting> offered = availableCaptureSettings();
        if (!offered.empty())
            m_setting = offered.front();
    }
    applyFormat();
    // Set before start, because an error raised during start can reach cameraFailed at once, and
    // that ignores errors while inactive.
    m_active = true;
    m_pictureSeen = false;
    m_camera->start();
}

void QtCameraDevice::cameraFailed()
{
    if (!m_active)
        return;
    // A picture counts as seen once takeNewestPicture has handed it out, so a failure before that
    // is reported as CouldNotStart.
    const CameraFault fault = m_pictureSeen ? CameraFault::Lost : CameraFault::CouldNotStart;
    stopCamera();
    raiseLater([this, fault] {
        if (onFault)
            onFault(fault);
    });
}

void QtCameraDevice::stopCamera()
{
    m_active = false;
    if (m_camera) {
        // m_capture exists whenever m_camera does, as setActive makes both; the session lets go of
        // the camera before it is destroyed.
        m_capture->session.setCamera(nullptr);
        m_camera->stop();
        m_camera.reset();
    }
    m_newest.clear();
}

bool QtCameraDevice::takeNewestPicture(QImage& picture)
{
    if (!m_newest.take(picture))
        return false;
    m_pictureSeen = true;
    return true;
}

void QtCameraDevice::pictureArrived(const QImage& picture)
{
    if (picture.isNull() || !m_newest.put(picture))
        return;
    QMetaObject::invokeMethod(
        &m_receiver,
        [this] {
            // Checked on delivery, since the camera may have been stopped after this call was
            // queued.
            if (m_active && onPictureReady)
                onPictureReady();
        },
        Qt::QueuedConnection);
}

void QtCameraDevice::raiseLater(std::function<void()> callback)
{
    QMetaObject::invokeMethod(&m_receiver, std::move(callback), Qt::QueuedConnection);
}

} // namespace velmora
