#pragma once

#include "audio/AudioResult.h"
#include "audio/LinearResampler.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct sf_private_tag;

namespace velmora {

// The longest sound we play: a longer file is refused rather than read through at length to check it.
inline constexpr std::int64_t kMaxClipSeconds = 600;

// A sound file (WAV, FLAC, Ogg, … whatever libsndfile reads) played from the disk rather than held in memory: read in
// the output format a piece at a time as it plays. Mono is played on both sides, extra channels beyond two are
// dropped, other rates are converted. A stretch read from any frame holds exactly the frames a reading from the
// start would give there, so positions and seeks stay exact.
class AudioFileDecoder {
public:
    // Opens the file and reads it through once, to learn its length and to refuse a missing, unreadable, damaged or
    // overlong file with its reason in `result`; null then. Never throws.
    static std::unique_ptr<AudioFileDecoder> open(const QString& path, AudioResult& result);
    ~AudioFileDecoder();
    AudioFileDecoder(const AudioFileDecoder&) = delete;
    AudioFileDecoder& operator=(const AudioFileDecoder&) = delete;

    // The length in frames of the output rate.
    std::int64_t frameCount() const { return m_frameCount; }

    // Fills `out` (interleaved stereo) with the frames from `first` on and returns how many it wrote: fewer than
    // asked only at the end, or where the file can no longer be read as it was when opened.
    std::int64_t read(std::int64_t first, std::span<std::int16_t> out);

private:
    explicit AudioFileDecoder(const QString& path);
    // Opens the file for reading from its first frame; false with the reason in `result`.
    bool openFile(AudioResult& result);
    // Reads the whole file to count its frames; false with the reason in `result`.
    bool measure(AudioResult& result);
    // Positions the file and the resampler so that the next frame made is output frame `frame`.
    bool restartAt(std::int64_t frame);
    // Makes the next piece of output; false once the file has nothing more to give.
    bool decodeMore();
    // Reads the next chunk of the file as stereo frames into m_stereo; 0 at the end of the data or on an error.
    std::int64_t readChunk();

    struct SndfileCloser {
        void operator()(sf_private_tag* sound) const;
    };

    QFile m_file;
    std::unique_ptr<sf_private_tag, SndfileCloser> m_sound;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::int64_t m_frameCount = 0;
    LinearResampler m_resampler { 1, 1, 0 }; // made anew once the file's rate, and then its length, are known
    std::vector<float> m_samples; // one chunk as the file holds it
    std::vector<float> m_stereo; // the same chunk as left/right pairs
    std::vector<std::int16_t> m_made; // output made but not yet read
    std::size_t m_madeRead = 0; // samples of m_made already read
    std::int64_t m_nextFrame = -1; // the output frame that m_made holds next; -1 when not positioned
    bool m_fileEnded = false;
};

} // namespace velmora
