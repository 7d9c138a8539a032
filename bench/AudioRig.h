#pragma once

#include "EventLoop.h"

#include "app/FormServices.h"
#include "audio/AudioOutput.h"
#include "audio/AudioPlayers.h"
#include "audio/GameAudio.h"
#include "game/Controls.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "platform/Scene.h"
#include "shell/RealClock.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace velmora::bench {

// Where the mixed sound goes: nowhere at the pace of the clock, or the machine's sound card.
enum class OutputKind { Null, SoundCard };

// The game's sound path as the program runs it, on the program's real clock: the form's controls and timers, one
// GameState, the two players, the 10 ms heartbeat bound to GameAudio, and one output. Nothing else ticks.
class AudioRig {
public:
    AudioRig();
    ~AudioRig();
    AudioRig(const AudioRig&) = delete;
    AudioRig& operator=(const AudioRig&) = delete;

    // Opens the output and does what the start tap does: music playing, the effect track ready, the heartbeat on.
    // Fails with the reason when the output cannot open or a sound file is missing.
    AudioResult start(OutputKind kind);

    const GameContext& context() const { return m_context; }
    GameState& state() { return m_state; }
    AudioPlayers& players() { return m_players; }
    // Runs after every heartbeat tick, once GameAudio has handled it; empty runs nothing.
    void setAfterHeartbeat(std::function<void()> after) { m_afterHeartbeat = std::move(after); }

private:
    QTemporaryDir m_home;
    RealClock m_clock;
    Scene m_scene;
    Controls m_controls;
    std::vector<std::unique_ptr<Timer>> m_timers;
    GameState m_state { m_clock };
    IconClicks m_clicks;
    GameContext m_context { m_state, m_controls, m_clock, m_clicks };
    FormServices m_services { m_context };
    AudioPlayers m_players;
    GameAudio m_audio { m_context, m_players };
    // Dropped before the players it pulls from.
    std::unique_ptr<AudioOutput> m_output;
    std::function<void()> m_afterHeartbeat;
};

} // namespace velmora::bench
