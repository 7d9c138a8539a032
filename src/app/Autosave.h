#pragma once

#include "platform/Clock.h"

#include <vector>

namespace velmora {

class GameContext;

// Keeps the settings file in step with what the player has set: a moment after a change the file is written
// (atomically, as every save is), so a crash, a power cut or a killed process loses at most that moment.
class Autosave {
public:
    // How often the game looks whether anything the file keeps has changed.
    static constexpr int CheckIntervalMs = 1000;

    explicit Autosave(const GameContext& context);

    // Starts watching, taking what the file holds now (just loaded) as saved.
    void Start();
    // One look: writes the settings when something they keep differs from what was last written.
    void AutosaveTimerTimer();

private:
    const GameContext& m_context;
    Timer m_timer;
    std::vector<double> m_written;
};

} // namespace velmora
