#include "audio/LinearResampler.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velmora {

namespace {
constexpr double kPcm16Scale = 32768.0;
constexpr std::size_t kChannels = 2;
} // namespace

std::int16_t toPcm16(double sample)
{
    if (std::isnan(sample))
        return 0;
    const double scaled = std::lrint(std::clamp(sample, -1.0, 1.0) * kPcm16Scale);
    return static_cast<std::int16_t>(std::clamp(scaled, -kPcm16Scale, kPcm16Scale - 1.0));
}

LinearResampler::LinearResampler(int sourceRate, int targetRate, std::int64_t maxFrames)
    : m_sourceRate(std::max(sourceRate, 1))
    , m_targetRate(std::max(targetRate, 1))
    , m_maxFrames(maxFrames)
{
}

std::int64_t LinearResampler::outputFrameCount(std::int64_t sourceFrames, int sourceRate, int targetRate)
{
    const std::int64_t from = std::max(sourceRate, 1);
    const std::int64_t to = std::max(targetRate, 1);
    return (sourceFrames * to + from - 1) / from;
}

void LinearResampler::restartAt(std::int64_t frame)
{
    m_emitted = frame;
    m_sourceFrames = sourceFrameOf(frame);
    m_chunk = {};
    m_chunkStart = m_sourceFrames;
    std::fill(std::begin(m_previous), std::end(m_previous), 0.0f);
    m_output.clear();
}

bool LinearResampler::push(std::span<const float> stereoFrames)
{
    const auto frames = static_cast<std::int64_t>(stereoFrames.size() / kChannels);
    if (frames == 0)
        return true;
    m_chunk = stereoFrames.first(static_cast<std::size_t>(frames) * kChannels);
    m_chunkStart = m_sourceFrames;
    m_sourceFrames += frames;
    // An output frame can be made once the source frame after the one it starts in has arrived.
    const bool ok = emitBelow(m_sourceFrames - 1);
    std::copy_n(m_chunk.end() - kChannels, kChannels, m_previous);
    m_chunk = {};
    return ok;
}

bool LinearResampler::finish()
{
    return emitBelow(m_sourceFrames);
}

const float* LinearResampler::sourceFrame(std::int64_t index) const
{
    // Only the frame just before the chunk is ever needed from earlier chunks; past the end the last frame holds.
    if (index < m_chunkStart || m_chunk.empty())
        return m_previous;
    const auto offset = static_cast<std::size_t>(std::min(index - m_chunkStart, m_sourceFrames - 1 - m_chunkStart));
    return m_chunk.data() + offset * kChannels;
}

bool LinearResampler::emitBelow(std::int64_t limit)
{
    if (m_sourceRate == m_targetRate) {
        // The common case, a file at the output rate: every frame is its own source frame.
        for (; m_emitted < limit; ++m_emitted) {
            if (m_emitted >= m_maxFrames)
                return false;
            const float* frame = sourceFrame(m_emitted);
            for (std::size_t c = 0; c < kChannels; ++c)
                m_output.push_back(toPcm16(frame[c]));
        }
        return true;
    }
    for (;;) {
        const std::int64_t position = m_emitted * m_sourceRate;
        const std::int64_t index = position / m_targetRate;
        if (index >= limit)
            return true;
        if (m_emitted >= m_maxFrames)
            return false;
        const double fraction = static_cast<double>(position % m_targetRate) / static_cast<double>(m_targetRate);
        const float* a = sourceFrame(index);
        const float* b = sourceFrame(index + 1);
        for (std::size_t c = 0; c < kChannels; ++c) {
            // A frame that falls on a source frame is that frame, whatever its neighbour holds (even NaN).
            const double sample = fraction == 0.0 ? a[c] : a[c] + (static_cast<double>(b[c]) - a[c]) * fraction;
            m_output.push_back(toPcm16(sample));
        }
        ++m_emitted;
    }
}

} // namespace velmora
