// Loading a picture by name from the default pack (lookup, read, decode), beside decoding the same bytes alone.
#include "DefaultContent.h"

#include "assets/LoadAsset.h"
#include "assets/ResourcePack.h"
#include "game/Controls.h"
#include "game/GameContext.h"
#include "game/GameState.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace velmora::bench {

namespace {

// A doll layer on the full doll canvas, and a card picture.
constexpr const char* DollPicture = "dress_001_big";
constexpr const char* CardPicture = "hair_001_small";

// True when `name` is in the default pack and decodes: a load that failed would warn through controls this
// benchmark does not build.
bool Decodes(const QString& name)
{
    const auto bytes = DefaultPackBytes(name);
    return bytes && !QImage::fromData(*bytes).isNull();
}

void BM_LoadAsset(benchmark::State& state, const char* picture)
{
    const QString name = QString::fromLatin1(picture);
    if (!Decodes(name)) {
        state.SkipWithError("the picture is not in the default pack");
        return;
    }
    ManualClock clock;
    GameState game(clock);
    Controls controls;
    IconClicks clicks;
    const GameContext context(game, controls, clock, clicks);
    game.Pack = std::make_shared<ResourcePack>();
    game.Pack->open(DefaultPackPath());
    Bitmap target;
    for (auto _ : state) {
        // Nobody holds the picture any more, so the load reads and decodes it rather than sharing it.
        state.PauseTiming();
        target = Bitmap();
        state.ResumeTiming();
        LoadAsset(context, target, name);
    }
}

// The floor: the same bytes, already in memory, decoded by Qt in a bare loop.
void BM_DecodePicture(benchmark::State& state, const char* picture)
{
    const auto bytes = DefaultPackBytes(QString::fromLatin1(picture));
    if (!bytes) {
        state.SkipWithError("the picture is not in the default pack");
        return;
    }
    for (auto _ : state) {
        QImage image;
        benchmark::DoNotOptimize(image.loadFromData(*bytes));
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_LoadAsset, doll, DollPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAsset, card, CardPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, doll, DollPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodePicture, card, CardPicture)->Unit(benchmark::kMillisecond);

} // namespace velmora::bench
