#pragma once

#include "game/Devices.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

namespace velmora::testing {

// The main window of a desktop test: frame and drawing area the same size unless a frame is given, on a screen of a
// given size; it remembers where it was last moved, how often a close was asked for and whether it is full screen.
class FakeWindow final : public FormWindow {
public:
    FakeWindow() = default;
    FakeWindow(QSize frame, QSize screen)
        : size(frame)
        , screen(screen)
    {
    }
    QSize frameSize() const override { return frame.isValid() ? frame : size; }
    QSize clientSize() const override { return size; }
    QSize screenSize() const override { return screen; }
    void moveTo(QPoint topLeft) override { movedTo = topLeft; }
    void requestClose() override
    {
        ++closeRequests;
        if (onRequestClose)
            onRequestClose();
    }
    bool isFullScreen() const override { return fullScreen; }
    void showFullScreen() override
    {
        fullScreen = true;
        size = screen;
    }
    void showNormalSized(QSize clientSize) override
    {
        fullScreen = false;
        size = clientSize;
    }
    double captionHeight() const override { return fullScreen ? 0 : caption; }

    QSize size { 640, 480 };
    QSize frame; // invalid: the frame is the drawing area
    QSize screen { 1920, 1080 };
    QPoint movedTo { -1, -1 };
    int closeRequests = 0;
    // What the window system does with a close request, as a real window would run the close gate.
    std::function<void()> onRequestClose;
    bool fullScreen = false;
    double caption = 0;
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
    // The device is turned.
    void turn(ScreenOrientation orientation) { m_orientation = static_cast<int>(orientation); }

private:
    int m_orientation = 1;
    double m_scale = 1;
};

// A machine that reports a fixed amount of installed memory, or none at all.
class FakeMemory final : public MemoryQuery {
public:
    explicit FakeMemory(std::optional<std::uint64_t> bytes)
        : m_bytes(bytes)
    {
    }
    std::optional<std::uint64_t> installedBytes() const override { return m_bytes; }

private:
    std::optional<std::uint64_t> m_bytes;
};

// Chance that gives the listed picks in turn, over and over (each taken below the bound asked for).
class FakeRandom final : public RandomSource {
public:
    explicit FakeRandom(std::vector<int> picks)
        : m_picks(std::move(picks))
    {
    }
    int below(int bound) override
    {
        const int pick = m_picks.empty() ? 0 : m_picks[m_next++ % m_picks.size()];
        return pick % bound;
    }

private:
    std::vector<int> m_picks;
    std::size_t m_next = 0;
};

// A clock on the wall that stands still at one moment unless a test sets another.
class FixedLocalTime final : public LocalTime {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment { QDate(2026, 12, 15), QTime(18, 4, 31) };
};

// A privacy window that remembers every document it was asked to show and returns at once, as if read and closed.
class FakePrivacyWindow final : public PrivacyPolicyWindow {
public:
    void showPolicy(const QString& path) override { shown.append(path); }

    QStringList shown;
};

} // namespace velmora::testing
