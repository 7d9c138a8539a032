#pragma once

namespace velmora {

class GameContext;
struct AudioPlayers;

// The play-time limit: once play has begun, every second of it counts (not while the gate or the corner is up, when
// a grown-up is there); at the chosen minute the music fades and the time-to-rest screen covers the game, through any
// resize or overlay, until a grown-up passes the gate on its clock or the game is closed. It only covers the game:
// what the doll wears goes on being saved as before.
class RestTime {
public:
    RestTime(const GameContext& context, AudioPlayers& players)
        : m_context(context)
        , m_players(players)
    {
    }

    // Binds the play-time and music-fade timers.
    void Bind() const;

    // Counts from nothing towards the limit now chosen; without a limit the count stops.
    void StartCounting() const;
    // One second of the play-time clock: counted while play runs with no grown-up about, and the rest begins at the
    // limit.
    void PlayTimeTimerTimer() const;
    // The time-to-rest screen comes up over everything and the music starts to fade.
    void BeginRest() const;
    // One step of the music's fade, until it is silent.
    void MusicFadeTimerTimer() const;
    // The gate was passed on the rest screen: the screen goes, the music comes back and the count starts again.
    void GivePlayBack() const;
    // The view changed size: the rest screen follows it.
    void Relayout() const;

private:
    const GameContext& m_context;
    AudioPlayers& m_players;
};

} // namespace velmora
