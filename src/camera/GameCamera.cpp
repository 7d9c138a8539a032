/*
 * Runs the camera for the game: the choice of camera, the capture setting and the picture's way
 * into the background bitmap. Choosing a camera, or a change among the cameras, rebuilds the
 * resolution list, which applies a setting, which lines up the bar and, while the camera runs,
 * refits the picture's rectangles. A picture the device announces is kept, handed to the face
 * follower and drawn. The steps share their results through the GameState, so the order matters:
 * the list has to be filled before a setting or a geometry can be worked out.
 */
#include "camera/GameCamera.h"

#include "camera/CameraFrameGeometry.h"
#include "camera/CameraPicture.h"
#include "camera/DollFlattening.h"
#include "camera/KeptCameraPicture.h"
#include "camera/LiveFaceTracking.h"
#include "camera/PhotoAfterTurn.h"
#include "camera/PhotoAlignment.h"
#include "camera/ResolutionList.h"
#include "dressup/DollLayers.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "game/LayoutConstants.h"
#include "icons/ToolPanel.h"
#include "overlays/WarningCallout.h"
#include "platform/Nodes.h"
#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Only marked for translation here; the lookup happens in LeaveCameraModeWithWarning under the
// same "Callout" context, and with another context the English text would be shown.
const char* const CameraCouldNotStartText = QT_TRANSLATE_NOOP("Callout", "The camera could not be started.");
const char* const CameraLostText = QT_TRANSLATE_NOOP("Callout", "The camera was disconnected.");

// The resolution bar starts with nothing to choose; the list sets its range once the camera has been asked.
constexpr double ResolutionBarDesignEnd = 1;

bool SameResolutionAndRate(const CaptureSetting& a, const CaptureSetting& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.FrameRate == b.FrameRate;
}

} // namespace

// The handlers capture this object, so it has to outlive the last event of the bar and the device.
// The bar is set up even without a camera; only the device's part is skipped.
void GameCamera::Bind()
{
    TrackBarNode& bar = *m_context.controls.CameraResolutionsTrackBar;
    bar.setTracking(false);
    bar.setMax(ResolutionBarDesignEnd);
    bar.setMin(ResolutionBarDesignEnd);
    bar.onTracking = [this](Node&) { CameraResolutionsTrackBarTracking(); };
    bar.onChange = [this](Node&) { CameraResolutionsTrackBarChange(); };
    CameraDevice* camera = device();
    if (!camera)
        return;
    camera->setKind(CameraKind::Front);
    camera->onPictureReady = [this] { DrawCameraFrame(); };
    camera->onFault = [this](CameraFault fault) { CameraComponentFault(fault); };
    camera->onCamerasChanged = [this] { CameraComponentCamerasChanged(); };
}

// Null when there is no camera. The accessors below take that as a stopped camera with an empty
// capture setting, and setting anything on it does nothing.
CameraDevice* GameCamera::device() const
{
    return m_context.devices.CameraComponent;
}

bool GameCamera::cameraActive() const
{
    return device() && device()->active();
}

void GameCamera::setCameraActive(bool on)
{
    if (device())
        device()->setActive(on);
}

bool GameCamera::hasCaptureSettings() const
{
    return !m_context.state.AvailableCaptureSettings.empty();
}

CaptureSetting GameCamera::currentCaptureSetting() const
{
    return device() ? device()->captureSetting() : CaptureSetting {};
}

void GameCamera::setCaptureSetting(const CaptureSetting& setting)
{
    if (device())
        device()->setCaptureSetting(setting);
}

void GameCamera::SelectFrontCamera()
{
    SelectCamera(CameraKind::Front);
}

void GameCamera::SelectBackCamera()
{
    SelectCamera(CameraKind::Back);
}

// Stops the camera before switching and starts it again only if it was running. The geometry is
// refitted last because ApplyCaptureSetting, reached through the list, skips it while the camera
// is stopped.
void GameCamera::SelectCamera(CameraKind kind)
{
    GameState& state = m_context.state;
    if (!state.CameraEnabled)
        return;
    const bool wasActive = cameraActive();
    setCameraActive(false);
    if (device())
        device()->setKind(kind);
    state.FrontCameraSelected = kind == CameraKind::Front;
    BuildResolutionList();
    setCameraActive(wasActive);
    UpdateCameraFrameGeometry();
}

