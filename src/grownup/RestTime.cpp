/*
 * Adds up play time tick by tick and, at the limit, lays the rest screen over the game while the
 * music fades. StartCounting resets the count, PlayTimeTimerTimer leads to BeginRest,
 * MusicFadeTimerTimer carries the fade, and GivePlayBack undoes the rest and starts a new count.
 * The progress is kept in the shared GameState, not in this object. Bind stores handlers that
 * capture this object, so it must outlive their use by the timers.
 */
#include "grownup/RestTime.h"

#include "audio/AudioPlayers.h"
#include "camera/GameCamera.h"
#include "game/AssetNames.h"
#include "game/GameContext.h"
#include "grownup/GrownUpLayout.h"
#include "platform/Nodes.h"
#include "platform/animations/BitmapListAnimation.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::int64_t MsPerMinute = 60 * 1000;
// The music fades out over three seconds.
constexpr double MusicFadeMs = 3000;

} // namespace

void RestTime::Bind() const
{
    const GrownUpControls& ui = m_context.controls.GrownUp;
    ui.PlayTimeTimer->onTimer = [this] { PlayTimeTimerTimer(); };
    ui.MusicFadeTimer->onTimer = [this] { MusicFadeTimerTimer(); };
}

void RestTime::StartCounting() const
{
    GameState& state = m_context.state;
    state.PlayTimeUsedMs = 0;
    m_context.controls.GrownUp.PlayTimeTimer->setEnabled(state.PlayMinutes > 0);
}

void RestTime::PlayTimeTimerTimer() const
{
    GameState& state = m_context.state;
    const bool grownUpAbout
        = state.GateAt != GateStage::Closed || state.GateHeldDoor != GateDoor::None || state.OverlayState == osGrownUp;
    // A skipped tick only pauses the count: the time used so far is kept and goes on from there.
    if (state.PlayMinutes <= 0 || state.Resting || state.OverlayState == osStart || grownUpAbout)
        return;
    // Adds the timer's nominal interval, not measured time. With a 1000 ms interval and a 10
    // minute limit, the 600th counted tick reaches 600000 and begins the rest.
    state.PlayTimeUsedMs += m_context.controls.GrownUp.PlayTimeTimer->interval();
    if (state.PlayTimeUsedMs >= state.PlayMinutes * MsPerMinute)
        BeginRest();
}

void RestTime::BeginRest() const
{
    GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    // Stops the play-time ticks from counting, and so from beginning a second rest, while their
    // timer keeps running.
    state.Resting = true;
    // The camera never runs unwatched; the child turns it on again when play comes back.
    m_camera.EndCameraMode();
    const Controls& doll = m_context.controls;
    doll.LipsBitmapListAnimation->stop();
    doll.YawnBitmapListAnimation->start();
    m_context.LoadAsset(ui.RestDollRectangle->editFillBitmap(), assets::RestDoll);
    m_context.LoadAsset(ui.RestClockRectangle->editFillBitmap(), assets::RestClock);
    Relayout();
    ui.RestRectangle->setOpacity(1 - state.MusicFadeLevel);
    ui.RestRectangle->setVisible(true);
    // Under the gate, whose question may come over it.
    ui.RestRectangle->sendToBack();
    // Comes after the page is made visible, because it decides from the pages' visibility whether
    // the plane shows.
    ShowGrownUpLayerWhenUsed(m_context);
    ui.MusicFadeTimer->setEnabled(true);
}

void RestTime::MusicFadeTimerTimer() const
{
    GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    // The double divisor keeps the fraction: a 150 ms interval takes off 0.05 a step, about 20
    // steps from 1 to 0. The clamp stops the last step from going below silence.
    state.MusicFadeLevel = std::max(0.0, state.MusicFadeLevel - ui.MusicFadeTimer->interval() / MusicFadeMs);
    m_players.BackgroundMusicMediaPlayer.setFade(static_cast<float>(state.MusicFadeLevel));
    ui.RestRectangle->setOpacity(1 - state.MusicFadeLevel);
    if (state.MusicFadeLevel <= 0)
        ui.MusicFadeTimer->setEnabled(false);
}

void RestTime::GivePlayBack() const
{
    GameState& state = m_context.state;
    const GrownUpControls& ui = m_context.controls.GrownUp;
    state.Resting = false;
    // The gate may be passed in mid-fade. A fade timer left running would pull the restored level
    // down again.
    ui.MusicFadeTimer->setEnabled(false);
    m_context.controls.YawnBitmapListAnimation->stop();
    state.MusicFadeLevel = 1.0;
    m_players.BackgroundMusicMediaPlayer.setFade(1.0f);
    ui.RestRectangle->setVisible(false);
    ShowGrownUpLayerWhenUsed(m_context);
    StartCounting();
}

void RestTime::Relayout() const
{
    PlaceGrownUpLayer(m_context);
    PlaceRest(m_context);
}

} // namespace velmora
