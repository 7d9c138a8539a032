/*
 * Runs the form on a manual clock and paints its scene into one reused image, timing each paint.
 * The scene's revision at the last paint is kept, so pass() repaints only after steps that changed
 * it.
 */
#include "PlayFrames.h"

#include "SecondsSince.h"

#include "platform/Scene.h"

#include <QPainter>

#include <algorithm>

namespace velmora::bench {

namespace {

// The start tap's kiss and talking lips are over after this.
constexpr int StartAnimationsMs = 2000;
constexpr int SettleStepMs = 10;

} // namespace

PlayFrames::PlayFrames(QSize view, CameraDevice* camera, FaceTracker* faces)
    : m_play(m_clock, view, camera, faces)
    , m_frame(view, QImage::Format_ARGB32_Premultiplied)
{
}

bool PlayFrames::beginStillPlay()
{
    if (!m_play.show() || !m_play.beginPlay())
        return false;
    pass(StartAnimationsMs, SettleStepMs);
    paint();
    return true;
}

double PlayFrames::paint()
{
    const auto start = std::chrono::steady_clock::now();
    {
        // The painter is destroyed at the end of this block, so finishing the image falls within
        // the measured time.
        QPainter painter(&m_frame);
        m_painter.paint(painter, m_play.scene());
    }
    const double seconds = SecondsSince(start);
    m_paintedRevision = m_play.scene().revision();
    ++m_framesPainted;
    if (afterPaint)
        afterPaint();
    return seconds;
}

void PlayFrames::pass(int ms, int stepMs)
{
    for (int passed = 0; passed < ms; passed += stepMs) {
        // The last step is cut to what is left: 25 ms in steps of 10 advances 10, 10 and 5.
        m_clock.advance(std::min(stepMs, ms - passed));
        m_play.scene().flushDeleted();
        if (m_play.scene().revision() != m_paintedRevision)
            paint();
    }
}

} // namespace velmora::bench
