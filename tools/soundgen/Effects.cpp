#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora::soundgen {

namespace {

// How loud each effect peaks; the click stays soft, the chime and the kiss stand out.
constexpr double ClickPeak = 0.45;
constexpr double PageTurnPeak = 0.5;
constexpr double ChimePeak = 0.7;
constexpr double ShutterPeak = 0.6;
constexpr double KissPeak = 0.75;
constexpr double RattlePeak = 0.55;
constexpr int MillisecondsPerSecond = 1000;

// A soft woody click: a short, quickly damped knock with a hint of a second mode.
void addClick(StereoTrack& track)
{
    const Mono knock = struckBar(1150.0, 0.07, 0.018, {1.0, 2.42}, {1.0, 0.35});
    track.mix(knock, 0, 0.7, 0.0);
}

// A quick airy swish: noise through a band-pass that sweeps up and back down, moving left to right.
void addPageTurn(StereoTrack& track)
{
    constexpr double lengthSeconds = 0.28;
    Noise noise(0x9a9e7u);
    BandPass filter;
    Mono swish(frames(lengthSeconds), 0.0f);
    for (std::size_t i = 0; i < swish.size(); ++i) {
        const double x = double(i) / double(swish.size());
        const double centre = 1200.0 + 4200.0 * std::sin(Pi * x);
        const double envelope = std::pow(std::sin(Pi * x), 2.0) * (1.0 - 0.4 * x);
        swish[i] = float(envelope * filter.process(noise.next(), centre, 0.9));
    }
    // Two copies a moment apart, one per side, make the sound travel across.
    track.mix(swish, 0, 1.0, -0.7);
    track.mix(swish, frames(0.03), 0.8, 0.7);
}

// A rising three-note chime: C, E, G a quick step apart, each a glockenspiel note with a soft echo an octave below.
void addAboutChime(StereoTrack& track)
{
    constexpr std::array<int, 3> notes = {84, 88, 91};
    constexpr double stepSeconds = 0.14;
    constexpr double ringSeconds = 0.95;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const int at = frames(n * stepSeconds);
        const double pan = -0.4 + 0.4 * double(n);
        track.mix(glockenspiel(noteHz(notes[n]), ringSeconds - n * stepSeconds), at, 0.5, pan);
        track.mix(marimba(noteHz(notes[n] - 12), ringSeconds - n * stepSeconds), at, 0.25, pan);
    }
}

// A camera's shutter: a bright snap as the blades open, a second, softer one as they close, each a burst of noise
// through a high band-pass with a metallic tick inside, and a faint whir of the lever under them.
void addShutter(StereoTrack& track)
{
    constexpr double snapSeconds = 0.035;
    constexpr double closeAfterSeconds = 0.075;
    constexpr double noiseDecaySeconds = 0.006;
    const auto snap = [](std::uint32_t seed, double centreHz) {
        Noise noise(seed);
        BandPass filter;
        Mono burst(frames(snapSeconds), 0.0f);
        for (std::size_t i = 0; i < burst.size(); ++i) {
            const double t = double(i) / SampleRate;
            burst[i] = float(std::exp(-t / noiseDecaySeconds) * filter.process(noise.next(), centreHz, 1.4));
        }
        shapeEdges(burst, 0.0005, 0.004);
        return burst;
    };
    track.mix(snap(0x5a77e4u, 3800.0), 0, 1.0, 0.0);
    track.mix(struckBar(2900.0, snapSeconds, 0.005, {1.0, 2.3}, {1.0, 0.5}), 0, 0.35, 0.0);
    track.mix(snap(0xc105e5u, 2600.0), frames(closeAfterSeconds), 0.7, 0.0);
    track.mix(struckBar(2100.0, snapSeconds, 0.006, {1.0, 2.6}, {1.0, 0.4}), frames(closeAfterSeconds), 0.25, 0.0);

    constexpr double whirSeconds = 0.11;
    Noise noise(0x3b1e2u);
    BandPass filter;
    Mono whir(frames(whirSeconds), 0.0f);
    for (std::size_t i = 0; i < whir.size(); ++i)
        whir[i] = float(filter.process(noise.next(), 900.0, 2.0));
    shapeEdges(whir, 0.01, 0.05);
    track.mix(whir, 0, 0.12, 0.0);
}

