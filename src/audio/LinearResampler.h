#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// Turns interleaved stereo float frames at a file's rate into 16-bit stereo frames at the output rate, chunk by
// chunk, interpolating linearly between neighbouring source frames. Equal rates copy frames unchanged.
class LinearResampler {
public:
    // `maxFrames` bounds the output, so a hostile file cannot make us allocate without end.
    LinearResampler(int sourceRate, int targetRate, std::int64_t maxFrames);

    // Starts over at output frame `frame` with no output kept: the next source frame pushed must be the one
    // sourceFrameOf(frame) names. The frames made from there on are those a run from the start makes there.
    void restartAt(std::int64_t frame);
    // The source frame that output frame `frame` is made from (with the one after it).
    std::int64_t sourceFrameOf(std::int64_t frame) const { return frame * m_sourceRate / m_targetRate; }
    // Output frames made since the start.
    std::int64_t emittedFrames() const { return m_emitted; }
    // How many output frames a run over `sourceFrames` source frames makes, known without making them: each output
    // frame starts in a source frame, so the count is sourceFrames × targetRate / sourceRate rounded up.
    static std::int64_t outputFrameCount(std::int64_t sourceFrames, int sourceRate, int targetRate);

    // Takes the next source frames; false once the output would grow past `maxFrames`.
    bool push(std::span<const float> stereoFrames);
    // Emits the frames that fall after the last source frame; false past `maxFrames`.
    bool finish();

    // Replaces `out` with the output so far, interleaved stereo, and leaves the resampler's output empty; the two
    // swap their memory, so a stream read piece by piece allocates nothing once under way.
    void takeInto(std::vector<std::int16_t>& out)
    {
        out.clear();
        out.swap(m_output);
    }

private:
    // Emits output frames while the source frame each one starts in is below `limit`.
    bool emitBelow(std::int64_t limit);
    const float* sourceFrame(std::int64_t index) const;

    std::int64_t m_sourceRate;
    std::int64_t m_targetRate;
    std::int64_t m_maxFrames;
    std::int64_t m_sourceFrames = 0; // source frames taken so far
    std::int64_t m_emitted = 0;      // output frames made so far
    std::span<const float> m_chunk;  // the chunk being taken
    std::int64_t m_chunkStart = 0;   // source index of the chunk's first frame
    float m_previous[2] = {0.0f, 0.0f}; // the last frame of the chunk before
    std::vector<std::int16_t> m_output;
};

// One float sample in -1..1 as a 16-bit sample; out-of-range values are clipped and NaN becomes silence.
std::int16_t toPcm16(double sample);

} // namespace velmora
