#pragma once

#include "audio/AudioFileDecoder.h"
#include "audio/AudioResult.h"
#include "platform/MediaTime.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velmora {

class AudioMixer;

// A player of one sound file, heard through the mixer it belongs to; the sound is read from the file as it plays, not
// held in memory. Positions are exact to the frame: it moves on only by the frames the mixer renders for it. A player
// with no sound loaded reports 0 for both times and ignores position writes.
class MediaPlayer {
public:
    explicit MediaPlayer(AudioMixer& mixer);
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Opens the file, checking its header, and sets the position to 0, stopped. On failure the
    // player is left empty and the result says why; the volume is kept either way.
    AudioResult setFileName(const QString& path);
    // The path last given to setFileName.
    QString fileName() const { return m_fileName; }

    // The position; a player that has played to the end reports its duration.
    MediaTime currentTime() const;
    // Moves to `time`, clamped to 0 … duration; ignored while empty. Whether it plays does not change.
    void setCurrentTime(MediaTime time);
    // The length of the loaded sound, 0 while empty.
    MediaTime duration() const;

    float volume() const { return m_volume; }
    // Sets the gain, clamped to 0 … 1 (NaN counts as 0); it applies from the next rendered frame.
    void setVolume(float volume);

    float fade() const { return m_fade; }
    // Sets a second gain over the volume, clamped to 0 … 1 (NaN counts as 0), for fading the sound out and back in
    // without touching the volume the game keeps; 1 unless set.
    void setFade(float fade);

    // Plays on from the position; at the end it stops there by itself.
    void play();
    // Halts where it is; the position stays.
    void stop();
    bool isPlaying() const;

private:
    friend class AudioMixer;
    // Adds this player's next frames, at its volume, to `out` (interleaved stereo) and moves on by what it played.
    void mixInto(std::span<float> out);
    // The length of the loaded sound in frames, 0 while empty.
    std::int64_t frameCount() const;

    AudioMixer& m_mixer;
    QString m_fileName;
    std::unique_ptr<AudioFileDecoder> m_sound;
    std::vector<std::int16_t> m_read; // the frames read for one mix
    std::int64_t m_position = 0; // in frames of the output rate
    float m_volume = 1.0f;
    float m_fade = 1.0f;
    bool m_playing = false;
};

} // namespace velmora
