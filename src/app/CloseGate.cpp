/*
 * Decides whether a close request may go through, and turns keys into such requests. The handlers
 * share GameState: ExitConfirmed skips the questions, OverlayState tells the start screen from
 * play, and ExitCameraTicks counts the camera's shutdown. Form3DCloseQuery asks the grown-up gate
 * first, then starts the shutdown timer if the camera runs, then deals with the exit question. The
 * timer switches the camera off, waits a few ticks and requests the close again, which leads back
 * to the same query.
 */
#include "app/CloseGate.h"

#include "game/AssetNames.h"
#include "game/CameraLayoutPort.h"
#include "game/FullScreen.h"
#include "game/GameContext.h"
#include "grownup/GrownUpGate.h"
#include "overlays/ExitQuestion.h"
#include "platform/Nodes.h"

namespace velmora {

namespace {

// Ticks of ExitCameraTimer: the camera is switched off on the first, and the close is asked for again once more
// than this many have passed with the camera off.
constexpr int CameraOffTick = 0;
constexpr int CameraIconTick = 1;
constexpr int CameraSettleTicks = 2;

// A missing camera counts as off, so a caller may use Camera unchecked once this has returned
// true.
bool CameraActive(const GameContext& context)
{
    return context.Camera && context.Camera->cameraActive();
}

} // namespace

void CloseGate::Bind() const
{
    // The handler captures this, so the gate has to outlive the timer's last tick.
    m_context.controls.ExitCameraTimer->onTimer = [this] { ExitCameraTimerTimer(); };
}

bool CloseGate::Form3DCloseQuery() const
{
    GameState& state = m_context.state;
    if (!state.ExitConfirmed) {
        const CloseAnswer answer = m_gate.TakeCloseRequest();
        // A refusal leaves before the camera or the overlay state is touched, so play goes on as
        // it was.
        if (answer == CloseAnswer::Refuse)
            return false;
        if (answer == CloseAnswer::CloseNow)
            state.ExitConfirmed = true;
    }
    bool canClose = true;
    if (CameraActive(m_context)) {
        // A further request while the camera still runs starts the count over.
        state.ExitCameraTicks = 0;
        m_context.controls.ExitCameraTimer->setEnabled(true);
        canClose = false;
    }
    // Past the gate, the start screen asks nothing: just a running camera holds the window open.
    if (state.OverlayState == osStart)
        return canClose;
    if (state.ExitConfirmed) {
        canClose = true;
    } else {
        canClose = false;
        // The count lets the question go up once; another request while it is above 0 is still
        // refused, but does not show it again.
        if (state.ExitPromptShown == 0) {
            m_question.ShowExitConfirmation(true);
            ++state.ExitPromptShown;
        }
    }
    state.OverlayState = osExitConfirm;
    return canClose;
}

void CloseGate::ExitCameraTimerTimer() const
{
    GameState& state = m_context.state;
    const Controls& ui = m_context.controls;
    if (CameraActive(m_context)) {
        if (state.ExitCameraTicks == CameraOffTick) {
            state.CameraWasActive = true;
            m_context.Camera->setCameraActive(false);
        } else if (state.ExitCameraTicks == CameraIconTick) {
            m_context.LoadAsset(ui.CameraIconRectangle->editFillBitmap(), assets::CameraIconOff);
        }
    } else if (state.ExitCameraTicks > CameraSettleTicks) {
        // With a camera that stops at once, count 0 switches it off, counts 1 and 2 pass, and
        // count 3 is the first above CameraSettleTicks. The close is therefore requested on the
        // fourth tick, about 300 ms after the switch-off at the design interval of 100 ms.
        ui.ExitCameraTimer->setEnabled(false);
        state.ExitCameraTicks = 0;
        if (FormWindow* window = m_context.devices.Window)
            window->requestClose();
        // Returning skips the increment below, so the count stays at the 0 just set.
        return;
    }
    ++state.ExitCameraTicks;
}

void CloseGate::Form3DKeyDown(GameKey key) const
{
    const Controls& ui = m_context.controls;
    FormWindow* window = m_context.devices.Window;
    switch (key) {
    case GameKey::Escape:
        if (window)
            window->requestClose();
        return;
    case GameKey::Enter:
        // Kiosk mode keeps the game full screen.
        if (m_context.state.LockClosing)
            return;
        ToggleFullScreen();
        // The start picture's visibility, not OverlayState, picks the background here. During play
        // the background is left alone while the camera runs or its mode is anything but Off.
        if (ui.StartImage->visible()) {
            if (m_context.Camera)
                m_context.Camera->setCameraActive(false);
            m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::BackgroundStart);
        } else if (!CameraActive(m_context) && m_context.state.CameraMode == CameraModeSwitch::Off) {
            m_context.LoadAsset(ui.BackgroundImage3D->editBitmap(), assets::Background);
        }
        return;
    case GameKey::Back:
    case GameKey::Undo:
    case GameKey::Redo:
    case GameKey::Save:
        return;
    }
}

void CloseGate::Form3DKeyUp(GameKey key) const
{
    GameState& state = m_context.state;
    // A desktop has no on-screen keyboard that Back would close first.
    if (key != GameKey::Back || state.OverlayState == osStart)
        return;
    if (!state.ExitConfirmed && m_gate.TakeCloseRequest() != CloseAnswer::AsUsual)
        return;
    if (!state.ExitConfirmed)
        m_question.ShowExitConfirmation(false);
    state.OverlayState = osExitConfirm;
}

void CloseGate::ToggleFullScreen() const
{
    GameState& state = m_context.state;
    FormWindow* window = m_context.devices.Window;
    if (!window)
        return;
    if (window->isFullScreen())
        LeaveFullScreen(state, *window);
    else
        EnterFullScreen(state, *window);
}

} // namespace velmora
