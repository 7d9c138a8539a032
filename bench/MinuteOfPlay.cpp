#include "MinuteOfPlay.h"

#include "PlayFrames.h"

#include <algorithm>

namespace velmora::bench {

namespace {

constexpr int MinuteMs = 60'000;
// Time moves on one audio heartbeat at a time, the game's shortest tick.
constexpr int StepMs = 10;
// The help runs ten seconds after the start tap; a little more sees the hand gone.
constexpr int HelpMs = 10'500;
// A look at the doll after each choice; long enough for the hair change.
constexpr int LookMs = 2'000;
constexpr int PauseAfterTurnMs = 300;
// A page turn that has not ended by then never will.
constexpr int LongestTurnMs = 5'000;

struct Choice {
    ItemCategory category;
    int number;
};

// In play order; a worn accessory chosen again comes off.
constexpr Choice Choices[] = {
    { icHairstyle, 12 },
    { icHairstyle, 20 },
    { icHairstyle, 3 },
    { icHat, 2 },
    { icDress, 20 },
    { icDress, 7 },
    { icNecklace, 3 },
    { icEarrings, 4 },
    { icMakeup, 5 },
    { icMask, 2 },
    { icMask, 2 },
    { icMakeup, 5 },
};

void TurnTo(PlayFrames& frames, int page)
{
    PlayForm& play = frames.play();
    const int pages = play.state().PageCount;
    // Round the book at most once, whatever the pages do.
    for (int turns = 0; play.state().CurrentPage != page && turns < pages; ++turns) {
        const int ahead = (page - play.state().CurrentPage + pages) % pages;
        play.turnPage(ahead <= pages / 2);
        if (!play.pageTurning())
            return;
        for (int waited = 0; play.pageTurning() && waited < LongestTurnMs; waited += StepMs)
            frames.pass(StepMs, StepMs);
        frames.pass(PauseAfterTurnMs, StepMs);
    }
}

} // namespace

int PlayAMinute(PlayFrames& frames)
{
    PlayForm& play = frames.play();
    const auto startMs = frames.clock().nowMs();
    if (!play.tapStart())
        return 0;
    frames.pass(HelpMs, StepMs);
    for (const Choice& choice : Choices) {
        TurnTo(frames, play.pageOf(choice.category, choice.number));
        play.tapCard(play.childOf(choice.category, choice.number));
        frames.pass(LookMs, StepMs);
    }
    const auto played = static_cast<int>(frames.clock().nowMs() - startMs);
    frames.pass(std::max(0, MinuteMs - played), StepMs);
    return static_cast<int>(frames.clock().nowMs() - startMs);
}

} // namespace velmora::bench
