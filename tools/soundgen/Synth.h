#pragma once

#include <cstdint>
#include <vector>

namespace velmora::soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

// Seconds to a whole number of frames.
int frames(double seconds);
// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midiNote);

// Mono sound under construction; one float per frame, nominally -1 to 1.
using Mono = std::vector<float>;

// Two channels mixed from mono sounds.
struct StereoTrack {
    Mono left;
    Mono right;

    explicit StereoTrack(int frameCount) : left(frameCount, 0.0f), right(frameCount, 0.0f) {}
    int frameCount() const { return int(left.size()); }
    // Mixes `sound` in from frame `start` at `gain`, placed by `pan` (-1 left, 0 centre, 1 right); anything past the
    // end of the track is dropped.
    void mix(const Mono& sound, int start, double gain, double pan);
    // Scales the whole track so its loudest sample reaches `peak`.
    void normalise(double peak);
    // Ramps the first and last `rampFrames` frames from and to silence, so the ends never click.
    void fadeEnds(int rampFrames);
};

// A tiny deterministic noise source; the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 1u) {}
    // White noise, -1 to 1.
    double next();

private:
    std::uint32_t m_state;
};

// A two-pole band-pass filter (constant peak gain) whose centre may move from sample to sample.
class BandPass {
public:
    // Filters one sample with the given centre frequency and quality.
    double process(double in, double centreHz, double q);

private:
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// A struck bar: a decaying set of partials. `ratios` and `levels` describe the partials, `decaySeconds` the
// time in which the fundamental falls to a third; upper partials die faster. Ends in silence after `lengthSeconds`.
Mono struckBar(double hz, double lengthSeconds, double decaySeconds, const std::vector<double>& ratios,
               const std::vector<double>& levels);

// The marimba-like voice of the tune.
Mono marimba(double hz, double lengthSeconds);
// The glockenspiel-like voice: brighter, longer ringing.
Mono glockenspiel(double hz, double lengthSeconds);

// Multiplies the sound by a linear ramp up over `attackSeconds` and down over the last `releaseSeconds`.
void shapeEdges(Mono& sound, double attackSeconds, double releaseSeconds);

} // namespace velmora::soundgen
