#pragma once

#include "PlayForm.h"

#include "platform/Clock.h"
#include "platform/ScenePainter.h"

#include <QImage>

#include <functional>

namespace velmora::bench {

// The form in play on a manual clock, painted whole into a picture of the view's size in the pixel format of a
// window's backing store.
class PlayFrames {
public:
    // The form at `view` size, filming with `camera` and following faces with `faces` when they are given.
    explicit PlayFrames(QSize view, CameraDevice* camera = nullptr, FaceTracker* faces = nullptr);

    PlayForm& play() { return m_play; }
    ManualClock& clock() { return m_clock; }
    const QImage& frame() const { return m_frame; }
    int framesPainted() const { return m_framesPainted; }

    // Shows the form and begins play with the help ended and the start's kiss and lips over, then paints the first
    // frame, which fills the painter's caches. False when the default content did not load.
    bool beginStillPlay();
    // Paints one whole frame and returns the seconds it took.
    double paint();
    // Moves the clock on by `ms` in steps of `stepMs`, painting after every step that changed the scene, as the
    // window repaints after the events that changed something.
    void pass(int ms, int stepMs);

    // Called after every painted frame, outside the timed part.
    std::function<void()> afterPaint;

private:
    ManualClock m_clock;
    PlayForm m_play;
    QImage m_frame;
    ScenePainter m_painter;
    quint64 m_paintedRevision = 0;
    int m_framesPainted = 0;
};

} // namespace velmora::bench
