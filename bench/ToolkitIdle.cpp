// The floor under the idle figures that is not the game's: an empty window of the form's size whose only work is a
// timer that does nothing, at the interval of the game's audio heartbeat (10 ms) and of the start picture's pulse
// (30 ms); and the same window when each 30 ms tick repaints an area the size of the pulse with one blit. Prints
// "toolkit_idle_10ms_cpu_percent", "toolkit_idle_30ms_cpu_percent" and "toolkit_idle_30ms_repaint_cpu_percent"
// lines for the benchmark table.
#include "EmptyWindowProcess.h"
#include "EventLoop.h"
#include "ProcessUsage.h"
#include "SecondsSince.h"

#include "app/FormDesign.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// As the game's idle figures: time for the window to settle, then ten seconds measured.
constexpr int SettleMs = 2'000;
constexpr int MeasureMs = 10'000;
constexpr int HeartbeatMs = 10;
constexpr int PulseMs = 30;
// The largest area the start picture's pulse repaints at the form's size, in view pixels.
constexpr QRect PulseArea(350, 180, 120, 107);

// Paints the window as the least a pulse tick can paint: one blit of a picture the size of the window, which the
// toolkit clips to the repainted area.
class BlitOnPaint : public QObject {
public:
    explicit BlitOnPaint(QSize size)
        : m_picture(size, QImage::Format_RGB32)
    {
        m_picture.fill(Qt::darkCyan);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QPainter painter(static_cast<QWidget*>(watched));
        painter.drawImage(0, 0, m_picture);
        return true;
    }

private:
    QImage m_picture;
};

// The share of one core the process uses while a precise timer of `intervalMs` runs `tick`.
double CpuPercentWithTimer(int intervalMs, const std::function<void()>& tick)
{
    using namespace velmora::bench;
    // Precise, as the game's clock wakes.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(intervalMs);
    RunEventLoopFor(SettleMs);
    const auto wallBefore = std::chrono::steady_clock::now();
    const double cpuBefore = ProcessCpuSeconds();
    RunEventLoopFor(MeasureMs);
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    return 100 * cpu / SecondsSince(wallBefore);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace velmora::bench;
    EmptyWindowProcess process(argc, argv, velmora::FormDesignClientSize);
    for (const int intervalMs : { HeartbeatMs, PulseMs })
        std::printf("toolkit_idle_%dms_cpu_percent %.3f\n", intervalMs, CpuPercentWithTimer(intervalMs, [] {}));

    QWidget& window = process.window();
    BlitOnPaint painter(window.size());
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.installEventFilter(&painter);
    std::printf("toolkit_idle_%dms_repaint_cpu_percent %.3f\n", PulseMs,
        CpuPercentWithTimer(PulseMs, [&window] { window.repaint(PulseArea); }));
    return 0;
}