void GameCamera::BuildResolutionList()
{
    GameState& state = m_context.state;
    if (!state.CameraEnabled)
        return;
    // Without a device the list becomes empty, and hasCaptureSettings() then makes the setting and
    // geometry steps return early.
    state.AvailableCaptureSettings = device() ? device()->availableCaptureSettings() : std::vector<CaptureSetting> {};
    ResolutionList list = BuildResolutionEntries(state.AvailableCaptureSettings);
    state.DefaultCaptureSetting = list.Default;
    state.ResolutionEntries = std::move(list.Entries);
    state.LastResolutionIndex = list.LastIndex;
    // Without a camera the labels of the last one stay; nothing reads them while the list is empty.
    if (!state.AvailableCaptureSettings.empty())
        state.ResolutionLabels = std::move(list.Labels);
    TrackBarNode& bar = *m_context.controls.CameraResolutionsTrackBar;
    bar.setMin(0);
    bar.setMax(state.LastResolutionIndex);
    ApplyCaptureSetting();
}

void GameCamera::ApplyCaptureSetting()
{
    const GameState& state = m_context.state;
    if (!hasCaptureSettings())
        return;
    // A default whose FrameRate is 0 is not sent, so the device keeps the setting it has.
    if (!state.UseDefaultResolution)
        setCaptureSetting(state.ChosenCaptureSetting);
    else if (state.DefaultCaptureSetting.FrameRate != 0)
        setCaptureSetting(state.DefaultCaptureSetting);
    // Frames of the new setting may have another size: the face is looked for afresh on them.
    ForgetLiveFace(m_context);
    // Comes after the setting is sent, since a chosen resolution is matched against what the
    // device reports back.
    SyncResolutionTrackBar();
    if (cameraActive())
        UpdateCameraFrameGeometry();
}

void GameCamera::SyncResolutionTrackBar()
{
    const GameState& state = m_context.state;
    const CaptureSetting current = currentCaptureSetting();
    // The first match wins; with no match the bar and its label stay as they were. In default mode
    // only width and height are compared, and with StartDefaultCaptureSetting rather than the
    // device's setting, so an entry of that size matches at any rate.
    for (int i = 0; i <= state.LastResolutionIndex && i < int(state.ResolutionEntries.size()); ++i) {
        const CaptureSetting& entry = state.ResolutionEntries[static_cast<std::size_t>(i)];
        const bool matches = state.UseDefaultResolution
            ? entry.Width == StartDefaultCaptureSetting.Width && entry.Height == StartDefaultCaptureSetting.Height
            : SameResolutionAndRate(entry, current);
        if (!matches)
            continue;
        ShowResolutionLabel(i);
        // Set silently, as an ordinary change would go to CameraResolutionsTrackBarChange and mark
        // the settings changed though nobody moved the bar.
        m_context.controls.CameraResolutionsTrackBar->setValueSilently(
            ResolutionBarValue(i, state.LastResolutionIndex));
        return;
    }
}

void GameCamera::ShowResolutionLabel(int index) const
{
    const QStringList& labels = m_context.state.ResolutionLabels;
    if (index >= 0 && index < labels.size())
        m_context.controls.CameraResolutionsLabel->setText(labels[index]);
}

void GameCamera::UpdateCameraFrameGeometry()
{
    GameState& state = m_context.state;
    if (!hasCaptureSettings())
        return;
    // While the camera is stopped the last known frame size is kept, so a changed background or
    // orientation can still be fitted.
    if (cameraActive()) {
        const CaptureSetting current = currentCaptureSetting();
        state.CameraFrameSize = QSize(current.Width, current.Height);
    }
    const CameraFrameGeometry geometry = FitCameraFrame(state.CameraFrameSize, state.LandscapeOrientation == 1,
        QSize(state.BackgroundPixelWidth, state.BackgroundPixelHeight));
    state.CameraSourceRect = geometry.Source;
    state.CameraDestRect = geometry.Dest;
    state.FrameAspect = geometry.Aspect;
}

