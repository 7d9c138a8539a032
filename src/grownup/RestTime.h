#pragma once

namespace velmora {

class GameCamera;
class GameContext;
struct AudioPlayers;

// The play-time limit: once play has begun, every second of it counts (not while the gate or the corner is up, when
// a grown-up is there); at the chosen minute the camera stops, the doll yawns while the music fades and the
// time-to-rest screen darkens in over the game, and it stays through any resize or overlay until a grown-up passes
// the gate on its clock or the game is closed. It only covers the game: what the doll wears goes on being saved.
class RestTime {
public:
    RestTime(const GameContext& context, AudioPlayers& players, GameCamera& camera)
        : m_context(context)
        , m_players(players)
        , m_camera(camera)
    {
    }

    // Binds the play-time and music-fade timers.
    void Bind() const;

    // Counts from nothing towards the limit now chosen; without a limit the count stops.
    void StartCounting() const;
    // One second of the play-time clock: counted while play runs with no grown-up about, and the rest begins at the
    // limit.
    void PlayTimeTimerTimer() const;
    // The time-to-rest screen comes up over everything, taking every tap at once but seen only as the music fades;
    // a running camera stops and the doll yawns.
    void BeginRest() const;
    // One step of the music's fade, until it is silent; the rest screen darkens in with it.
    void MusicFadeTimerTimer() const;
    // The gate was passed on the rest screen: the screen goes, the music comes back and the count starts again.
    void GivePlayBack() const;
    // The view changed size: the rest screen follows it.
    void Relayout() const;

private:
    const GameContext& m_context;
    AudioPlayers& m_players;
    GameCamera& m_camera;
};

} // namespace velmora
