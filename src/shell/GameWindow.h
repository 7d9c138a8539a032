#pragma once

#include "platform/PointerRouter.h"
#include "platform/ScenePainter.h"

#include <QWidget>

#include <optional>

namespace velmora {

class GameHost;
class RealClock;
class Scene;

// The game's one window: paints the scene when it changed, turns the mouse into the scene's pointer events, and
// hands the game keys and the close request to the game host, which may refuse the close.
// What the clock's ticks change is painted as soon as the ticks are over, in the same turn of the event loop: an
// animation frame then costs one wake-up, not three. The scene and the clock must outlive the window.
class GameWindow : public QWidget {
public:
    GameWindow(Scene& scene, RealClock& clock, QWidget* parent = nullptr);
    ~GameWindow() override;

    // The game that receives keys, sizes, the show and the close request; nullptr until it exists.
    void setHost(GameHost* host) { m_host = host; }
    PointerRouter& router() { return m_router; }
    // Gives the drawing area `clientSize` and centres the window on its screen.
    void placeCentred(QSize clientSize);

    static constexpr int DefaultClientWidth = 640;
    static constexpr int DefaultClientHeight = 480;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void sceneChanged();
    // Where the nodes changed since the last repaint request were and are; empty when nothing changed.
    QRegion takeChangedRegion();
    // Asks for a repaint of where the changed nodes were and are.
    void repaintChanged();
    // Paints where the clock's ticks changed the scene, at once.
    void ticksFired();
    void pointerHandled();

    Scene& m_scene;
    RealClock& m_clock;
    PointerRouter m_router;
    ScenePainter m_painter;
    GameHost* m_host = nullptr;
    bool m_repaintPending = false;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};

} // namespace velmora
