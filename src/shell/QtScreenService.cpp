/*
 * Reads orientation and pixel scale from the screen showing the window, looked up anew on each
 * call, so a move to another screen shows in the next answer. Without any screen the answers are
 * UnknownOrientation and a scale of 1.0. The window is held by plain pointer and must outlive the
 * calls.
 */
#include "shell/QtScreenService.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velmora {

namespace {

const QScreen* screenOf(const QWidget* window)
{
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

// Not one of the four named orientations, so the game keeps the one it had.
constexpr int UnknownOrientation = -1;

} // namespace

int QtScreenService::orientation() const
{
    const QScreen* screen = screenOf(m_window);
    if (!screen)
        return UnknownOrientation;
    switch (screen->orientation()) {
    case Qt::PortraitOrientation:
        return static_cast<int>(ScreenOrientation::Portrait);
    case Qt::LandscapeOrientation:
        return static_cast<int>(ScreenOrientation::Landscape);
    case Qt::InvertedPortraitOrientation:
        return static_cast<int>(ScreenOrientation::InvertedPortrait);
    case Qt::InvertedLandscapeOrientation:
        return static_cast<int>(ScreenOrientation::InvertedLandscape);
    // Names no actual direction, so it gets the same answer as a missing screen.
    case Qt::PrimaryOrientation:
        break;
    }
    return UnknownOrientation;
}

double QtScreenService::scale() const
{
    const QScreen* screen = screenOf(m_window);
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace velmora