void GameCamera::DrawCameraFrame()
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    QImage picture;
    if (!cameraActive() || !device()->takeNewestPicture(picture))
        return;
    Bitmap& background = ui.BackgroundImage3D->editBitmap();
    // The last picture, still waiting to be drawn in, is covered by this one: its pixels take the new picture.
    background.releasePlacedPicture(state.CameraDestRect);
    // Comes after the release above because QImage shares its pixels: while the background still
    // held them, writing would make a copy. The face follower then draws from this kept picture.
    KeepCameraPicture(picture, state.FrontCameraSelected, state.CameraFrameBitmap);
    if (background.isEmpty())
        return;
    FollowFaceInLivePicture(m_context, picture);
    // Checked after the empty test, so the request waits until there is a bitmap to clear.
    if (state.ClearBackgroundPending) {
        background.clear(Qt::black);
        state.ClearBackgroundPending = false;
    }
    // While a page turns the doll is flattened over the picture, so the picture is drawn in at once; otherwise
    // the painter draws it straight at the size shown.
    if (!ui.LoadBitmapsIntoCardsAnimationTimer->enabled()) {
        // The aligned frame has the same size as the plain one, so one source rectangle fits both.
        background.placePicture(ShownCameraFrame(state), state.CameraSourceRect, state.CameraDestRect);
        return;
    }
    background.beginScene();
    DrawCameraPictureInto(background, state);
    FlattenDollIntoBackground(m_context);
    background.endScene();
}

void GameCamera::CameraResolutionsTrackBarTracking()
{
    const GameState& state = m_context.state;
    ShowResolutionLabel(
        ResolutionEntryIndex(m_context.controls.CameraResolutionsTrackBar->value(), state.LastResolutionIndex));
}

void GameCamera::CameraResolutionsTrackBarChange()
{
    m_context.state.CameraSettingsChanged = true;
    CameraResolutionsTrackBarTracking();
}

void GameCamera::AlignPhotoToDoll()
{
    ComposeAlignedPhoto(m_context);
}

void GameCamera::RecomposeShownPhoto()
{
    velmora::RecomposeShownPhoto(m_context, cameraActive());
}

void GameCamera::RestorePhotoBackground()
{
    GameState& state = m_context.state;
    if (state.CameraMode != CameraModeSwitch::On || !state.PhotoTaken || cameraActive())
        return;
    Bitmap& background = m_context.controls.BackgroundImage3D->editBitmap();
    if (state.FaceFound)
        background.assign(state.AlignedPhotoBitmap);
    else
        ShowCameraPictureAlone(background, state);
}

void GameCamera::LeaveCameraMode()
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    state.CameraMode = CameraModeSwitch::Off;
    // Stopped before the painted room is loaded: DrawCameraFrame returns for a stopped camera, so
    // no late picture covers the room.
    setCameraActive(false);
    ForgetLiveFace(m_context);
    ui.SwitchFrontAndBackCameraIconRectangle->setVisible(false);
    m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(), assets::CameraIconOff);
    ui.Form->setFillColour(QColor::fromRgba(layout::FormColourArgb));
    m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
    for (Node* layer :
        std::initializer_list<Node*> { ui.FaceRectangle, ui.DressRectangle, ui.EyesRectangle, ui.LipsRectangle })
        layer->setVisible(true);
    // The lips come back only where nothing worn covers them: a make-up paints its own, the costume hides the mouth.
    ApplyVisibilityRules(m_context);
    m_context.LayOutAgain();
}

void GameCamera::EndCameraMode()
{
    const GameState& state = m_context.state;
    if (state.CameraMode != CameraModeSwitch::On)
        return;
    LeaveCameraMode();
    if (state.OverlayState == osPlay && state.ToolsPanelOpen)
        m_panel.ShowPanelIcons();
}

// The mode is tested before the warning as well, so a lost camera reported both as a fault and as
// a change warns once: the first report sets CameraMode to Off and the second returns here.
void GameCamera::LeaveCameraModeWithWarning(const char* text)
{
    if (m_context.state.CameraMode != CameraModeSwitch::On)
        return;
    m_context.ShowWarning(QCoreApplication::translate("Callout", text), WarningTicksStandard);
    EndCameraMode();
}

void GameCamera::CameraComponentFault(CameraFault fault)
{
    BuildResolutionList();
    LeaveCameraModeWithWarning(fault == CameraFault::Lost ? CameraLostText : CameraCouldNotStartText);
}

void GameCamera::CameraComponentCamerasChanged()
{
    // If capture settings remain, this also applies one of them and camera mode goes on.
    BuildResolutionList();
    if (!hasCaptureSettings())
        LeaveCameraModeWithWarning(CameraLostText);
}

} // namespace velmora
