#pragma once

#include "game/Devices.h"

#include <QPoint>
#include <QSize>

namespace velmora::testing {

// The main window of a desktop test: frame and drawing area the same size, on a screen of a given size; it remembers
// where it was last moved.
class FakeWindow final : public FormWindow {
public:
    FakeWindow() = default;
    FakeWindow(QSize frame, QSize screen)
        : size(frame)
        , screen(screen)
    {
    }
    QSize frameSize() const override { return size; }
    QSize clientSize() const override { return size; }
    QSize screenSize() const override { return screen; }
    void moveTo(QPoint topLeft) override { movedTo = topLeft; }
    void requestClose() override { }

    QSize size { 640, 480 };
    QSize screen { 1920, 1080 };
    QPoint movedTo { -1, -1 };
};

// A screen service reporting a fixed orientation and pixel scale (landscape at scale 1 unless told otherwise).
class FakeScreen final : public ScreenService {
public:
    FakeScreen() = default;
    FakeScreen(int orientation, double scale)
        : m_orientation(orientation)
        , m_scale(scale)
    {
    }
    int orientation() const override { return m_orientation; }
    double scale() const override { return m_scale; }

private:
    int m_orientation = 1;
    double m_scale = 1;
};

} // namespace velmora::testing
