// What one frame of the play screen costs to paint at three view sizes: the still screen, a frame of a page turn and
// a frame of the hair change; and at 1280 x 720 a frame of the tool panel opening or closing and a frame while a
// finger drags the hair colour. Only the painting is timed; the game's ticks between frames are not.
#include "PlayFrames.h"
#include "ViewSizes.h"

#include "platform/Nodes.h"

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

// Enough frames for a few page turns and two hair changes in one run.
constexpr int FramesPerRun = 100;
// The game's own tick intervals of the page turn and the hair change.
constexpr int PageTurnTickMs = 40;
constexpr int HairChangeTickMs = 20;
// The flights' own animation tick, and the wait after a flight before the next tap counts as a press.
constexpr int FlightTickMs = 10;
constexpr int TapWindowMs = 500;
// About half of a page turn, so that the first measured frame has cards edge-on and turned.
constexpr int HalfPageTurnMs = 14 * PageTurnTickMs;
// Time for the tool panel's flights and the next press's tap window.
constexpr int ColourSettleMs = 1000;
constexpr int DragSteps = 40;
constexpr const char* NoContent = "the default content did not load";

QSize ViewOf(const benchmark::State& state)
{
    return { static_cast<int>(state.range(0)), static_cast<int>(state.range(1)) };
}

void BM_PaintStill(benchmark::State& state)
{
    PlayFrames frames(ViewOf(state));
    if (!frames.beginStillPlay()) {
        state.SkipWithError(NoContent);
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(frames.paint());
}

// Ticks the page turn on by one tick; when a turn has ended, the next one begins. False when no page turns.
bool NextPageTurnTick(PlayFrames& frames)
{
    frames.clock().advance(PageTurnTickMs);
    if (frames.play().pageTurning())
        return true;
    frames.play().turnPage(true);
    frames.clock().advance(PageTurnTickMs);
    return frames.play().pageTurning();
}

void BM_PaintPageTurn(benchmark::State& state)
{
    PlayFrames frames(ViewOf(state));
    if (!frames.beginStillPlay()) {
        state.SkipWithError(NoContent);
        return;
    }
    frames.play().turnPage(true);
    frames.pass(HalfPageTurnMs, PageTurnTickMs);
    for (auto _ : state) {
        if (!NextPageTurnTick(frames)) {
            state.SkipWithError("the page did not turn");
            return;
        }
        state.SetIterationTime(frames.paint());
    }
}

// Chooses the hairstyle after the last one chosen on the start page, whose eight cards are all hairstyles, skipping
// any whose choice starts no change (the one worn). False when none does.
bool ChooseNextHairstyle(PlayFrames& frames, int& lastChild)
{
    const int cards = frames.play().state().CardsPerPage;
    for (int tries = 0; tries < cards && !frames.play().hairChanging(); ++tries) {
        lastChild = lastChild % cards + 1;
        frames.play().tapCard(lastChild);
    }
    return frames.play().hairChanging();
}

// Ticks the hair change on by one tick; when it has ended, the next hairstyle is chosen. False when none changes.
bool NextHairChangeTick(PlayFrames& frames, int& lastChild)
{
    frames.clock().advance(HairChangeTickMs);
    if (frames.play().hairChanging())
        return true;
    if (!ChooseNextHairstyle(frames, lastChild))
        return false;
    frames.clock().advance(HairChangeTickMs);
    return true;
}

void BM_PaintHairChange(benchmark::State& state)
{
    PlayFrames frames(ViewOf(state));
    if (!frames.beginStillPlay()) {
        state.SkipWithError(NoContent);
        return;
    }
    int lastChild = 0;
    if (!ChooseNextHairstyle(frames, lastChild)) {
        state.SkipWithError("no hairstyle card starts a hair change");
        return;
    }
    frames.paint();
    for (auto _ : state) {
        if (!NextHairChangeTick(frames, lastChild)) {
            state.SkipWithError("the hair did not change");
            return;
        }
        state.SetIterationTime(frames.paint());
    }
}

// Ticks the panel's flights on by one tick; once they have landed, the tools icon is tapped again. False when the tap
// starts no flight.
bool NextPanelFlightTick(PlayFrames& frames)
{
    frames.clock().advance(FlightTickMs);
    if (frames.play().panelFlying())
        return true;
    frames.clock().advance(TapWindowMs);
    frames.play().tapTools();
    frames.clock().advance(FlightTickMs);
    return frames.play().panelFlying();
}

void BM_PaintPanelFlight(benchmark::State& state)
{
    PlayFrames frames(ViewOf(state));
    if (!frames.beginStillPlay()) {
        state.SkipWithError(NoContent);
        return;
    }
    frames.clock().advance(TapWindowMs);
    frames.play().tapTools();
    frames.paint();
    for (auto _ : state) {
        if (!NextPanelFlightTick(frames)) {
            state.SkipWithError("the tool panel did not fly");
            return;
        }
        state.SetIterationTime(frames.paint());
    }
}


// Coloured hair on and a finger dragging over the colour panel: every move recolours the hair.
void BM_PaintHairColourDrag(benchmark::State& state)
{
    PlayFrames frames(ViewOf(state));
    if (!frames.beginStillPlay()) {
        state.SkipWithError(NoContent);
        return;
    }
    const Controls& ui = frames.play().form().controls();
    for (const RectangleNode* icon : { ui.ToolsIconRectangle, ui.ColoredHairIconRectangle }) {
        frames.play().tap(*icon);
        frames.pass(ColourSettleMs, HairChangeTickMs);
    }
    if (!frames.play().state().ColouredHairOn) {
        state.SkipWithError("the hair colour did not come on");
        return;
    }
    const ColorPanelNode& panel = *ui.ColorPanel;
    const QRectF quad = panel.quadRect();
    frames.play().press(panel, quad.center());
    frames.paint();
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the square, a few pixels per move as a finger goes.
        const double share = static_cast<double>(step++ % DragSteps) / DragSteps;
        frames.play().moveTo(panel, { quad.left() + share * quad.width(), quad.top() + share * quad.height() / 2 });
        state.SetIterationTime(frames.paint());
    }
    frames.play().release(panel, quad.center());
}

} // namespace

BENCHMARK(BM_PaintStill)->Apply(ForEachViewSize)->UseManualTime()->Iterations(FramesPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPageTurn)->Apply(ForEachViewSize)->UseManualTime()->Iterations(FramesPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintHairChange)->Apply(ForEachViewSize)->UseManualTime()->Iterations(FramesPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPanelFlight)->Args({ 1280, 720 })->UseManualTime()->Iterations(FramesPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintHairColourDrag)->Args({ 1280, 720 })->UseManualTime()->Iterations(FramesPerRun)->Unit(benchmark::kMicrosecond);

} // namespace velmora::bench
