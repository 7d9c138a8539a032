#include "shell/WidgetFormWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace velmora {

QSize WidgetFormWindow::frameSize() const
{
    if (!m_window)
        return m_designClientSize;
    // Before the window manager has framed the window its frame is its client area.
    const QSize frame = m_window->frameGeometry().size();
    return frame.isValid() ? frame : m_window->size();
}

QSize WidgetFormWindow::clientSize() const
{
    return m_window ? m_window->size() : m_designClientSize;
}

QSize WidgetFormWindow::screenSize() const
{
    const QScreen* screen = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void WidgetFormWindow::moveTo(QPoint topLeft)
{
    if (m_window)
        m_window->move(topLeft);
}

void WidgetFormWindow::requestClose()
{
    if (m_window)
        m_window->close();
}

bool WidgetFormWindow::isFullScreen() const
{
    return m_window && m_window->isFullScreen();
}

void WidgetFormWindow::showFullScreen()
{
    if (m_window)
        m_window->showFullScreen();
}

void WidgetFormWindow::showNormalSized(QSize clientSize)
{
    if (!m_window)
        return;
    m_window->showNormal();
    m_window->resize(clientSize);
}

double WidgetFormWindow::captionHeight() const
{
    if (!m_window)
        return 0;
    // The frame's extra height above the drawing area, less the bottom border, which is as thick as a side one.
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    const int side = client.x() - frame.x();
    return std::max(0, client.y() - frame.y() - side);
}

} // namespace velmora
