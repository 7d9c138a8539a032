#pragma once

#include "audio/AudioResult.h"
#include "audio/LinearResampler.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct sf_private_tag;

namespace velmora {

// What a sound's header must say for us to play it; anything beyond is a damaged or hostile file, refused before a
// single sample is decoded. The longest sound is ten minutes.
inline constexpr std::int64_t kMaxClipSeconds = 600;
inline constexpr int kMaxSoundChannels = 8;
inline constexpr int kMinSoundSampleRate = 8'000;
inline constexpr int kMaxSoundSampleRate = 192'000;

// Where a decoder reads its bytes from; defined beside the decoder.
struct AudioSource;

// A sound file (WAV, FLAC, Ogg, … whatever libsndfile reads) played from the disk rather than held in memory: read in
// the output format a piece at a time as it plays. Mono is played on both sides, extra channels beyond two are
// dropped, other rates are converted. A stretch read from any frame holds exactly the frames a reading from the
// start would give there, so positions and seeks stay exact.
class AudioFileDecoder {
public:
    // Opens the file and reads its header, refusing a missing file, anything that is not a regular file, and a
    // header that cannot be read or says something absurd (channels, rate, length), with the reason in `result`;
    // null then. Never waits on the file, never decodes a sample and never throws.
    static std::unique_ptr<AudioFileDecoder> open(const QString& path, AudioResult& result);
    // The same for a sound held in memory.
    static std::unique_ptr<AudioFileDecoder> openBytes(const QByteArray& bytes, AudioResult& result);
    ~AudioFileDecoder();
    AudioFileDecoder(const AudioFileDecoder&) = delete;
    AudioFileDecoder& operator=(const AudioFileDecoder&) = delete;

    // The length in frames of the output rate.
    std::int64_t frameCount() const { return m_frameCount; }

    // Fills `out` (interleaved stereo) with the frames from `first` on and returns how many it wrote: fewer than
    // asked only at the end, or where the file holds less than its header said or can no longer be read as it was
    // when opened. Decodes only what it is asked for.
    std::int64_t read(std::int64_t first, std::span<std::int16_t> out);

private:
    explicit AudioFileDecoder(std::unique_ptr<AudioSource> source);
    static std::unique_ptr<AudioFileDecoder> openSource(std::unique_ptr<AudioSource> source, AudioResult& result);
    // Reads and checks the header and learns the length from it; false with the reason in `result`.
    bool openSound(AudioResult& result);
    // Positions the file and the resampler so that the next frame made is output frame `frame`.
    bool restartAt(std::int64_t frame);
    // Puts the freshly opened file at source frame `source`; false when it cannot get there.
    bool seekSource(std::int64_t source);
    // Closes the sound and opens it again from its first byte; false when it no longer opens.
    bool reopen();
    // Makes the next piece of output; false once the file has nothing more to give.
    bool decodeMore();
    // Reads the next chunk of the file as stereo frames into m_stereo; 0 at the end of the data or on an error.
    std::int64_t readChunk();

    struct SndfileCloser {
        void operator()(sf_private_tag* sound) const;
    };

    std::unique_ptr<AudioSource> m_source;
    std::unique_ptr<sf_private_tag, SndfileCloser> m_sound;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::int64_t m_frameCount = 0;
    LinearResampler m_resampler { 1, 1, 0 }; // made anew once the file's rate and length are known
    std::vector<float> m_samples; // one chunk as the file holds it
    std::vector<float> m_stereo; // the same chunk as left/right pairs
    std::vector<std::int16_t> m_made; // output made but not yet read
    std::size_t m_madeRead = 0; // samples of m_made already read
    std::int64_t m_nextFrame = -1; // the output frame that m_made holds next; -1 when not positioned
    bool m_fileEnded = false;
    bool m_atFileStart = false; // opened and not read or moved since
};

} // namespace velmora
