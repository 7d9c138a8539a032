/*
 * Blocks the caller in a local event loop until a single-shot timer quits it.
 */
#include "EventLoop.h"

#include <QEventLoop>
#include <QTimer>

namespace velmora::bench {

void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace velmora::bench
