#include "Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace velmora::soundgen {

namespace {

constexpr double BeatsPerMinute = 120.0;
constexpr double EighthSeconds = 60.0 / BeatsPerMinute / 2.0;
constexpr int EighthsPerBar = 8;
constexpr double BarSeconds = EighthSeconds * EighthsPerBar;
constexpr int Bars = 16;

// The melody, one bar per string: note names with octave, ":" and a length in eighths; "r" is a rest.
const std::array<const char*, Bars> Melody = {
    "E5:1 G5:1 C6:2 B5:1 C6:1 G5:2",
    "A5:1 G5:1 E5:2 C5:2 E5:2",
    "F5:1 A5:1 C6:2 A5:1 F5:1 A5:2",
    "G5:1 A5:1 B5:2 D6:2 r:2",
    "C6:1 B5:1 C6:1 G5:1 E5:2 G5:2",
    "A5:1 B5:1 C6:2 E6:2 C6:2",
    "D6:1 C6:1 A5:2 F5:2 A5:2",
    "G5:1 F5:1 E5:1 D5:1 B4:2 r:2",
    "A5:2 C6:2 F6:3 E6:1",
    "D6:2 B5:2 G5:3 A5:1",
    "B5:2 G5:1 E5:1 B5:2 G5:2",
    "A5:1 C6:1 E6:2 D6:1 C6:1 A5:2",
    "F5:1 A5:1 C6:1 F6:1 E6:2 C6:2",
    "D6:1 B5:1 G5:1 B5:1 D6:2 G6:2",
    "E6:2 C6:1 G5:1 E5:2 C6:2",
    // The turnaround: up the dominant seventh and stop on B, which leans into the opening E.
    "G5:1 B5:1 D6:1 F6:1 D6:2 B5:1 r:1",
};

// One chord per bar, as MIDI notes of the pad; the first is the bass root.
const std::array<std::array<int, 4>, Bars> Chords = {{
    {48, 60, 64, 67}, {45, 60, 64, 69}, {41, 60, 65, 69}, {43, 59, 62, 67},
    {48, 60, 64, 67}, {45, 60, 64, 69}, {38, 62, 65, 69}, {43, 59, 62, 67},
    {41, 60, 65, 69}, {43, 59, 62, 67}, {40, 59, 64, 67}, {45, 60, 64, 69},
    {41, 60, 65, 69}, {43, 59, 62, 67}, {48, 60, 64, 67}, {43, 59, 62, 65},
}};

// Levels and places in the stereo picture.
constexpr double MarimbaGain = 0.55;
constexpr double MarimbaPan = 0.15;
constexpr double GlockGain = 0.16;
constexpr double GlockPan = -0.25;
constexpr double GlockOctave = 12.0;
constexpr double PadGain = 0.07;
constexpr double PadDetuneCents = 6.0;
constexpr double PadAttackSeconds = 0.25;
constexpr double PadReleaseSeconds = 0.35;
constexpr double BassGain = 0.32;
constexpr double KickGain = 0.35;
constexpr double ShakerGain = 0.05;
constexpr double ShakerPan = -0.35;
constexpr double ClapGain = 0.07;
constexpr double ClapPan = 0.2;
// A struck note rings on past its written length by this factor, then dies away.
constexpr double RingFactor = 1.6;
constexpr double MasterPeak = 0.85;
constexpr double EndRampSeconds = 0.02;

int noteNumber(const std::string& name)
{
    static const std::array<int, 7> semitoneOfLetter = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    const int letter = semitoneOfLetter[name[0] - 'A'];
    const int octave = name.back() - '0';
    const int accidental = name.size() == 3 ? (name[1] == '#' ? 1 : -1) : 0;
    return (octave + 1) * 12 + letter + accidental;
}

double barStart(int bar)
{
    return bar * BarSeconds;
}

void addMelody(StereoTrack& track)
{
    for (int bar = 0; bar < Bars; ++bar) {
        std::istringstream tokens(Melody[bar]);
        std::string token;
        int eighth = 0;
        while (tokens >> token) {
            const auto colon = token.find(':');
            const int length = std::stoi(token.substr(colon + 1));
            const std::string name = token.substr(0, colon);
            if (name != "r") {
                const int note = noteNumber(name);
                const double start = barStart(bar) + eighth * EighthSeconds;
                // The very last notes are damped at the end of the track, so the loop starts from silence.
                const double ring = std::min(length * EighthSeconds * RingFactor, Bars * BarSeconds - start);
                track.mix(marimba(noteHz(note), ring), frames(start), MarimbaGain, MarimbaPan);
                track.mix(glockenspiel(noteHz(note + GlockOctave), ring), frames(start), GlockGain, GlockPan);
            }
            eighth += length;
        }
    }
}

// A warm, slowly breathing chord: two slightly detuned sines per note, spread left and right.
Mono padTone(double hz, double cents)
{
    Mono sound(frames(BarSeconds), 0.0f);
    const double detuned = hz * std::pow(2.0, cents / 1200.0);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / SampleRate;
        sound[i] = float(std::sin(2.0 * Pi * detuned * t) + 0.2 * std::sin(4.0 * Pi * detuned * t));
    }
    shapeEdges(sound, PadAttackSeconds, PadReleaseSeconds);
    return sound;
}

