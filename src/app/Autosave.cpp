#include "app/Autosave.h"

#include "app/SavedSettings.h"

namespace velmora {

Autosave::Autosave(Clock& clock, const GameState& state)
    : m_state(state)
    , m_timer(clock, CheckIntervalMs)
{
    m_timer.onTimer = [this] { AutosaveTimerTimer(); };
}

void Autosave::Start()
{
    m_written = SavedValuesOf(m_state);
    m_timer.setEnabled(true);
}

void Autosave::AutosaveTimerTimer()
{
    std::vector<double> now = SavedValuesOf(m_state);
    if (now == m_written)
        return;
    SaveSettings(m_state);
    m_written = std::move(now);
}

} // namespace velmora