// A die rattling in a cupped hand: quick wooden knocks, each a little higher or lower, thrown from side to side,
// closer together as the die settles.
void addDiceRattle(StereoTrack& track)
{
    constexpr std::array<double, 9> knockSeconds = {0.0, 0.07, 0.12, 0.2, 0.25, 0.33, 0.37, 0.42, 0.45};
    constexpr std::array<double, 9> knockHz = {1900, 2300, 1700, 2500, 2000, 2200, 1800, 2400, 2100};
    for (std::size_t n = 0; n < knockSeconds.size(); ++n) {
        const Mono knock = struckBar(knockHz[n], 0.045, 0.01, {1.0, 2.7}, {1.0, 0.4});
        const double loudness = 0.9 - 0.05 * double(n);
        track.mix(knock, frames(knockSeconds[n]), loudness, n % 2 == 0 ? -0.5 : 0.5);
    }
}

// A playful "mwah": a lip pop, then a hummed "m" that opens into a bright "ah" as the pitch slides up.
void addKiss(StereoTrack& track)
{
    constexpr double popSeconds = 0.03;
    Mono pop(frames(popSeconds), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < pop.size(); ++i) {
        const double t = double(i) / SampleRate;
        phase += 2.0 * Pi * (1600.0 - 20000.0 * t) / SampleRate;
        pop[i] = float(std::exp(-t / 0.007) * std::sin(phase));
    }
    shapeEdges(pop, 0.0005, 0.005);
    track.mix(pop, 0, 0.8, 0.0);

    constexpr double voiceSeconds = 0.42;
    constexpr double humShare = 0.35; // the part of the voice spent on "m" before the mouth opens
    Mono voice(frames(voiceSeconds), 0.0f);
    BandPass lowFormant;
    BandPass highFormant;
    phase = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double x = double(i) / double(voice.size());
        const double open = std::clamp((x - humShare) / (1.0 - humShare), 0.0, 1.0);
        const double pitch = 330.0 + 170.0 * std::sin(0.5 * Pi * std::min(1.0, x * 1.4));
        phase += 2.0 * Pi * pitch / SampleRate;
        // A few harmonics of a voice-like source; the formants shape them into "m" and then "ah".
        double source = 0.0;
        for (int h = 1; h <= 12; ++h)
            source += std::sin(h * phase) / h;
        const double low = lowFormant.process(source, 300.0 + 500.0 * open, 3.0);
        const double high = highFormant.process(source, 1000.0 + 300.0 * open, 5.0);
        const double envelope = (0.5 + 0.5 * open) * std::sin(Pi * std::min(1.0, x * 1.1));
        voice[i] = float(envelope * (low + 0.6 * open * high));
    }
    shapeEdges(voice, 0.01, 0.06);
    track.mix(voice, frames(popSeconds * 0.6), 1.2, 0.0);
}

} // namespace

EffectTrack composeEffects()
{
    // Each segment is its sound plus enough silence that the game's early cut never clips it.
    struct Segment {
        int lengthMs;
        double peak;
        std::function<void(StereoTrack&)> render;
    };
    const std::array<Segment, EffectCount> segments = {{
        {250, ClickPeak, addClick},
        {450, PageTurnPeak, addPageTurn},
        {1300, ChimePeak, addAboutChime},
        {400, ShutterPeak, addShutter},
        {650, RattlePeak, addDiceRattle},
        {650, KissPeak, addKiss},
    }};

    std::array<int, EffectCount + 1> boundaries{};
    for (int i = 0; i < EffectCount; ++i)
        boundaries[i + 1] = boundaries[i] + segments[i].lengthMs;

    const auto toFrames = [](int ms) { return frames(double(ms) / MillisecondsPerSecond); };
    EffectTrack result{StereoTrack(toFrames(boundaries.back())), boundaries};
    for (int i = 0; i < EffectCount; ++i) {
        StereoTrack sound(toFrames(segments[i].lengthMs));
        segments[i].render(sound);
        sound.normalise(segments[i].peak);
        result.track.mix(sound.left, toFrames(boundaries[i]), 1.0, -1.0);
        result.track.mix(sound.right, toFrames(boundaries[i]), 1.0, 1.0);
    }
    return result;
}

} // namespace velmora::soundgen
