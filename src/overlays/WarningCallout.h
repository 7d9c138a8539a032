#pragma once

#include "game/WarningTicks.h"

#include <QLatin1StringView>
#include <QSizeF>
#include <QString>

namespace velmora {

class GameContext;

// The callout's size for an ordinary message.
inline constexpr QSizeF WarningCalloutSize { 240, 240 };

// A path as a message shows it: the system's separators, and a line may break after each of them, so that a long
// path wraps inside the callout instead of running out of it.
QString BreakablePath(const QString& path);

// The game's one message channel: a speech bubble on the tool layer that stays for a number of WarningTimer ticks,
// then fades out. A message that arrives while another is still fully visible waits for it to fade, so that every
// message is seen. Holds nothing of its own; the clock and the waiting messages live in the GameState.
class WarningCallout {
public:
    explicit WarningCallout(const GameContext& context)
        : m_context(context)
    {
    }

    // Binds WarningTimer to WarningTimerTimer for the life of `context`.
    static void Bind(const GameContext& context);
    // Shows `text` at full opacity on top of the tool layer and (re)starts its count of `ticks` ticks; while another
    // message is fully visible, `text` waits its turn instead (once, however often it is asked for).
    void ShowWarning(const QString& text, int ticks) const;
    // ShowWarning, but only the first time this run that `topic` is told; true when it was told now.
    bool ShowWarningOnce(QLatin1StringView topic, const QString& text, int ticks) const;
    // Shows `text` in a larger callout that never fades, for a fault that ends the game's use; a later message
    // shows over it for its time, and then it comes back.
    void ShowLastingWarning(const QString& text) const;
    // One tick of WarningTimer: counts, fades by one step after the duration, hides once nearly transparent and then
    // shows the next waiting message, if any.
    void WarningTimerTimer() const;
    // Hides the callout, stops its timer and forgets every waiting and lasting message.
    void HideWarning() const;

private:
    void show(const QString& text, int ticks) const;
    void showLasting() const;
    void showNext() const;
    bool messageFullyVisible() const;

    const GameContext& m_context;
};

} // namespace velmora
