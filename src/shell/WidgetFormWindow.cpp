#include "shell/WidgetFormWindow.h"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace velmora