Mono bassTone(double hz, double lengthSeconds)
{
    Mono sound(frames(lengthSeconds), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / SampleRate;
        sound[i] = float(std::exp(-t / 0.45) * (std::sin(2.0 * Pi * hz * t) + 0.3 * std::sin(4.0 * Pi * hz * t)));
    }
    shapeEdges(sound, 0.005, 0.05);
    return sound;
}

void addChords(StereoTrack& track)
{
    for (int bar = 0; bar < Bars; ++bar) {
        const int start = frames(barStart(bar));
        for (std::size_t n = 1; n < Chords[bar].size(); ++n) {
            const double hz = noteHz(Chords[bar][n]);
            track.mix(padTone(hz, PadDetuneCents), start, PadGain, -0.6);
            track.mix(padTone(hz, -PadDetuneCents), start, PadGain, 0.6);
        }
        const double root = noteHz(Chords[bar][0]);
        track.mix(bassTone(root, 2 * 4 * EighthSeconds * 0.45), start, BassGain, 0.0);
        track.mix(bassTone(root, 2 * 4 * EighthSeconds * 0.45), frames(barStart(bar) + 4 * EighthSeconds), BassGain,
                  0.0);
    }
}

// A soft kick: a sine that drops from 110 Hz to 50 Hz as it fades.
Mono kick()
{
    Mono sound(frames(0.16), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double hz = 50.0 + 60.0 * std::exp(-t / 0.03);
        phase += 2.0 * Pi * hz / SampleRate;
        sound[i] = float(std::exp(-t / 0.05) * std::sin(phase));
    }
    shapeEdges(sound, 0.002, 0.02);
    return sound;
}

// Band-passed noise with a fast decay: a shaker at a high centre, a soft clap lower down.
Mono noiseHit(Noise& noise, double lengthSeconds, double decaySeconds, double centreHz, double q)
{
    Mono sound(frames(lengthSeconds), 0.0f);
    BandPass filter;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = double(i) / SampleRate;
        sound[i] = float(std::exp(-t / decaySeconds) * filter.process(noise.next(), centreHz, q));
    }
    shapeEdges(sound, 0.001, 0.01);
    return sound;
}

void addBeat(StereoTrack& track)
{
    Noise noise(0x5eed1u);
    const Mono kickSound = kick();
    for (int bar = 0; bar < Bars; ++bar) {
        for (int eighth = 0; eighth < EighthsPerBar; ++eighth) {
            const int start = frames(barStart(bar) + eighth * EighthSeconds);
            if (eighth % 4 == 0)
                track.mix(kickSound, start, KickGain, 0.0);
            if (eighth % 4 == 2)
                track.mix(noiseHit(noise, 0.12, 0.03, 1800.0, 1.2), start, ClapGain, ClapPan);
            const double accent = eighth % 2 == 0 ? 1.0 : 0.6;
            track.mix(noiseHit(noise, 0.06, 0.012, 7000.0, 1.5), start, ShakerGain * accent, ShakerPan);
        }
    }
}

} // namespace

StereoTrack composeMusic()
{
    StereoTrack track(frames(Bars * BarSeconds));
    addChords(track);
    addBeat(track);
    addMelody(track);
    track.normalise(MasterPeak);
    track.fadeEnds(frames(EndRampSeconds));
    return track;
}

} // namespace velmora::soundgen
