/*
 * Builds sounds as mono float buffers and adds them into a stereo track. struckBar sums decaying
 * sines, and marimba and glockenspiel are presets of it; Noise through a BandPass gives the airy
 * sounds. Mixing does not limit the sum, so normalise belongs after the last mix, with fadeEnds
 * after that, as in composeMusic(). Noise and BandPass carry state from sample to sample, so a new
 * sound needs a fresh filter.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace velmora::soundgen {

namespace {

constexpr double MiddleA = 440.0;
constexpr int MiddleANote = 69;
constexpr int SemitonesPerOctave = 12;
// Each partial above the fundamental decays this much faster per unit of its ratio.
constexpr double PartialDecaySpeedUp = 0.9;
constexpr double StrikeAttackSeconds = 0.002;
constexpr double StrikeReleaseSeconds = 0.03;

} // namespace

int frames(double seconds)
{
    return int(std::lround(seconds * SampleRate));
}

double noteHz(double midiNote)
{
    return MiddleA * std::pow(2.0, (midiNote - MiddleANote) / SemitonesPerOctave);
}

void StereoTrack::mix(const Mono& sound, int start, double gain, double pan)
{
    // Constant-power panning keeps a sound equally loud wherever it sits.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
    // Pan 0 gives each side about 0.707 of the gain; -1 puts everything left, which lets
    // composeEffects() copy a finished channel across at full level.
    const double leftGain = gain * std::cos(angle);
    const double rightGain = gain * std::sin(angle);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const long frame = long(start) + long(i);
        if (frame < 0 || frame >= frameCount())
            continue;
        left[frame] += float(sound[i] * leftGain);
        right[frame] += float(sound[i] * rightGain);
    }
}

void StereoTrack::normalise(double peak)
{
    float loudest = 0.0f;
    for (const Mono* channel : {&left, &right})
        for (const float s : *channel)
            loudest = std::max(loudest, std::abs(s));
    // A silent track has no peak to scale from and would divide by zero.
    if (loudest == 0.0f)
        return;
    const double scale = peak / loudest;
    for (Mono* channel : {&left, &right})
        for (float& s : *channel)
            s = float(s * scale);
}

void StereoTrack::fadeEnds(int rampFrames)
{
    // Half the track at most, so that the two ramps never overlap.
    const int n = std::min(rampFrames, frameCount() / 2);
    for (int i = 0; i < n; ++i) {
        const float g = float(i) / float(n);
        for (Mono* channel : {&left, &right}) {
            (*channel)[i] *= g;
            (*channel)[channel->size() - 1 - i] *= g;
        }
    }
}

double Noise::next()
{
    // Zero would stay zero under these shifts; the constructor replaces a zero seed, and no other
    // state leads to it.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return double(m_state) / double(UINT32_MAX) * 2.0 - 1.0;
}

double BandPass::process(double in, double centreHz, double q)
{
    // Worked out again for each sample because the centre may move; it must lie between 0 and
    // 22050 Hz, with q above zero, for the filter to stay stable.
    const double w = 2.0 * Pi * centreHz / SampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0;
    const double a2 = (1.0 - alpha) / a0;
    const double out = b0 * in + b2 * m_x2 - a1 * m_y1 - a2 * m_y2;
    m_x2 = m_x1;
    m_x1 = in;
    m_y2 = m_y1;
    m_y1 = out;
    return out;
}

// `levels` needs an entry for each one in `ratios`, since both are read with the same index.
Mono struckBar(double hz, double lengthSeconds, double decaySeconds, const std::vector<double>& ratios,
               const std::vector<double>& levels)
{
    Mono sound(frames(lengthSeconds), 0.0f);
    for (std::size_t p = 0; p < ratios.size(); ++p) {
        const double partialHz = hz * ratios[p];
        // A partial at or above 22050 Hz would fold back as a false lower tone: a glockenspiel
        // note at 2637 Hz loses its 8.93 partial, about 23550 Hz.
        if (partialHz >= SampleRate / 2.0)
            continue;
        // For the marimba's 3.93 partial this is 0.32 / 3.637, about 0.088 s.
        const double decay = decaySeconds / (1.0 + PartialDecaySpeedUp * (ratios[p] - 1.0));
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const double t = double(i) / SampleRate;
            sound[i] += float(levels[p] * std::exp(-t / decay) * std::sin(2.0 * Pi * partialHz * t));
        }
    }
    shapeEdges(sound, StrikeAttackSeconds, StrikeReleaseSeconds);
    return sound;
}

Mono marimba(double hz, double lengthSeconds)
{
    return struckBar(hz, lengthSeconds, 0.32, {1.0, 3.93, 9.2}, {1.0, 0.28, 0.06});
}

Mono glockenspiel(double hz, double lengthSeconds)
{
    return struckBar(hz, lengthSeconds, 0.9, {1.0, 2.76, 5.40, 8.93}, {1.0, 0.35, 0.15, 0.06});
}

void shapeEdges(Mono& sound, double attackSeconds, double releaseSeconds)
{
    const int n = int(sound.size());
    // A sound shorter than a ramp gets a steeper one over its whole length; a ramp of zero frames
    // skips its loop, so nothing divides by zero.
    const int attack = std::min(frames(attackSeconds), n);
    const int release = std::min(frames(releaseSeconds), n);
    for (int i = 0; i < attack; ++i)
        sound[i] *= float(i) / float(attack);
    for (int i = 0; i < release; ++i)
        sound[n - 1 - i] *= float(i) / float(release);
}

} // namespace velmora::soundgen
