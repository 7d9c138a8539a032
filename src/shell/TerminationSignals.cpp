/*
 * Turns termination signals into an ordinary callback on the event loop. The handler only writes a
 * byte to one end of g_signalPipe; the notifier on the other end runs the callback, free of the
 * limits on signal handlers. The pair is global because a handler receives no object, so one
 * instance may live at a time.
 */
#include "shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::array TerminationSignalNumbers { SIGTERM, SIGHUP, SIGINT };

// Both ends of the pipe from the signal handler to the event loop; -1 while no instance lives.
int g_signalPipe[2] = { -1, -1 };

extern "C" void WriteSignalByte(int)
{
    const char byte = 1;
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, sizeof byte);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : m_onSignal(std::move(onSignal))
{
    // Non-blocking ends keep the handler from waiting on a full pipe and let the read loop end
    // once it is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        std::perror("velmora: no pipe for termination signals; they end the game without saving");
        return;
    }
    m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(g_signalPipe[1], bytes, sizeof bytes) > 0) { }
        if (m_onSignal)
            m_onSignal();
    });
    struct sigaction action { };
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : TerminationSignalNumbers)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // Default handling comes back before the ends close, so later signals do not write to a closed
    // descriptor.
    for (const int number : TerminationSignalNumbers)
        std::signal(number, SIG_DFL);
    for (int& end : g_signalPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

} // namespace velmora
