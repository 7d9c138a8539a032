/*
 * Joins the scene, the clock, the pointer router and the game host to one Qt widget. A scene
 * change only raises a pending flag; the changed region is taken later, by a queued call or
 * straight after the clock's ticks, and whichever comes first lowers the flag. Mouse events go
 * through the router and then refresh the cursor, while keys, sizes, the first show and the close
 * request go to the host if one is set. Handlers that call the host flush the scene's deleted
 * nodes only after it has returned.
 */
#include "shell/GameWindow.h"

#include "platform/DirtyRegion.h"
#include "platform/GameHost.h"
#include "platform/Scene.h"
#include "shell/RealClock.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace velmora {

namespace {

// Other buttons give no value; the mouse handlers then leave the router out but still refresh the
// cursor.
std::optional<MouseButton> sceneButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

std::optional<GameKey> gameKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // A Ctrl combination not matched here falls through to the plain keys below, so Ctrl+Enter
    // still counts as Enter, while Ctrl+Shift+S gives nothing.
    if (modifiers.testFlag(Qt::ControlModifier)) {
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        if (event.key() == Qt::Key_Z)
            return shift ? GameKey::Redo : GameKey::Undo;
        if (event.key() == Qt::Key_Y && !shift)
            return GameKey::Redo;
        if (event.key() == Qt::Key_S && !shift)
            return GameKey::Save;
    }
    switch (event.key()) {
    case Qt::Key_Escape:
        return GameKey::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return GameKey::Enter;
    case Qt::Key_Back:
        return GameKey::Back;
    default:
        return std::nullopt;
    }
}

Qt::CursorShape windowCursor(CursorShape shape)
{
    return shape == CursorShape::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

} // namespace

GameWindow::GameWindow(Scene& scene, RealClock& clock, QWidget* parent)
    : QWidget(parent)
    , m_scene(scene)
    , m_clock(clock)
    , m_router(scene)
{
    setWindowTitle(QStringLiteral("Velmora"));
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // follow what the pointer hovers over.
    setMouseTracking(true);
    // The scene paints every pixel of the view itself, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Both callbacks capture this window, so the destructor has to clear them: the scene and the
    // clock live longer than it does.
    m_scene.onChanged = [this] { sceneChanged(); };
    m_clock.onTicksFired = [this] { ticksFired(); };
}

GameWindow::~GameWindow()
{
    m_clock.onTicksFired = nullptr;
    m_scene.onChanged = nullptr;
}

void GameWindow::placeCentred(QSize clientSize)
{
    resize(clientSize);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // On a 1920 × 1080 screen a 640 × 480 window lands 640 from the left and 300 from the top.
    // Adding the area's own corner keeps it on the right screen when there are several.
    move(area.left() + (area.width() - clientSize.width()) / 2, area.top() + (area.height() - clientSize.height()) / 2);
}

void GameWindow::sceneChanged()
{
    // Every property change lands here. The area to repaint is worked out once the event that made the changes is
    // over, so a burst of changes costs one repaint of just what changed.
    if (m_repaintPending)
        return;
    m_repaintPending = true;
    // While the clock is firing nothing is queued, because ticksFired takes the region at the end.
    // The flag stays raised until then, so that call must follow, or later changes would never ask
    // for a repaint.
    if (!m_clock.isFiring())
        QMetaObject::invokeMethod(this, &GameWindow::repaintChanged, Qt::QueuedConnection);
}

QRegion GameWindow::takeChangedRegion()
{
    if (!m_repaintPending)
        return {};
    // Lowered as the region is taken, so the next change can ask again. If the ticks get here
    // before a queued repaintChanged, that later call finds the flag down and updates an empty
    // region, which does nothing.
    m_repaintPending = false;
    return DirtyRegion(m_scene, m_painter, m_scene.takeChangedNodes());
}

void GameWindow::repaintChanged()
{
    update(takeChangedRegion());
}

void GameWindow::ticksFired()
{
    // An animation frame is drawn right away; update() would wait for one more turn of the event loop.
    if (const QRegion changed = takeChangedRegion(); !changed.isEmpty())
        repaint(changed);
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painter.paint(painter, m_scene);
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scene gets the new size first, so the host's viewResized runs against a scene that
    // already has it.
    m_scene.setViewSize(width(), height());
    if (m_host)
        m_host->viewResized(width(), height());
    m_scene.flushDeleted();
}

void GameWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; the host
    // hears only of shows the program asked for.
    if (event->spontaneous())
        return;
    if (m_host)
        m_host->shown();
    m_scene.flushDeleted();
}

void GameWindow::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = sceneButton(event->button()))
        m_router.press(event->position(), *button);
    pointerHandled();
}

void GameWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_router.move(event->position());
    pointerHandled();
}

void GameWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = sceneButton(event->button()))
        m_router.release(event->position(), *button);
    pointerHandled();
}

void GameWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent, so the
    // router gets doubleClick in place of a press, followed by an ordinary release.
    if (const auto button = sceneButton(event->button()))
        m_router.doubleClick(event->position(), *button);
    pointerHandled();
}

void GameWindow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_router.leaveView();
    pointerHandled();
}

void GameWindow::pointerHandled()
{
    const Qt::CursorShape shape = windowCursor(m_router.cursor());
    // Moves arrive in quick succession, so Qt is told only when the shape really differs.
    if (shape == m_cursor)
        return;
    m_cursor = shape;
    setCursor(shape);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    const auto key = gameKey(*event);
    if (!key) {
        // Keys the game does not use go to the base class, which lets Qt pass them on.
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats; the game acts on each key once.
    if (m_host && !event->isAutoRepeat())
        m_host->onKeyDown(*key);
    m_scene.flushDeleted();
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    const auto key = gameKey(*event);
    if (!key) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat can send releases as well while a key is held; only the real one reaches the
    // host.
    if (m_host && !event->isAutoRepeat())
        m_host->onKeyUp(*key);
    m_scene.flushDeleted();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Without a host the window closes at once. Otherwise closed() is called only after
    // closeRequested() has agreed, and a refusal ignores the event, which keeps the window open.
    const bool allowed = !m_host || m_host->closeRequested();
    if (allowed && m_host)
        m_host->closed();
    m_scene.flushDeleted();
    if (allowed)
        event->accept();
    else
        event->ignore();
}

} // namespace velmora
