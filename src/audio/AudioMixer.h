#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velmora {

class MediaPlayer;

// Mixes every player that belongs to it into one stereo stream at the output rate. Whoever owns the output pulls
// frames with render; the players only move on by the frames rendered.
class AudioMixer {
public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Fills `out` (interleaved stereo, so twice as many values as frames) with the sum of all playing players at
    // their volumes, clipped to -1 … 1, and moves each of them on by what it played.
    void render(std::span<float> out);

    // True while no player is playing: rendering would give silence.
    bool isSilent() const;

    // The loudest any player may sound, as a share of its own volume: a grown-up's ceiling over the players' volumes.
    float ceiling() const { return m_ceiling; }
    // Sets the ceiling, clamped to 0 … 1 (NaN counts as 0); it applies from the next rendered frame.
    void setCeiling(float ceiling);

    // Installs the step that brings the output up to the present before any player is read or changed, so that an
    // output driven by a clock rather than by a device keeps positions exact; an empty function removes it.
    void setCatchUp(std::function<void()> catchUp) { m_catchUp = std::move(catchUp); }
    // Runs the catch-up step, if any; calls made while it runs do nothing.
    void catchUp();

private:
    friend class MediaPlayer;
    void attach(MediaPlayer* player);
    void detach(MediaPlayer* player);

    std::vector<MediaPlayer*> m_players;
    std::function<void()> m_catchUp;
    bool m_catchingUp = false;
    float m_ceiling = 1.0f;
};

} // namespace velmora
