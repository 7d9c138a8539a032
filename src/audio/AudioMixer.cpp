/*
 * Adds the attached players into a cleared buffer and clips only the finished sum. Before the
 * ceiling changes, the catch-up step runs, so frames already due keep the old one.
 */
#include "audio/AudioMixer.h"

#include "audio/MediaPlayer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void AudioMixer::render(std::span<float> out)
{
    std::fill(out.begin(), out.end(), 0.0f);
    for (MediaPlayer* player : m_players)
        player->mixInto(out);
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

bool AudioMixer::isSilent() const
{
    return std::none_of(m_players.begin(), m_players.end(), [](const MediaPlayer* p) { return p->m_playing; });
}

void AudioMixer::setCeiling(float ceiling)
{
    catchUp();
    // NaN is caught first because std::clamp would hand it back unchanged.
    m_ceiling = std::isnan(ceiling) ? 0.0f : std::clamp(ceiling, 0.0f, 1.0f);
}

void AudioMixer::catchUp()
{
    if (!m_catchUp || m_catchingUp)
        return;
    // A catch-up step that comes back here finds the flag set and returns, instead of recursing.
    m_catchingUp = true;
    m_catchUp();
    m_catchingUp = false;
}

void AudioMixer::attach(MediaPlayer* player)
{
    m_players.push_back(player);
}

void AudioMixer::detach(MediaPlayer* player)
{
    std::erase(m_players, player);
}

} // namespace velmora
