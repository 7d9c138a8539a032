#pragma once

#include "platform/Animation.h"
#include "platform/Clock.h"
#include "platform/animations/Easing.h"

#include <cstdint>

namespace velmora {

class Node;

// The timing shared by the float, path and bitmap-list animations. A run is driven by a small timer on the game
// clock that ticks only while the animation runs; every value is computed from the clock time elapsed since the
// start, so ticks that come late change nothing but smoothness, and on a manual clock every value is exact.
//
// The animation belongs to a target node and follows the rules the game relies on: starting while the target is
// hidden does nothing at all; a target hidden while running ends the run; an ended run leaves the property exactly
// at its end value (the stop value, or the start value for an inverse or auto-reversed run) and then raises
// OnFinish once. OnFinish may restart, stop or delete the animation.
class TimedAnimation : public Animation {
public:
    // Milliseconds between two frames of a running animation.
    static constexpr int TickIntervalMs = 10;

    TimedAnimation(Clock& clock, Node& target);

    // Starts from the beginning, also when already running; with no delay the first value is set at once. A duration
    // under a millisecond jumps straight to the end and finishes. Does nothing while the target is hidden.
    void start() override;
    // Ends a run early as if its time were up: the property jumps to its end value and OnFinish runs. Does nothing
    // when not running.
    void stop() override;
    // True from start until the end, the delay included.
    bool running() const override { return m_running; }

    bool enabled() const { return m_enabled; }
    // A switch: turning it on starts the animation, turning it off stops it (with the jump to the end). A finished
    // animation stays enabled until switched off, so switching it on again then does nothing.
    void setEnabled(bool on);

    // Seconds one pass takes (an auto-reversed run takes two passes).
    double duration() const { return m_duration; }
    void setDuration(double seconds);
    // Seconds between start and the first change of the property.
    double delay() const { return m_delay; }
    void setDelay(double seconds);
    Interpolation interpolation() const { return m_interpolation; }
    void setInterpolation(Interpolation interpolation) { m_interpolation = interpolation; }
    AnimationType animationType() const { return m_type; }
    void setAnimationType(AnimationType type) { m_type = type; }
    // Runs forward, then back to the start value.
    bool autoReverse() const { return m_autoReverse; }
    void setAutoReverse(bool on) { m_autoReverse = on; }
    // Repeats until stopped; a looping run never finishes by itself.
    bool loop() const { return m_loop; }
    void setLoop(bool on) { m_loop = on; }
    // Runs from the stop value to the start value.
    bool inverse() const { return m_inverse; }
    void setInverse(bool on) { m_inverse = on; }

    Node& target() const { return m_target; }
    Clock& clock() const { return m_timer.clock(); }

protected:
    // Sets the property to `fraction` of its way from the start value (0) to the stop value (1), already eased.
    virtual void applyFraction(double fraction) = 0;
    // Called by start() before the first value is set: capture what a run starts from.
    virtual void prepareRun() { }

private:
    void tick();
    // The eased fraction `ms` after the delay ended.
    double fractionAt(double ms) const;
    // The fraction a run ends on.
    double endFraction() const;
    double durationMs() const { return m_duration * 1000.0; }
    // Puts the property at its end, marks the run over and raises OnFinish; nothing may touch `this` afterwards.
    void finish();

    Node& m_target;
    Timer m_timer;
    std::int64_t m_startedAt = 0;
    bool m_running = false;
    bool m_enabled = false;
    double m_duration = 0.2;
    double m_delay = 0;
    Interpolation m_interpolation = Interpolation::Linear;
    AnimationType m_type = AnimationType::In;
    bool m_autoReverse = false;
    bool m_loop = false;
    bool m_inverse = false;
};

} // namespace velmora
