/*
 * Compares the current values with the last written ones on each timer tick and saves only when
 * they differ.
 */
#include "app/Autosave.h"

#include "app/SavedSettings.h"
#include "game/GameContext.h"

namespace velmora {

Autosave::Autosave(const GameContext& context)
    : m_context(context)
    , m_timer(context.clock, CheckIntervalMs)
{
    m_timer.onTimer = [this] { AutosaveTimerTimer(); };
}

void Autosave::Start()
{
    // This baseline keeps the first tick from saving values unchanged since the start.
    m_written = SavedValuesOf(m_context.state);
    m_timer.setEnabled(true);
}

void Autosave::AutosaveTimerTimer()
{
    std::vector<double> now = SavedValuesOf(m_context.state);
    if (now == m_written)
        return;
    SaveSettings(m_context);
    m_written = std::move(now);
}

} // namespace velmora
