#pragma once

#include <QString>

namespace velmora {

class GameContext;

// Ticks of WarningTimer a message stays fully visible, by kind of message.
inline constexpr int WarningTicksStandard = 50;

// The game's one message channel: a speech bubble on the tool layer that stays for a number of WarningTimer ticks,
// then fades out. Holds nothing of its own; the clock of a message lives in the GameState.
class WarningCallout {
public:
    explicit WarningCallout(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds WarningTimer to WarningTimerTimer for the life of `context`.
    static void Bind(const GameContext& context);
    // Shows `text` at full opacity on top of the tool layer and (re)starts its count of `ticks` ticks.
    void ShowWarning(const QString& text, int ticks) const;
    // One tick of WarningTimer: counts, fades by one step after the duration, hides once nearly transparent.
    void WarningTimerTimer() const;
    // Hides the callout and stops its timer without waiting for the fade.
    void HideWarning() const;

private:
    const GameContext& m_context;
};

} // namespace velmora
